/*
 * Splits Synodal verses into words and normalises them for alignment. TokenizeRussian yields
 * tokens with lower-case forms and sentence and punctuation flags. RussianStemmer wraps Snowball
 * with a per-word cache. RussianCasing decides whether a sentence-initial capital is kept, and
 * needs Count over every token before Display is asked, since Display only reads the mid-sentence
 * tallies.
 */
#include "GlossRussian.h"

#include <libstemmer.h>

#include <stdexcept>

#include "app/Cp1251.h"

namespace tavrolex {
namespace {

bool IsLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0x400 && c <= 0x4FF);
}

bool IsWordChar(char32_t c) { return IsLetter(c) || (c >= U'0' && c <= U'9'); }

// 0x400-0x42F is Ѐ-Џ followed by А-Я, the capitals ToLower maps down.
bool IsUpper(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= 0x400 && c <= 0x42F); }

char32_t ToLower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;  // А-Я
    // Ё is 0x401 and becomes 0x451, ё, which LowerRussian then folds to е.
    if (c >= 0x400 && c <= 0x40F) return c + 80;  // Ѐ-Џ, Ё among them
    return c;
}

// An opening quote or bracket counts too, so the word after it is treated as a sentence start.
bool EndsSentence(char32_t c) {
    return c == U'.' || c == U'!' || c == U'?' || c == U':' || c == U';' || c == U'“' || c == U'(';
}

}  // namespace

std::string LowerRussian(std::string_view word) {
    std::string out;
    out.reserve(word.size());
    size_t pos = 0;
    while (pos < word.size()) {
        char32_t c = ToLower(NextUtf8(word, pos));
        if (c == 0x451) c = 0x435;  // ё -> е
        AppendUtf8(out, c);
    }
    return out;
}

// A linear scan over a short list. The word must already be lowered, since "И" matches nothing.
bool IsRussianFunctionWord(std::string_view lower) {
    static constexpr std::string_view kWords[] = {
        "а",   "без", "бы",  "в",    "во",  "да",  "для", "до",  "же",    "за",  "и",     "из",
        "изо", "к",   "ко",  "ли",   "между", "на", "над", "не", "ни",    "но",  "о",     "об",
        "обо", "от",  "ото", "перед", "по", "под", "пред", "при", "про", "с",  "со",    "у",
        "через", "чрез", "что", "чтобы", "как", "то", "ибо", "или",
    };
    for (std::string_view word : kWords) {
        if (word == lower) return true;
    }
    return false;
}

std::vector<RussianToken> TokenizeRussian(std::string_view verse) {
    std::vector<RussianToken> tokens;
    bool sentenceStart = true;
    bool punctuation = false;
    size_t pos = 0;
    while (pos < verse.size()) {
        const size_t start = pos;
        const char32_t c = NextUtf8(verse, pos);
        if (!IsWordChar(c)) {
            if (EndsSentence(c)) sentenceStart = true;
            // A space alone does not mark punctuation, so "слово, слово" flags the second word but
            // "слово слово" does not.
            if (c != U' ') punctuation = true;
            continue;
        }
        size_t end = pos;
        char32_t last = c;
        while (end < verse.size()) {
            size_t next = end;
            const char32_t d = NextUtf8(verse, next);
            if (IsWordChar(d)) {
                end = next;
                last = d;
                continue;
            }
            // A hyphen joins letters (кто-нибудь, из-за); elsewhere it is a dash.
            if (d == U'-' && IsLetter(last) && next < verse.size()) {
                // A hyphen is kept only with a letter on both sides: "из-за" stays one token,
                // while "5-й" or a trailing "слово-" breaks at the hyphen.
                size_t after = next;
                if (IsLetter(NextUtf8(verse, after))) {
                    end = next;
                    last = d;
                    continue;
                }
            }
            break;
        }
        RussianToken token;
        token.surface = std::string(verse.substr(start, end - start));
        token.lower = LowerRussian(token.surface);
        token.sentenceStart = sentenceStart;
        // The first word never counts as after punctuation, even when the verse opens with a
        // quote.
        token.afterPunctuation = punctuation && !tokens.empty();
        tokens.push_back(std::move(token));
        sentenceStart = false;
        punctuation = false;
        pos = end;
    }
    return tokens;
}

RussianStemmer::RussianStemmer() : stemmer_(sb_stemmer_new("russian", "UTF_8")) {
    // Throws when Snowball has no Russian UTF-8 stemmer, so a constructed object always holds one.
    if (!stemmer_) throw std::runtime_error("the Snowball Russian stemmer is not available");
}

RussianStemmer::~RussianStemmer() { sb_stemmer_delete(stemmer_); }

const std::string& RussianStemmer::Stem(const std::string& lower) {
    // The returned reference points into the cache, whose elements keep their addresses across
    // later inserts. A null or empty stem falls back to the word itself.
    auto found = cache_.find(lower);
    if (found != cache_.end()) return found->second;
    const sb_symbol* stem = sb_stemmer_stem(stemmer_, reinterpret_cast<const sb_symbol*>(lower.data()),
                                            static_cast<int>(lower.size()));
    std::string value = stem ? std::string(reinterpret_cast<const char*>(stem), sb_stemmer_length(stemmer_))
                             : lower;
    if (value.empty()) value = lower;
    return cache_.emplace(lower, std::move(value)).first->second;
}

void RussianCasing::Count(const RussianToken& token) {
    // Sentence-initial words are skipped, because their capital says nothing about the word.
    if (token.sentenceStart || token.surface.empty()) return;
    size_t pos = 0;
    Seen& seen = inside_[stemmer_.Stem(token.lower)];
    if (IsUpper(NextUtf8(token.surface, pos))) {
        ++seen.capital;
    } else {
        ++seen.small;
    }
}

std::string RussianCasing::Display(const RussianToken& token) {
    size_t pos = 0;
    const char32_t first = token.surface.empty() ? 0 : NextUtf8(token.surface, pos);
    if (!token.sentenceStart || !IsUpper(first)) return token.surface;
    auto found = inside_.find(stemmer_.Stem(token.lower));
    // The capital is kept only when mid-sentence capitals outnumber small letters for the stem,
    // e.g. 5 to 0 for "Бог". A tie or an unseen stem lowers just the first letter.
    if (found != inside_.end() && found->second.capital > found->second.small) return token.surface;
    std::string out;
    AppendUtf8(out, ToLower(first));
    out.append(token.surface, pos, std::string::npos);
    return out;
}

}  // namespace tavrolex
