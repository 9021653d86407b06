/*
 * Copies markup byte by byte and stops at each "href=", matched without regard to ASCII case. A
 * target that follows "%", optionally inside quotes, is replaced by the index that lookup returns.
 * Targets that are empty, all digits or unknown to lookup are copied unchanged, and unknown ones
 * are also collected.
 */
#include "LemmaLinks.h"

#include <algorithm>

namespace tavrolex {

namespace {

// The prefix must already be lower case, because only the text is folded. Callers keep at within
// text, so the size subtraction cannot go below zero.
bool StartsWithIgnoringCase(std::string_view text, size_t at, std::string_view prefix) {
    if (text.size() - at < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[at + i];
        // Only ASCII A to Z are folded, by adding 32, so "HREF=" and "Href=" both match. Other
        // bytes, including UTF-8 ones, are compared as they are.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

std::string ResolveLemmaLinks(std::string_view markup, const std::function<int(std::string_view)>& lookup,
                              std::vector<std::string>* unknown) {
    std::string out;
    out.reserve(markup.size());
    size_t i = 0;
    while (i < markup.size()) {
        if (!StartsWithIgnoringCase(markup, i, "href=")) {
            out += markup[i++];
            continue;
        }
        size_t at = i + 5;
        // quote is 0 when no quote follows "href=". The target then ends at '>', a space or a tab
        // instead of at a closing quote.
        const char quote = at < markup.size() && (markup[at] == '"' || markup[at] == '\'') ? markup[at] : 0;
        if (quote) ++at;
        // Not a lemma link: "href=" and any quote are copied, and scanning resumes after them, so
        // the rest of the attribute passes through unchanged.
        if (at >= markup.size() || markup[at] != '%') {
            out.append(markup.substr(i, at - i));
            i = at;
            continue;
        }
        ++at;
        size_t end = at;
        // For href="%λόγος" the target is λόγος. The closing quote is left for the main loop to
        // copy. For href=%abc> the target is abc, and '>' is copied next.
        while (end < markup.size() &&
               (quote ? markup[end] != quote : markup[end] != '>' && markup[end] != ' ' && markup[end] != '\t'))
            ++end;
        const std::string_view target = markup.substr(at, end - at);
        // Copies "href=", the quote if there is one, and the '%', so that only the target itself
        // is rewritten.
        out.append(markup.substr(i, at - i));
        const bool numeric = !target.empty() && std::all_of(target.begin(), target.end(),
                                                            [](char c) { return c >= '0' && c <= '9'; });
        // Empty and all-digit targets skip lookup, so href=%12 keeps 12 as it stands. Only a
        // result of 0 or more replaces the target.
        const int index = target.empty() || numeric ? -1 : lookup(target);
        if (index >= 0) {
            out += std::to_string(index);
        } else {
            // unknown may be null. A target that appears several times is added once per
            // appearance.
            if (!target.empty() && !numeric && unknown) unknown->emplace_back(target);
            out.append(target);
        }
        i = end;
    }
    return out;
}

}  // namespace tavrolex
