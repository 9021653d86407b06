#pragma once
#include <array>
#include <string_view>

namespace tavrolex {

// What the interlinear layout needs to know of one font.
struct TFontFigures {
    std::array<int, 256> Widths{};  // advance of each byte value, kerning off
    int Height = 0;                 // ascent + descent
    int Ascent = 0;
};

// The platform's fonts as the interlinear layout sees them: the Greek row, the gloss row, the code
// row, and the word-wrapped Synodal column. The widget measures real fonts; tests use a fixed fake.
class IFontFigures {
public:
    virtual ~IFontFigures() = default;
    virtual TFontFigures Greek() const = 0;
    virtual TFontFigures Trans() const = 0;
    virtual TFontFigures Mnem() const = 0;
    // Height in pixels of text broken at word boundaries into lines at most width pixels wide.
    virtual int WrappedHeight(std::string_view text, int width) const = 0;
};

}  // namespace tavrolex
