#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "text/TextSpan.h"

namespace tavrolex {

// Breaks text into lines (byte ranges of the text) no wider than width at blanks, as word-break
// text drawing does: blanks at a break vanish, a word wider than the line stands alone and
// overflows, LF (with an optional CR before it) forces a break. Empty text gives no lines.
std::vector<TTextSpan> WrapText(std::string_view text, const std::array<int, 256>& widths, int width);

}  // namespace tavrolex
