/*
 * Counts the words of one search without regard to case, then formats them as ranked, numbered
 * markup lines. Add folds each word into a key with the byte table the Greek flag picks. It
 * appends an entry for an unseen key or counts an existing one. Format orders the entries and
 * builds the summary and full statistics, using Cp1251LessNoCase for the alphabetical order of
 * Russian words.
 */
#include "search/SearchStats.h"

#include <algorithm>
#include <array>

#include "search/SearchColors.h"
#include "text/CodePage1251.h"

namespace tavrolex {

const char* const kGreekFontTag = "<font face=\"Nelko\" size=\"5\">";

namespace {

// Every byte maps to itself, ASCII capitals go up by 0x20, and for Cyrillic the 0xC0-0xDF block
// and the listed pairs map to their small letters.
constexpr std::array<unsigned char, 256> MakeLower(bool Cyrillic) {
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b) t[b] = static_cast<unsigned char>(b);
    for (int b = 'A'; b <= 'Z'; ++b) t[b] = static_cast<unsigned char>(b + 0x20);
    if (Cyrillic) {
        for (int b = 0xC0; b <= 0xDF; ++b) t[b] = static_cast<unsigned char>(b + 0x20);
        // Capitals outside the main block: Ђ Ѓ Љ Њ Ќ Ћ Џ Ў Ј Ґ Ё Є Ї І Ѕ.
        constexpr unsigned char pairs[][2] = {
            {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D},
            {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4},
            {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE}};
        for (const auto& p : pairs) t[p[0]] = p[1];
    }
    return t;
}

constexpr auto kLowerCp1251 = MakeLower(true);
constexpr auto kLowerLatin = MakeLower(false);

// Sort weight of a lower-case byte: ё goes right after е.
int Weight(unsigned char c) { return c == 0xB8 ? 0xE5 * 2 + 1 : c * 2; }

}  // namespace

// Compares byte by byte after lowering and weighting, so ё sorts just after е: Weight gives е
// 0x1CA, ё 0x1CB and the next letter 0x1CC. When one string is a prefix of the other, the shorter
// comes first.
bool Cp1251LessNoCase(std::string_view A, std::string_view B) {
    const size_t n = std::min(A.size(), B.size());
    for (size_t i = 0; i < n; ++i) {
        const int a = Weight(kLowerCp1251[static_cast<unsigned char>(A[i])]);
        const int b = Weight(kLowerCp1251[static_cast<unsigned char>(B[i])]);
        if (a != b) return a < b;
    }
    return A.size() < B.size();
}

std::string TSearchStats::Key(std::string_view Word) const {
    const auto& lower = greek_ ? kLowerLatin : kLowerCp1251;
    std::string key(Word);
    for (char& c : key) c = static_cast<char>(lower[static_cast<unsigned char>(c)]);
    return key;
}

size_t TSearchStats::Add(std::string_view Word) {
    // try_emplace offers the next entry position, so a new key gets index entries_.size() and
    // keeps the spelling first seen; a repeat returns the stored index and only raises the count.
    auto [it, added] = index_.try_emplace(Key(Word), entries_.size());
    if (added)
        entries_.push_back({std::string(Word), it->first, 1});
    else
        ++entries_[it->second].Count;
    return it->second;
}

TSearchStats::TFormatted TSearchStats::Format(bool GreekFont) const {
    std::vector<const Entry*> order;
    order.reserve(entries_.size());
    for (const Entry& e : entries_) order.push_back(&e);
    if (greek_)
        std::sort(order.begin(), order.end(), [](const Entry* a, const Entry* b) { return a->Key < b->Key; });
    else
        std::sort(order.begin(), order.end(),
                  [](const Entry* a, const Entry* b) { return Cp1251LessNoCase(a->Key, b->Key); });
    // Being stable, this sort by count keeps the alphabetical order of the first sort among equal
    // counts.
    std::stable_sort(order.begin(), order.end(),
                     [](const Entry* a, const Entry* b) { return a->Count > b->Count; });

    TFormatted out;
    std::vector<std::string> lines;
    lines.reserve(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        std::string line = std::to_string(i + 1) + ". ";
        if (GreekFont)
            line += kGreekFontTag + order[i]->Word + "</font>";
        else
            line += order[i]->Word;
        line += " - " + HighlightTag + std::to_string(order[i]->Count) + "</font><br>";
        out.Sum += order[i]->Count;
        lines.push_back(std::move(line));
    }
    // With three or fewer words the summary holds every line and FullStats stays empty; otherwise
    // the summary shows the top three, each prefixed with two spaces, and then a link to the full
    // list.
    if (lines.size() <= 3) {
        for (const auto& l : lines) out.Summary += l;
        return out;
    }
    for (const auto& l : lines) out.FullStats += l;
    for (size_t i = 0; i < 3; ++i) out.Summary += "  " + lines[i];
    out.Summary += "<font color=#0000FF><a href=@><u>" + Utf8ToCp1251("Вся статистика...") + "</u></a></font><br>";
    return out;
}

}  // namespace tavrolex
