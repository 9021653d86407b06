#pragma once
#include <array>

#include "fonts/LogFont.h"

namespace tavrolex {

// What the layouts need to know of one font.
struct TFontFigures {
    std::array<int, 256> Widths{};  // advance of each byte value, kerning off
    int Height = 0;                 // ascent + descent
    int Ascent = 0;
};

// The platform's fonts as the layouts see them. The views measure real fonts; tests use a fixed
// fake.
class IFontFigures {
public:
    virtual ~IFontFigures() = default;
    // Vertical resolution of the measuring device, for turning points into pixels.
    virtual int PixelsPerInch() const = 0;
    // The figures of the font made from that description; the reference stays valid as long as
    // this object lives.
    virtual const TFontFigures& Figures(const LogFont& Font) const = 0;
};

}  // namespace tavrolex
