#pragma once
#include <array>
#include <string_view>
#include <vector>

namespace tavrolex {

// One line of wrapped text: a byte range of the original.
struct TTextSpan {
    int Start = 0;
    int Length = 0;
};

// Breaks text into lines no wider than width at blanks, as word-break text drawing does: blanks at a
// break vanish, a word wider than the line stands alone and overflows, LF (with an optional CR
// before it) forces a break. Empty text gives no lines.
std::vector<TTextSpan> WrapText(std::string_view text, const std::array<int, 256>& widths, int width);

}  // namespace tavrolex
