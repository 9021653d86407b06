#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace tavrolex {

// Code page 1251: the 8-bit text of the data module, INI files and markup.
char32_t Cp1251ToUnicode(uint8_t byte);
// The byte for a code point, or -1 when code page 1251 has none.
int UnicodeToCp1251(char32_t cp);

// UTF-8 helpers for the edges (tools, tests).
std::string Cp1251ToUtf8(std::string_view bytes);
// Unencodable characters become '?'; *bad counts them when given.
std::string Utf8ToCp1251(std::string_view utf8, int* bad = nullptr);
// Decodes one code point at pos and advances it; malformed input yields U+FFFD.
char32_t NextUtf8(std::string_view s, size_t& pos);
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace tavrolex
