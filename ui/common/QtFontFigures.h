#pragma once
#include <QFont>
#include <QString>
#include <map>
#include <string_view>

#include "fonts/FontFigures.h"
#include "fonts/LogFont.h"

namespace tavrolex {

// The Qt font a font description asks for: a negative height is the character height in pixels, 0
// the application's default size; quality 5 asks for antialiased text. Kerning is off and hinting
// full, so that drawn text advances by exactly the sum of the measured integer widths.
QFont FontFromLogFont(const LogFont& Font);

// The characters drawn for bytes of the markup view's plain text: code page 1251, control
// characters as blanks (they are measured as blanks too).
QString DrawnText(std::string_view Bytes);

// Fonts measured with QFontMetrics: widths of the 256 byte values as they are drawn (decoded as code
// page 1251), height and ascent. Fonts made from descriptions are measured once and kept.
class TQtFontFigures : public IFontFigures {
public:
    int Ppi = 96;

    int PixelsPerInch() const override { return Ppi; }
    const TFontFigures& Figures(const LogFont& Font) const override;
    const QFont& Font(const LogFont& Font) const;

    // One font's figures. The interlinear view draws control characters as they are
    // (Cp1251ToQString), the markup view as blanks (DrawnText); ControlsAsBlanks says which.
    static TFontFigures Measure(const QFont& Font, bool ControlsAsBlanks);

private:
    struct TEntry {
        QFont Font;
        TFontFigures Figures;
    };
    struct TLess {
        bool operator()(const LogFont& a, const LogFont& b) const;
    };
    const TEntry& Entry(const LogFont& Font) const;

    mutable std::map<LogFont, TEntry, TLess> FFonts;
};

}  // namespace tavrolex
