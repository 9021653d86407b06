#pragma once
#include <string>
#include <string_view>

#include "text/CodePage1251.h"

// Russian expectations are written readably in UTF-8 and compared as code page 1251.
inline std::string R(std::string_view utf8) { return tavrolex::Utf8ToCp1251(utf8); }
