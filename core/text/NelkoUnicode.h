#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "text/NelkoEncoding.h"

namespace tavrolex {

// Greek at the program's edges. Inside, Greek is Nelko bytes drawn in the Nelko face; text that leaves
// the program (clipboard, output) or comes in (pasted queries) is Unicode through this one conversion,
// built from data/nelko-encoding.tsv as compiled in.

// The compiled-in table.
const NelkoEncoding& NelkoTable();

// Nelko bytes as UTF-8 in NFC. Bytes without a Greek meaning (digits, space, most punctuation)
// read as code page 1251.
std::string NelkoToUnicode(std::string_view Nelko);

// UTF-8 Greek as Nelko bytes (composed or decomposed input alike; ’ — · as Greek punctuation);
// other characters through code page 1251, and those neither has become '?', appended to *Bad when
// it is given.
std::string UnicodeToNelko(std::string_view Utf8, std::vector<char32_t>* Bad = nullptr);

}  // namespace tavrolex
