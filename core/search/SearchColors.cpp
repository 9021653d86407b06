/*
 * Holds the colour settings shared by the markup builders and turns a colour into the six
 * hexadecimal digits used in font tags. System colours are first resolved through the installed
 * resolver, or else through a built-in table. RebuildHighlightTag caches the highlight font tag,
 * so that builders can paste it without formatting the colour for every hit.
 */
#include "search/SearchColors.h"

#include <cstdint>
#include <cstdio>

namespace tavrolex {

TColor SearchStatusColor = clGreen;
TColor SearchHighlightColor = clRed;
TColor WordGreekColor = clBlue;
TColor WordMnemColor = clGreen;

std::string HighlightTag;

TSystemColorResolver SystemColorResolver = nullptr;

namespace {

// Classic Windows system colours (0x00BBGGRR) by COLOR_* index.
constexpr uint32_t kDefaultSystemColors[] = {
    0xC8D0D4, 0xA56E3A, 0x6A240A, 0x808080, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000,
    0x000000, 0xFFFFFF, 0xC8D0D4, 0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4,
    0x808080, 0x808080, 0x000000, 0x000000, 0xFFFFFF, 0x404040, 0xC8D0D4, 0x000000,
    0xE1FFFF, 0x000000, 0x800000, 0xF0CAA6, 0xC0C0C0, 0xFF0000, 0xC8D0D4,
};

TColor ResolveColor(TColor Color) {
    const auto value = static_cast<uint32_t>(Color);
    // Only values whose top byte is 0xFF are system colours, and their low byte is the index. An
    // index past the table gives 0.
    if ((value >> 24) != 0xFF) return Color;
    if (SystemColorResolver) return SystemColorResolver(Color);
    const uint32_t index = value & 0xFF;
    const size_t count = sizeof kDefaultSystemColors / sizeof kDefaultSystemColors[0];
    return static_cast<TColor>(index < count ? kDefaultSystemColors[index] : 0);
}

}  // namespace

std::string ColorToHex(TColor Color) {
    const auto rgb = static_cast<uint32_t>(ResolveColor(Color));
    char buf[8];
    // TColor keeps red in its low byte, so the bytes are printed from low to high to get RRGGBB.
    // buf holds the six digits and the terminator.
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    return buf;
}

void RebuildHighlightTag() { HighlightTag = "<font color=\"" + ColorToHex(SearchHighlightColor) + "\">"; }

}  // namespace tavrolex
