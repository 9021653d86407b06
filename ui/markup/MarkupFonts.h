#pragma once
#include <QFont>
#include <QString>
#include <map>
#include <string_view>

#include "fonts/LogFont.h"
#include "markup/MarkupFontFigures.h"

namespace tavrolex {

// The Qt font a font description asks for: a negative height is the character height in pixels, 0
// the application's default size; quality 5 asks for antialiased text. Kerning is off and hinting
// full, so that drawn text advances by exactly the sum of the measured integer widths.
QFont FontFromLogFont(const LogFont& Font);

// The characters drawn for bytes of the plain text: code page 1251, control characters as blanks
// (they are measured as blanks too).
QString DrawnText(std::string_view Bytes);

// Fonts of the markup view, measured once per description and kept: widths of the 256 byte values
// as they are drawn (decoded as code page 1251), height and ascent.
class TQtMarkupFonts : public IMarkupFontFigures {
public:
    int Ppi = 96;

    int PixelsPerInch() const override { return Ppi; }
    const TMarkupFontFigures& Figures(const LogFont& Font) const override;
    const QFont& Font(const LogFont& Font) const;

private:
    struct TEntry {
        QFont Font;
        TMarkupFontFigures Figures;
    };
    struct TLess {
        bool operator()(const LogFont& a, const LogFont& b) const;
    };
    const TEntry& Entry(const LogFont& Font) const;

    mutable std::map<LogFont, TEntry, TLess> FFonts;
};

}  // namespace tavrolex
