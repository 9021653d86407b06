#include "search/GreekKeyboard.h"

#include <array>
#include <cstdint>

#include "text/CodePage1251.h"
#include "text/GreekUnicode.h"
#include "text/NelkoUnicode.h"

namespace tavrolex {

const char* const GreekLetterStrings[kGreekLetterCount + 1] = {
    "",   "Aa", "Bb", "Gg", "Dd", "Ee", "Zz", "Hh", "Yy", "Ii", "Kk", "Ll",  "Mm",
    "Nn", "Jj", "Oo", "Pp", "Rr", "Ssw", "Tt", "Uu", "Ff", "Xx", "Cc", "Vv"};

namespace {

bool ValidTag(int Tag) { return Tag >= 1 && Tag <= kGreekLetterCount; }

// Each code with the two Russian letters (capital, small; code page 1251) on its key.
struct KeyRow {
    char code;
    uint8_t russianCapital, russianSmall;
};

constexpr KeyRow kKeys[] = {
    {'a', 0xD4, 0xF4},  // Ф ф
    {'b', 0xC8, 0xE8},  // И и
    {'c', 0xD1, 0xF1},  // С с
    {'d', 0xC2, 0xE2},  // В в
    {'e', 0xD3, 0xF3},  // У у
    {'f', 0xC0, 0xE0},  // А а
    {'g', 0xCF, 0xEF},  // П п
    {'h', 0xD0, 0xF0},  // Р р
    {'i', 0xD8, 0xF8},  // Ш ш
    {'j', 0xCE, 0xEE},  // О о
    {'k', 0xCB, 0xEB},  // Л л
    {'l', 0xC4, 0xE4},  // Д д
    {'m', 0xDC, 0xFC},  // Ь ь
    {'n', 0xD2, 0xF2},  // Т т
    {'o', 0xD9, 0xF9},  // Щ щ
    {'p', 0xC7, 0xE7},  // З з
    {'r', 0xCA, 0xEA},  // К к
    {'s', 0xDB, 0xFB},  // Ы ы
    {'t', 0xC5, 0xE5},  // Е е
    {'u', 0xC3, 0xE3},  // Г г
    {'v', 0xCC, 0xEC},  // М м
    {'x', 0xD7, 0xF7},  // Ч ч
    {'y', 0xCD, 0xED},  // Н н
    {'z', 0xDF, 0xFF},  // Я я
};

constexpr std::array<char, 256> MakeKeyTable() {
    std::array<char, 256> table{};
    for (const KeyRow& row : kKeys) {
        table[static_cast<uint8_t>(row.code)] = row.code;
        table[static_cast<uint8_t>(row.code - 'a' + 'A')] = row.code;
        table[row.russianCapital] = row.code;
        table[row.russianSmall] = row.code;
    }
    // The final sigma is typed as the plain one; the capital W and Q type nothing.
    table[static_cast<uint8_t>('w')] = 's';
    table[8] = 8;
    table[static_cast<uint8_t>(' ')] = ' ';
    return table;
}

constexpr std::array<char, 256> kKeyTable = MakeKeyTable();

}  // namespace

char GreekLetterCode(int Tag) { return ValidTag(Tag) ? GreekLetterStrings[Tag][1] : 0; }

std::string GreekLetterHint(int Tag) {
    if (!ValidTag(Tag)) return {};
    return Utf8ToCp1251("Клавиша ") + GreekLetterStrings[Tag][0];
}

char GreekKeyFor(char Typed) { return kKeyTable[static_cast<uint8_t>(Typed)]; }

char GreekKeyForUnicode(char32_t Typed) {
    if (InGreekBlocks(Typed)) {
        // The bare letter's Nelko byte is its Latin code; accents and breathings have no keys.
        char32_t base;
        GreekMarks marks;
        DecomposeGreek(GreekNfc(Typed), &base, &marks);
        const std::string code = NelkoTable().Encode(base);
        return code.size() == 1 ? GreekKeyFor(code[0]) : 0;
    }
    const int byte = UnicodeToCp1251(Typed);
    return byte < 0 ? 0 : GreekKeyFor(static_cast<char>(byte));
}

std::string UnicodeToSearchLetters(std::string_view Utf8) {
    std::string letters;
    for (size_t pos = 0; pos < Utf8.size();) {
        const char code = GreekKeyForUnicode(NextUtf8(Utf8, pos));
        if (code && code != '\b') letters += code;  // a backspace in text deletes nothing
    }
    return letters;
}

}  // namespace tavrolex
