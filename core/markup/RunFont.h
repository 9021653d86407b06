#pragma once
#include <functional>

#include "fonts/LogFont.h"
#include "markup/TextStyle.h"

namespace tavrolex {

// The markup view's font hook: it sees each new font description and may change any field.
using TFontHook = std::function<void(LogFont&)>;

// A run's font description: the size in points at the device's resolution, bold, italic, underline
// (links too when links are highlighted), the default character set and the face.
LogFont RunLogFont(const TTextStyle& Style, bool HighlightLinks, int PixelsPerInch);

// A run's text colour: blue for highlighted links, else its font's colour (which may name a
// system colour, for the widget to resolve).
TColor RunTextColor(const TTextStyle& Style, bool HighlightLinks);

// Picks the runs' fonts through one layout or paint pass. A font is made only when a run's
// description differs from the one before; the hook sees each such description first, and what it
// leaves is what the next run is compared with.
class TRunFontSelector {
public:
    TRunFontSelector(int PixelsPerInch, bool HighlightLinks, TFontHook OnFontChange);

    // True when the caller must make a new font from Current().
    bool Select(const TTextStyle& Style);
    const LogFont& Current() const { return FFontCache; }

private:
    int FPixelsPerInch;
    bool FHighlightLinks;
    TFontHook FOnFontChange;
    LogFont FFontCache;
    bool FEmpty = true;  // each pass makes its first font whatever it is
};

}  // namespace tavrolex
