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

#include "GreekUnicode.h"

namespace tavrolex {

// The 8-bit Greek of the font Nelko, read from its table (data/nelko-encoding.tsv).
class NelkoEncoding {
public:
    // Reads data/nelko-encoding.tsv; false with a message on a malformed table.
    bool Load(const std::string& path, std::string* error);
    // Nelko bytes for one character, or empty when the table has none (e.g. Latin/Cyrillic letters).
    std::string Encode(char32_t cp) const;
    // One field of a source table: each character on its own, Greek through the table, everything else
    // through code page 1251 (text/CodePage1251.h); unencodable characters become '?' and are appended to *bad.
    // Punctuation that Greek shares with other text and code page 1251 has too (dashes, ’, ·) goes with
    // the nearest letter before it (after it at the start): the Nelko byte next to Greek, else 1251.
    std::string EncodeField(std::string_view utf8, std::vector<char32_t>* bad) const;
    // Bytes back to UTF-8 as Greek (for inspecting a module and for tests); bytes without a Greek meaning
    // decode as code page 1251.
    std::string DecodeGreek(std::string_view bytes) const;

private:
    bool Parse(std::string_view text, std::string* error);
    std::optional<std::string> EncodeGreek(char32_t cp, GreekMarks extra) const;
    bool IsCapitalByte(uint8_t byte) const;

    std::array<char32_t, 256> shown_{};          // what each byte is; 0 for none
    std::array<GreekMarks, 256> markBytes_{};    // diacritics of the stand-alone mark bytes
    std::unordered_map<char32_t, uint8_t> byChar_;
    std::map<std::pair<char32_t, GreekMarks>, uint8_t> byComposition_;
    std::unordered_map<GreekMarks, uint8_t> byMarks_;
};

// The table shipped with the sources: TAVROLEX_DATA_DIR "/nelko-encoding.tsv" (a compile definition of
// the mkdata library).
std::string DefaultNelkoTablePath();

}  // namespace tavrolex
