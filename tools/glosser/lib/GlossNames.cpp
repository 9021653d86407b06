/*
 * Recognises Greek proper names in Russian text by how they sound, not by how they are spelled.
 * GreekBase reduces a Greek word to lower-case base letters, and TransliterateGreek maps those to
 * Cyrillic letter by letter, with a few letter pairs handled together. SoundKey then turns either
 * spelling into one letter per sound class, and NameMatch scores two such keys by their shared
 * start and their longest common subsequence. NameGlossFromGreek builds a capitalised fallback
 * gloss from the transliteration, and LoanwordMatch counts the leading consonants two words share.
 * None of the functions keeps state between calls.
 */
#include "GlossNames.h"

#include <algorithm>
#include <vector>

#include "text/GreekUnicode.h"
#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

// Base letters of a Greek word, lower case, without diacritics.
std::u32string GreekBase(std::string_view word) {
    std::u32string out;
    size_t pos = 0;
    while (pos < word.size()) {
        char32_t base = 0;
        GreekMarks marks = 0;
        DecomposeGreek(NextUtf8(word, pos), &base, &marks);
        if (base >= 0x391 && base <= 0x3A9) base += 0x20;  // capital to small
        // Anything that is not a Greek letter, such as punctuation, is dropped here; the final
        // sigma lies inside the range and is kept.
        if (base < 0x3B1 || base > 0x3C9) continue;
        if (marks & kDiaeresis) out += U'|';  // the vowel stands alone: Ἑβραϊστί is not αι
        out += base;
    }
    return out;
}

// Sound classes: vowels one class, consonants that the two spellings exchange another.
char SoundClass(char32_t c) {
    switch (c) {
        case U'а': case U'е': case U'и': case U'о': case U'у': case U'ы': case U'э': case U'ю': case U'я':
        case U'й': return 'a';
        case U'б': case U'в': return 'b';
        case U'г': case U'к': case U'х': return 'k';
        case U'д': case U'т': return 't';
        case U'з': case U'с': case U'ц': return 's';
        case U'ф': case U'п': return 'p';
        case U'ж': case U'ш': case U'щ': case U'ч': return 'j';
        case U'л': return 'l';
        case U'м': return 'm';
        case U'н': return 'n';
        case U'р': return 'r';
        default: return 0;  // ь, ъ, hyphen, anything else
    }
}

std::string SoundKey(std::string_view russian) {
    constexpr std::string_view kAdverbPrefix = "по-";  // по-еврейски
    if (russian.substr(0, kAdverbPrefix.size()) == kAdverbPrefix) russian.remove_prefix(kAdverbPrefix.size());
    std::string key;
    size_t pos = 0;
    while (pos < russian.size()) {
        const char sound = SoundClass(NextUtf8(russian, pos));
        // A run of sounds in the same class counts once, so "иисус" becomes "a", then "s", "a",
        // "s": the key "asas".
        if (sound && (key.empty() || key.back() != sound)) key += sound;
    }
    return key;
}

}  // namespace

bool IsCapitalisedLemma(std::string_view lemma) {
    size_t pos = 0;
    if (lemma.empty()) return false;
    char32_t base = 0;
    GreekMarks marks = 0;
    DecomposeGreek(NextUtf8(lemma, pos), &base, &marks);
    return base >= 0x391 && base <= 0x3A9;
}

std::string TransliterateGreek(std::string_view lemma) {
    const std::u32string g = GreekBase(lemma);
    std::string out;
    // The '|' that GreekBase puts before a diaeresis vowel stops the α+ι test from matching and
    // falls to the default case, so it adds nothing to the output.
    for (size_t i = 0; i < g.size(); ++i) {
        const char32_t c = g[i];
        const char32_t next = i + 1 < g.size() ? g[i + 1] : 0;
        auto pair = [&](const char* russian) {
            out += russian;
            ++i;
        };
        // Each pair test consumes both letters through `pair`, which advances i past the second
        // one.
        if (c == U'ο' && next == U'υ') { pair("у"); continue; }
        if (c == U'θ' && next == U'θ') { pair("тф"); continue; }  // Ματθαῖος, Матфей
        if (c == U'α' && next == U'ι') { pair("е"); continue; }
        if ((c == U'ε' || c == U'ο') && next == U'ι') { pair("и"); continue; }
        if (c == U'α' && next == U'υ') { pair("ав"); continue; }
        if (c == U'ε' && next == U'υ') { pair("ев"); continue; }
        // Only γ is replaced here and the next letter is still read on its own turn: ἄγγελος gives
        // н for the first γ, then г, so the result is "ангелос".
        if (c == U'γ' && (next == U'γ' || next == U'κ' || next == U'χ' || next == U'ξ')) {
            out += "н";
            continue;
        }
        switch (c) {
            case U'α': out += "а"; break;
            case U'β': out += "в"; break;
            case U'γ': out += "г"; break;
            case U'δ': out += "д"; break;
            case U'ε': out += "е"; break;
            case U'ζ': out += "з"; break;
            case U'η': out += "и"; break;
            case U'θ': out += "ф"; break;
            case U'ι': out += "и"; break;
            case U'κ': out += "к"; break;
            case U'λ': out += "л"; break;
            case U'μ': out += "м"; break;
            case U'ν': out += "н"; break;
            case U'ξ': out += "кс"; break;
            case U'ο': out += "о"; break;
            case U'π': out += "п"; break;
            case U'ρ': out += "р"; break;
            case U'σ': case U'ς': out += "с"; break;
            case U'τ': out += "т"; break;
            case U'υ': out += "и"; break;
            case U'φ': out += "ф"; break;
            case U'χ': out += "х"; break;
            case U'ψ': out += "пс"; break;
            case U'ω': out += "о"; break;
            default: break;
        }
    }
    return out;
}

std::string NameGlossFromGreek(std::string_view lemma) {
    std::string name = TransliterateGreek(lemma);
    auto endsWith = [&](std::string_view ending) {
        // Sizes are in UTF-8 bytes, and each Cyrillic letter takes two. For an ending of two
        // letters (4 bytes), the name must be longer than 6 bytes, which means at least 4 letters,
        // so at least two letters stay after the cut.
        return name.size() > ending.size() + 2 && name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
    };
    if (endsWith("ос") || endsWith("ис")) {
        name.resize(name.size() - 4);  // two Cyrillic letters
    } else if (endsWith("ас")) {
        // The с is two bytes: Ἰούδας → "иудас" → "иуда", and the capital step below makes it
        // "Иуда".
        name.resize(name.size() - 2);  // the final с
    }
    if (name.empty()) return name;
    size_t pos = 0;
    const char32_t first = NextUtf8(name, pos);
    std::string out;
    // Only а–я are raised, by the fixed offset down to А–Я; any other first letter is left as it
    // is.
    AppendUtf8(out, first >= U'а' && first <= U'я' ? first - 0x20 : first);
    return out + name.substr(pos);
}

int NameMatch(std::string_view transliteration, std::string_view russianLower, bool capitalised) {
    const std::string a = SoundKey(transliteration), b = SoundKey(russianLower);
    const size_t shorter = std::min(a.size(), b.size()), longer = std::max(a.size(), b.size());
    size_t prefix = 0;
    while (prefix < shorter && a[prefix] == b[prefix]) ++prefix;
    // Longest common subsequence, for the letters after a vowel the two spellings place differently
    // (Павел, Παῦλος).
    std::vector<size_t> row(b.size() + 1, 0), next(b.size() + 1, 0);
    // `row` holds the common-subsequence length of a[0..i) against each prefix of b; `next` builds
    // the following row, and the swap makes it current.
    for (size_t i = 0; i < a.size(); ++i) {
        for (size_t j = 0; j < b.size(); ++j) next[j + 1] = a[i] == b[j] ? row[j] + 1 : std::max(row[j + 1], next[j]);
        std::swap(row, next);
    }
    const size_t common = row[b.size()];
    // A long match needs at least 3 leading sounds in common, and a common subsequence of at least
    // 3/5 of the longer key. Identical keys "asas" score 4*100+4 = 404; because of the factor 100,
    // a longer shared start always outranks a longer subsequence.
    const bool long_match = prefix >= 3 && common * 5 >= longer * 3;
    const bool short_match = capitalised && shorter >= 2 && prefix == shorter;
    return long_match || short_match ? static_cast<int>(prefix * 100 + common) : 0;
}

int LoanwordMatch(std::string_view transliteration, std::string_view russianLower) {
    auto consonants = [](std::string_view word) {
        std::u32string out;
        size_t pos = 0;
        while (pos < word.size()) {
            const char32_t c = NextUtf8(word, pos);
            // Actual letters are compared here, not sound classes. A letter equal to the last
            // consonant kept is skipped, even when vowels stood between the two.
            if (SoundClass(c) != 0 && SoundClass(c) != 'a' && (out.empty() || out.back() != c)) out += c;
        }
        return out;
    };
    const std::u32string a = consonants(transliteration), b = consonants(russianLower);
    size_t shared = 0;
    while (shared < a.size() && shared < b.size() && a[shared] == b[shared]) ++shared;
    return static_cast<int>(shared);
}

}  // namespace tavrolex
