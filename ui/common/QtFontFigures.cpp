#include "common/QtFontFigures.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <tuple>

#include "common/QtConversions.h"
#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

// Far beyond any size the program's markup asks for; keeps a stray huge size from filling memory
// with glyph images.
constexpr int kMaxPixelSize = 1000;

constexpr uint8_t kNonAntialiasedQuality = 3;
constexpr uint8_t kAntialiasedQuality = 4;

// The character drawn for a byte: control characters show as blanks.
QChar DrawnChar(uint8_t byte) {
    return byte < 0x20 ? QChar(u' ') : QChar(static_cast<char16_t>(Cp1251ToUnicode(byte)));
}

}  // namespace

QString DrawnText(std::string_view Bytes) {
    QString text(static_cast<qsizetype>(Bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (char c : Bytes) *out++ = DrawnChar(static_cast<uint8_t>(c));
    return text;
}

QFont FontFromLogFont(const LogFont& Font) {
    QFont font(Cp1251ToQString(Font.FaceName));
    // Height 0 is the application's default size. A positive height means the whole cell; the
    // em is a little smaller, which the few places that ask for it do not mind.
    if (Font.Height != 0) {
        const long long pixels = Font.Height < 0 ? -static_cast<long long>(Font.Height) : Font.Height;
        font.setPixelSize(static_cast<int>(std::clamp<long long>(pixels, 1, kMaxPixelSize)));
    } else {
        font.setPointSizeF(QGuiApplication::font().pointSizeF());
    }
    // Every property is set, so a painter cannot fill one in from the widget's own font (its size
    // or a condensed stretch) and draw the text wider or narrower than it was measured.
    font.setStretch(QFont::Unstretched);
    font.setStrikeOut(false);
    font.setOverline(false);
    font.setCapitalization(QFont::MixedCase);
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    font.setWordSpacing(0);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(Font.Weight == 0 ? 400 : Font.Weight, 1, 1000)));
    font.setItalic(Font.Italic);
    font.setUnderline(Font.Underline);
    switch (Font.Quality) {
        case kClearTypeQuality:
        case kAntialiasedQuality: font.setStyleStrategy(QFont::PreferAntialias); break;
        case kNonAntialiasedQuality: font.setStyleStrategy(QFont::NoAntialias); break;
        default: break;
    }
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

bool TQtFontFigures::TLess::operator()(const LogFont& a, const LogFont& b) const {
    return std::tie(a.Height, a.Weight, a.Italic, a.Underline, a.CharSet, a.Quality, a.FaceName) <
           std::tie(b.Height, b.Weight, b.Italic, b.Underline, b.CharSet, b.Quality, b.FaceName);
}

TFontFigures TQtFontFigures::Measure(const QFont& Font, bool ControlsAsBlanks) {
    const QFontMetrics metrics(Font);
    TFontFigures f;
    for (int b = 0; b < 256; ++b) {
        const uint8_t byte = static_cast<uint8_t>(b);
        const QChar drawn = ControlsAsBlanks ? DrawnChar(byte) : QChar(static_cast<char16_t>(Cp1251ToUnicode(byte)));
        f.Widths[b] = metrics.horizontalAdvance(drawn);
    }
    f.Height = metrics.height();
    f.Ascent = metrics.ascent();
    return f;
}

const TQtFontFigures::TEntry& TQtFontFigures::Entry(const LogFont& Font) const {
    auto found = FFonts.find(Font);
    if (found != FFonts.end()) return found->second;
    TEntry entry{FontFromLogFont(Font), {}};
    entry.Figures = Measure(entry.Font, true);
    return FFonts.emplace(Font, std::move(entry)).first->second;
}

const TFontFigures& TQtFontFigures::Figures(const LogFont& Font) const { return Entry(Font).Figures; }

const QFont& TQtFontFigures::Font(const LogFont& Font) const { return Entry(Font).Font; }

}  // namespace tavrolex
