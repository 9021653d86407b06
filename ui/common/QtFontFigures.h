#pragma once
#include <QFont>

#include "fonts/FontFigures.h"

namespace tavrolex {

// The view's four fonts measured with QFontMetrics: widths of the 256 byte values (decoded as code
// page 1251, as they are drawn), text height and ascent. The Synodal column wraps by the same
// width table, and the view draws it line by line, so measuring and drawing agree.
class TQtFontFigures : public IFontFigures {
public:
    void Measure(const QFont& greek, const QFont& trans, const QFont& mnem, const QFont& margin);

    TFontFigures Greek() const override { return greek_; }
    TFontFigures Trans() const override { return trans_; }
    TFontFigures Mnem() const override { return mnem_; }
    const TFontFigures& Margin() const { return margin_; }
    int WrappedHeight(std::string_view text, int width) const override;

    static TFontFigures Figures(const QFont& font);

private:
    TFontFigures greek_, trans_, mnem_, margin_;
};

}  // namespace tavrolex
