#pragma once
#include <string>

#include "markup/Color.h"

namespace tavrolex {

// The colour settings shared by the markup builders, in their settings order.
extern TColor SearchStatusColor;     // the search header; green
extern TColor SearchHighlightColor;  // found words and counts; red
extern TColor WordGreekColor;        // the Greek word of the word panel; blue
extern TColor WordMnemColor;         // the morphology text of the word panel; green

// "<font color=\"RRGGBB\">" in SearchHighlightColor, rebuilt by every search.
extern std::string HighlightTag;
void RebuildHighlightTag();

// Turns a system colour (top byte 0xFF) into its current RGB value. The
// screen layer installs one; without it the classic Windows defaults apply.
using TSystemColorResolver = TColor (*)(TColor SystemColor);
extern TSystemColorResolver SystemColorResolver;

// Six upper-case hexadecimal digits, red then green then blue.
std::string ColorToHex(TColor Color);

}  // namespace tavrolex
