#pragma once
#include <array>
#include <string>
#include <vector>

#include "fonts/LogFont.h"
#include "interlinear/GreekLayout.h"
#include "markup/Color.h"

namespace tavrolex {

// One row font of the interlinear view as a metafile draws it.
struct TExportFont {
    LogFont Font;                  // face in code page 1251; Height negative: character height
    TColor Color = 0;              // 0x00BBGGRR, system colours already resolved
    std::array<int, 256> Widths{};  // the view's width table
    int Height = 0;                // text height
};

// Everything of the view that the pictures repeat.
struct TExportStyle {
    TExportFont GreekFont, MnemFont, Font;  // Greek row, code row, gloss row
    TColor GreekNumberColor = clRed;
    bool ShowTranslation = true;
    bool CodeRow = true;  // Strong's numbers or morphology codes shown
    bool LinesBreak = false;
    int LineHeight = 1;
    int LineGap = 0;
    int AlignDivisor = 2;
};

// One unit as laid out by the view, with the texts of its rows.
struct TExportBox {
    int Width = 0;
    int GreekWidth = 0;
    bool VerseHeader = false;  // Strong = -1
    bool Word = false;         // Strong > 0; else drawn in the number colour
    std::string Greek, Mnem, Gloss;
};

// Boxes First .. Last (0-based, inclusive; Last = First - 1 for none) drawn on one line, with
// Extra pixels spread over its gaps.
struct TExportLine {
    int First = 0;
    int Last = -1;
    int Extra = 0;
};

struct TExportPlan {
    int Width = 0;
    int Height = 0;
    std::vector<TExportLine> Lines;
};

// The view's style with the fonts' widths and heights, rows and line metrics taken from the
// layout; faces and colours are the caller's.
void StyleFromLayout(const TGreekLayout& Layout, TExportStyle& Style);
TExportBox ExportBoxOf(const TGreekLayout& Layout, const TWordBox& Box);
// The selected units of the layout; NextWidth gets the width of the unit after the selection
// (0 at the end of the chapter).
std::vector<TExportBox> SelectedBoxes(const TGreekLayout& Layout, int& NextWidth);

// Lays the boxes out into lines no wider than MaxWidth, as the view does: a line broken for lack
// of room is justified, a verse number never ends a line without its first word, and with
// LinesBreak every verse starts a line. One line gives an image just as wide as its boxes and
// their spaces; more give MaxWidth.
TExportPlan PlanExport(const std::vector<TExportBox>& Boxes, int NextWidth, const TExportStyle& Style,
                       int MaxWidth);
// The planned picture as an enhanced metafile: a left margin of 1 pixel, the first row LineGap / 2
// below each line's top, no selection and no highlight.
std::string DrawExport(const std::vector<TExportBox>& Boxes, const TExportPlan& Plan, const TExportStyle& Style);

// One box as it looks on screen, one line high and as wide as the box, as a Windows metafile in
// anisotropic mapping: the picture the "as on screen" copy puts into its document.
std::string BoxMetafile(const TExportBox& Box, const TExportStyle& Style);

}  // namespace tavrolex
