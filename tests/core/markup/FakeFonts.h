#pragma once
#include <list>
#include <map>
#include <utility>
#include <vector>

#include "fonts/FontFigures.h"

namespace tavrolex {

// A fixed font family: every byte is as wide as the font's pixel size (10 when the height is left to
// the system), except the bytes given in Wide; height = size + 4, ascent = size.
class TFakeFonts : public IFontFigures {
public:
    int Ppi = 72;  // points are pixels
    std::map<unsigned char, int> Wide;
    mutable std::vector<LogFont> Asked;

    int PixelsPerInch() const override { return Ppi; }

    const TFontFigures& Figures(const LogFont& Font) const override {
        Asked.push_back(Font);
        const int size = Font.Height < 0 ? -Font.Height : Font.Height == 0 ? 10 : Font.Height;
        TFontFigures figures;
        figures.Widths.fill(size);
        for (auto [byte, width] : Wide) figures.Widths[byte] = width;
        figures.Height = size + 4;
        figures.Ascent = size;
        return FMade.emplace_back(figures);
    }

private:
    mutable std::list<TFontFigures> FMade;
};

}  // namespace tavrolex
