#pragma once
#include <string>
#include <string_view>

namespace tavrolex {

// A field of a tab-separated table as written: backslash, tab and line break escaped as "\\",
// "\t" and "\n", the escapes SplitTableLine reads back.
std::string EscapeTableField(std::string_view text);

}  // namespace tavrolex
