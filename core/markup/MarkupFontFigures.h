#pragma once
#include "fonts/FontFigures.h"
#include "fonts/LogFont.h"

namespace tavrolex {

// One font's figures are the same record for both layouts.
using TMarkupFontFigures = TFontFigures;

// The platform's fonts as the markup layout sees them. The widget measures real fonts; tests use a
// fixed fake.
class IMarkupFontFigures {
public:
    virtual ~IMarkupFontFigures() = default;
    // Vertical resolution of the measuring device, for turning points into pixels.
    virtual int PixelsPerInch() const = 0;
    // The figures of the font made from that description; the reference stays valid as long as
    // this object lives.
    virtual const TMarkupFontFigures& Figures(const LogFont& Font) const = 0;
};

}  // namespace tavrolex
