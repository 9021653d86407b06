/*
 * Converts between code page 1251 and UTF-8 and lowers code page 1251 letters. Each byte is
 * converted through its code point; characters going the other way that the code page lacks become
 * '?'. Lower case comes from a 256-entry table built at compile time.
 */
#include "text/CodePage1251.h"

#include <array>

namespace tavrolex {

// The encoded length grows with the code point: below 0x80 one byte, below 0x800 two, below
// 0x10000 three, otherwise four. For example, U+0410 becomes D0 90.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Cp1251ToUtf8(std::string_view bytes) {
    std::string out;
    // The reserve covers ASCII and two-byte Cyrillic; any longer output just grows the string.
    out.reserve(bytes.size() * 2);
    for (char c : bytes) AppendUtf8(out, Cp1251ToUnicode(static_cast<uint8_t>(c)));
    return out;
}

std::string Utf8ToCp1251(std::string_view utf8, int* bad) {
    std::string out;
    size_t pos = 0;
    while (pos < utf8.size()) {
        int b = UnicodeToCp1251(NextUtf8(utf8, pos));
        // Each unencodable code point costs exactly one '?'.
        if (b < 0) {
            b = '?';
            if (bad) ++*bad;
        }
        out += static_cast<char>(b);
    }
    return out;
}


namespace {

constexpr std::array<uint8_t, 256> MakeLowerTable() {
    std::array<uint8_t, 256> table{};
    // Starts as the identity, so every byte not listed below lowers to itself.
    for (int b = 0; b < 256; ++b) table[b] = static_cast<uint8_t>(b);
    for (int b = 'A'; b <= 'Z'; ++b) table[b] = static_cast<uint8_t>(b + 32);
    // The capitals of this run sit exactly 32 below their small letters.
    for (int b = 0xC0; b <= 0xDF; ++b) table[b] = static_cast<uint8_t>(b + 32);  // А..Я
    // Capitals outside the two runs: Ђ Ѓ Љ Њ Ќ Ћ Џ Ў Ј Ґ Ё Є Ї І Ѕ.
    constexpr uint8_t kPairs[][2] = {{0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D},
                                     {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4},
                                     {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE}};
    // Each pair maps a capital to its small letter.
    for (const auto& pair : kPairs) table[pair[0]] = pair[1];
    return table;
}

constexpr std::array<uint8_t, 256> kLower = MakeLowerTable();

}  // namespace

// The table is indexed by the unsigned byte, since char may be signed.
char LowerCp1251(char c) { return static_cast<char>(kLower[static_cast<uint8_t>(c)]); }

std::string LowerCp1251(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = LowerCp1251(c);
    return lower;
}

}  // namespace tavrolex
