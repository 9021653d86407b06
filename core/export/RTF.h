#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "markup/Color.h"

namespace tavrolex {

// "\redR\greenG\blueB;" from the colour's three low bytes, as stored (a system
// colour gives its own low bytes).
std::string RtfColorEntry(TColor Color);
// "{\colortbl" + the entries + "}\r\n".
std::string RtfColorTable(const std::vector<TColor>& Colors);

// What a font-table entry needs of a font: its face and two bytes of its text
// metrics.
struct TRtfFont {
    std::string FaceName;
    uint8_t CharSet = 0;
    uint8_t PitchAndFamily = 0;  // the family is the high four bits
};

// "{\f<Index>\<family>\<charset> <face>;}"; an unlisted character set leaves
// its word empty.
std::string RtfFontEntry(const TRtfFont& Font, int Index);
// "{\fonttbl" + the entries numbered from 0 + "}\r\n".
std::string RtfFontTable(const std::vector<TRtfFont>& Fonts);

// A picture group around Windows-metafile bits, sized in hundredths of a
// millimetre from Width x Height pixels. Binary: may hold zero bytes.
std::string MetafileToRtf(std::string_view Metafile, int Width, int Height);

// The three copy forms of the interlinear view's menu, by item Tag.
enum class TCopyForm { GreekText = 0, Gloss = 1, AsOnScreen = 2 };

struct TCopyFont {
    TRtfFont Rtf;
    int Size = 0;  // points
    TColor Color = 0;
};

// One selected unit, in chapter order.
struct TCopyUnit {
    bool VerseHeader = false;
    std::string Greek;     // the form, or a header's verse number
    std::string Gloss;
    std::string Metafile;  // the box as drawn; used by AsOnScreen only
    int BoxWidth = 0;      // pixels; used by AsOnScreen only
};

struct TCopySettings {
    TCopyFont GreekFont;
    TCopyFont Font;  // the gloss font
    TColor GreekNumberColor = clRed;
    bool LinesBreak = false;
    int LineHeight = 0;  // the height of every picture, pixels
};

// The whole RTF document the view puts on the clipboard for a selection:
// one justified paragraph in the Greek font (GreekText) or the gloss font,
// verse numbers in the number colour, and with LinesBreak a paragraph per
// verse. Empty when nothing is selected.
std::string BuildCopyDocument(TCopyForm Form, const std::vector<TCopyUnit>& Units,
                              const TCopySettings& Settings);

}  // namespace tavrolex
