/*
 * Normalises search queries and matches query words against list entries, over code page 1251 and
 * Nelko bytes. NormalizeQuery and, for Greek, GreekToBase prepare the query. The matchers fold the
 * data one byte at a time: marks become '.' and are skipped as punctuation. Both matchers share
 * one forward scan. CutWord splits the prepared query into words, and WordsText and VersesText
 * pick the Russian noun form for a count.
 */
#include "search/SearchText.h"

#include <array>

#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

using Fold = std::array<unsigned char, 256>;

constexpr void FoldRange(Fold& t, int from, int to, char base) {
    for (int b = from; b <= to; ++b) t[b] = static_cast<unsigned char>(base);
}

// Byte classes of the Nelko encoding; Mark is what breathings and stand-alone
// accents become.
constexpr Fold MakeGreekFold(unsigned char Mark) {
    Fold t{};
    // Every byte starts as itself, so bytes not listed below pass through unchanged; the rest are
    // grouped onto single base letters.
    for (int b = 0; b < 256; ++b) t[b] = static_cast<unsigned char>(b);
    t[0x23] = t[0x40] = t[0xA3] = 'u';
    FoldRange(t, 0xE6, 0xF0, 'u');
    t[0x26] = t[0xAA] = 'a';
    FoldRange(t, 0x8B, 0x9F, 'a');
    t[0xA1] = t[0xA2] = 'e';
    FoldRange(t, 0xA4, 0xA9, 'e');
    FoldRange(t, 0xAE, 0xC3, 'h');
    t[0xFA] = 'h';
    FoldRange(t, 0xC4, 0xDA, 'v');
    FoldRange(t, 0xDB, 0xE5, 'i');
    t[0xF3] = t[0xFD] = t[0xFE] = 'i';
    t[0xF1] = t[0xF2] = 'o';
    FoldRange(t, 0xF4, 0xF9, 'o');
    t[0x3D] = 'r';
    t[0x77] = 's';
    for (int b = 0x41; b <= 0x5A; ++b)
        if (b != 0x57) t[b] = static_cast<unsigned char>(b + 0x20);  // 'W' is not a capital here
    t[0x25] = '!';
    // Marks take the caller's value: 0 on the query side, which GreekToBase drops, or '.' on the
    // data side, which the matcher skips.
    t[0x27] = Mark;
    FoldRange(t, 0x80, 0x8A, static_cast<char>(Mark));
    return t;
}

// On the query side marks are deleted; 0 stands for "delete" (a query never holds 0).
constexpr Fold kQueryFold = MakeGreekFold(0);
constexpr Fold kDataFold = MakeGreekFold('.');

bool IsCapitalOf(unsigned char DataChar, unsigned char QueryChar) {
    // A data capital matches its small letter in the query, e.g. 'A' (0x41) + 0x20 = 0x61, but not
    // the reverse: a capital in the query needs the same capital in the data.
    const bool capital = (DataChar >= 'A' && DataChar <= 'Z') || (DataChar >= 0xC0 && DataChar <= 0xDF);
    return capital && DataChar + 0x20 == QueryChar;
}

// The shared loop of both matchers; Fold maps each data character first.
template <typename FoldFn, typename EqualFn>
bool ContainsNoBacktrack(std::string_view Query, const char* Entry, FoldFn fold, EqualFn equal) {
    size_t q = 0;
    const auto* d = reinterpret_cast<const unsigned char*>(Entry);
    while (true) {
        while (*d && IsQueryPunctuation(fold(*d))) ++d;
        if (q >= Query.size() || !*d) break;
        if (equal(fold(*d), static_cast<unsigned char>(Query[q])))
            ++q;
        else
            q = 0;
        ++d;
    }
    // An empty query is found in any entry.
    return q >= Query.size();
}

// Covers NUL, every control byte and the space.
bool IsBlankOrControl(unsigned char c) { return c <= ' '; }

}  // namespace

namespace {
constexpr std::array<bool, 256> MakePunctuation() {
    std::array<bool, 256> t{};
    for (unsigned char c : {'!', ',', '-', '.', ':', '?', '[', ']'}) t[c] = true;
    return t;
}
constexpr std::array<bool, 256> kQueryPunctuation = MakePunctuation();
}  // namespace

// A table rather than a switch: the list matchers ask for every byte of every list entry.
bool IsQueryPunctuation(unsigned char Byte) { return kQueryPunctuation[Byte]; }

std::string NormalizeQuery(std::string_view Text) {
    std::string out;
    out.reserve(Text.size());
    for (char ch : Text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsQueryPunctuation(c)) continue;
        // Only Cyrillic capitals are lowered, e.g. 0xC0 becomes 0xE0.
        out += static_cast<char>(c >= 0xC0 && c <= 0xDF ? c + 0x20 : c);
    }
    return out;
}

std::string GreekToBase(std::string_view Text) {
    std::string out;
    out.reserve(Text.size());
    for (char ch : Text) {
        const unsigned char f = kQueryFold[static_cast<unsigned char>(ch)];
        if (f != 0) out += static_cast<char>(f);
    }
    return out;
}

unsigned char GreekFold(unsigned char Byte) { return kDataFold[Byte]; }

bool HasSearchLetter(std::string_view NormalizedQuery, bool Greek) {
    // Greek text is checked after folding to base letters, so a query made only of marks has no
    // letter.
    const std::string text = Greek ? GreekToBase(NormalizedQuery) : std::string(NormalizedQuery);
    for (char ch : text) {
        const char32_t c = Cp1251ToUnicode(static_cast<uint8_t>(ch));
        const bool latinOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        // The Greek text is Latin codes only; Russian text has every Cyrillic letter of the code page.
        if (latinOrDigit || (!Greek && c >= 0x400 && c <= 0x4FF)) return true;
    }
    return false;
}

bool GlossMatch(std::string_view Query, const char* Entry) {
    return ContainsNoBacktrack(
        Query, Entry, [](unsigned char c) { return c; },
        [](unsigned char d, unsigned char q) { return d == q || IsCapitalOf(d, q); });
}

bool GreekWordMatch(std::string_view Query, const char* Entry) {
    return ContainsNoBacktrack(
        Query, Entry, [](unsigned char c) { return kDataFold[c]; },
        [](unsigned char d, unsigned char q) { return d == q; });
}

std::string CutWord(std::string& S, std::string_view Separator) {
    std::string head;
    // An empty separator is treated like an absent one, so the whole of S is taken.
    const size_t at = Separator.empty() ? std::string::npos : S.find(Separator);
    if (at == std::string::npos) {
        head.swap(S);
    } else {
        head = S.substr(0, at);
        // With separator " ": S = "ab cd" gives "ab" and leaves "cd"; the next call takes "cd" and
        // empties S.
        S.erase(0, at + Separator.size());
    }
    size_t b = 0, e = head.size();
    while (b < e && IsBlankOrControl(static_cast<unsigned char>(head[b]))) ++b;
    while (e > b && IsBlankOrControl(static_cast<unsigned char>(head[e - 1]))) --e;
    return head.substr(b, e - b);
}

namespace {
// The teens (10 to 20 of every hundred) take the plural whatever the last digit.
bool IsTeen(int N) {
    // For N = 112 the remainder is 12, a teen, so the plural; for 121 it is 21, so the last digit
    // decides.
    const int r = (N < 0 ? -N : N) % 100;
    return r >= 10 && r <= 20;
}
int LastDigit(int N) { return (N < 0 ? -N : N) % 10; }
}  // namespace

std::string WordsText(int N) {
    // The plural is the default: teens and last digits 0 and 5 to 9 keep it.
    const char* tail = Cp1251<" слов">;
    if (!IsTeen(N)) {
        const int d = LastDigit(N);
        if (d == 1)
            tail = Cp1251<" слово">;
        else if (d >= 2 && d <= 4)
            tail = Cp1251<" слова">;
    }
    return std::to_string(N) + tail;
}

std::string VersesText(int N) {
    const bool singular = !IsTeen(N) && LastDigit(N) == 1;
    return std::to_string(N) + (singular ? Cp1251<" стихе"> : Cp1251<" стихах">);
}

}  // namespace tavrolex
