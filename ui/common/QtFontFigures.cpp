#include "common/QtFontFigures.h"

#include <QFontMetrics>

#include "text/CodePage1251.h"
#include "interlinear/TextWrap.h"

namespace tavrolex {

TFontFigures TQtFontFigures::Figures(const QFont& font) {
    const QFontMetrics metrics(font);
    TFontFigures f;
    for (int b = 0; b < 256; ++b)
        f.Widths[b] = metrics.horizontalAdvance(QChar(static_cast<char16_t>(Cp1251ToUnicode(static_cast<uint8_t>(b)))));
    f.Height = metrics.height();
    f.Ascent = metrics.ascent();
    return f;
}

void TQtFontFigures::Measure(const QFont& greek, const QFont& trans, const QFont& mnem, const QFont& margin) {
    greek_ = Figures(greek);
    trans_ = Figures(trans);
    mnem_ = Figures(mnem);
    margin_ = Figures(margin);
}

int TQtFontFigures::WrappedHeight(std::string_view text, int width) const {
    return static_cast<int>(WrapText(text, margin_.Widths, width).size()) * margin_.Height;
}

}  // namespace tavrolex
