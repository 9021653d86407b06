#pragma once
#include <string>
#include <string_view>

namespace tavrolex {

// Lower case in code page 1251: Latin, Russian and the other Cyrillic letters of the code page.
char LowerCp1251(char c);
std::string LowerCp1251(std::string_view text);

}  // namespace tavrolex
