#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "text/GreekUnicode.h"

namespace tavrolex {

// One character of Nelko bytes read as Unicode, and the bytes it was read from.
struct NelkoChar {
    char32_t Cp;  // NFC
    size_t Pos;   // first byte
    size_t Len;   // 1, or 2 for a stand-alone mark read together with the capital after it
};

// The 8-bit Greek of the font Nelko, built from its table (data/nelko-encoding.tsv). The program and
// the tools use the table compiled into the core (NelkoUnicode.h); a table file can be read for trying
// out another one.
class NelkoEncoding {
public:
    // Reads a table file; false with a message on a malformed table, leaving this one as it was.
    bool Load(const std::string& path, std::string* error);
    // The same from the text of a table.
    bool LoadText(std::string_view text, std::string* error);

    // Nelko bytes for one character, or empty when the table has none (e.g. Latin/Cyrillic letters).
    std::string Encode(char32_t cp) const;
    // One field of a source table: each character on its own, Greek through the table, everything else
    // through code page 1251 (text/CodePage1251.h); unencodable characters become '?' and are appended to *bad.
    // Punctuation that Greek shares with other text and code page 1251 has too (dashes, ’, ·) goes with
    // the nearest letter before it (after it at the start): the Nelko byte next to Greek, else 1251.
    std::string EncodeField(std::string_view utf8, std::vector<char32_t>* bad) const;
    // The same for text that is Greek as a whole: shared punctuation always takes its Nelko byte.
    std::string EncodeGreekText(std::string_view utf8, std::vector<char32_t>* bad) const;

    // Bytes read as Greek, in NFC: a stand-alone mark before a capital joins it where Unicode has the
    // precomposed capital; bytes without a Greek meaning read as code page 1251.
    std::vector<NelkoChar> Decode(std::string_view bytes) const;
    // Decode as UTF-8.
    std::string DecodeGreek(std::string_view bytes) const;

private:
    bool Parse(std::string_view text, std::string* error);
    std::string EncodeText(std::string_view utf8, std::vector<char32_t>* bad, bool allGreek) const;
    std::optional<std::string> EncodeGreek(char32_t cp, GreekMarks extra) const;
    bool IsCapitalByte(uint8_t byte) const;

    std::array<char32_t, 256> shown_{};          // what each byte is; 0 for none
    std::array<GreekMarks, 256> markBytes_{};    // diacritics of the stand-alone mark bytes
    std::unordered_map<char32_t, uint8_t> byChar_;
    std::map<std::pair<char32_t, GreekMarks>, uint8_t> byComposition_;
    std::unordered_map<GreekMarks, uint8_t> byMarks_;
};

}  // namespace tavrolex
