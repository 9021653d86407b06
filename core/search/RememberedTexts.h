#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavrolex {

// The search texts a text box offers again, most recent first.
constexpr size_t kRememberedTextsMax = 15;

// Moves Text to the top of Items: an equal item (letter case aside, code page 1251) is dropped
// first, and the oldest falls off past kRememberedTextsMax.
void RememberText(std::vector<std::string>& Items, std::string_view Text);

}  // namespace tavrolex
