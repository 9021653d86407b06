/*
 * Turns a run's style into a font description and a text colour. TRunFontSelector walks the runs
 * of one pass, runs the hook on each description, and reports a change only when the new
 * description differs from the one it last kept.
 */
#include "markup/RunFont.h"

#include <climits>
#include <cmath>
#include <utility>

namespace tavrolex {

LogFont RunLogFont(const TTextStyle& Style, bool HighlightLinks, int PixelsPerInch) {
    LogFont font;
    const double pixels = std::round(static_cast<double>(Style.Font->Size) * PixelsPerInch / 72.0);
    // Points become pixels, rounded, and are held within the int range before the cast; the height
    // is stored negated, so 12 pt at 96 pixels per inch gives -16.
    font.Height = -static_cast<int>(std::fmax(std::fmin(pixels, INT_MAX), -INT_MAX));
    font.Weight = Style.Flags.Has(tfBold) ? kFontWeightBold : kFontWeightNormal;
    font.Italic = Style.Flags.Has(tfItalic);
    font.Underline = Style.Flags.Has(tfUnderline) || (HighlightLinks && Style.Flags.Has(tfLink));
    font.CharSet = kDefaultCharSet;
    font.FaceName = Style.Font->Name.substr(0, kMaxFaceNameLength);
    return font;
}

TColor RunTextColor(const TTextStyle& Style, bool HighlightLinks) {
    return HighlightLinks && Style.Flags.Has(tfLink) ? clBlue : Style.Font->Color;
}

TRunFontSelector::TRunFontSelector(int PixelsPerInch, bool HighlightLinks, TFontHook OnFontChange)
    : FPixelsPerInch(PixelsPerInch),
      FHighlightLinks(HighlightLinks),
      FOnFontChange(std::move(OnFontChange)) {}

bool TRunFontSelector::Select(const TTextStyle& Style) {
    LogFont font = RunLogFont(Style, FHighlightLinks, FPixelsPerInch);
    if (!FEmpty && font == FFontCache) return false;
    if (FOnFontChange) FOnFontChange(font);
    FFontCache = std::move(font);
    FEmpty = false;
    return true;
}

}  // namespace tavrolex
