#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/InterlinearModule.h"
#include "data/SynodalModule.h"
#include "data/TextUnit.h"
#include "fonts/FontFigures.h"
#include "text/TextAlignment.h"

namespace tavrolex {

// Client rectangle, right and bottom exclusive.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TRect&) const = default;
};

// One unit of the chapter as laid out.
#pragma pack(push, 1)
struct TWordBox {
    PTextUnit Unit = nullptr;
    uint16_t X = 0;           // left edge in the Greek column
    uint16_t Width = 0;       // the widest of the rows shown
    uint16_t GreekWidth = 0;  // the Greek text (or verse number) alone
};
#pragma pack(pop)

// One line: boxes First .. First + Count - 1 of the chain.
struct TLineSpan {
    int32_t First = 0;
    uint16_t Count = 0;
};

// The Synodal text of one verse beside the Greek column.
struct TParallelItem {
    std::string Text;  // verse number, a blank and the text; empty when the translation has none
    TRect Rect;        // content coordinates (client coordinates at scroll position 0)
    bool Empty = true; // no Greek words for this verse
    int Verse = 0;
    int TextStart = 0; // where the translation's text begins in Text
};

using TChain = std::vector<TWordBox>;
using TLines = std::vector<TLineSpan>;
using TParallelItems = std::vector<TParallelItem>;

// A run of units, 1-based start.
struct TRun {
    int Start = 0;
    int Count = 0;
};

// Row text heights of the three fonts (only the height takes part in the layout).
struct TTextMetrics {
    int tmHeight = 0;
    int tmAscent = 0;
};

// The view's four fonts: the Greek, gloss and code rows, and the Synodal column beside them.
struct TViewFontFigures {
    TFontFigures Greek, Trans, Mnem, Margin;
};

// Geometry of the interlinear view: word boxes, justified lines, the Synodal items beside them, the
// reading position, the marked verse and the selection. The widget owns one, feeds it the client
// size, the scroll position and the font figures, and paints what it describes.
class TGreekLayout {
public:
    // Not owned. The Synodal module may be null (no translation column).
    const TTextModule* TextModule = nullptr;
    const TSimpleTextModule* SynodalModule = nullptr;

    // Options; change them through the setters below, which re-lay out as needed.
    bool ShowTranslation = true;
    bool LinesBreak = false;
    bool StrongNumbers = false;
    bool Tense = true;
    // V1 and V2 in the design: two switches that change nothing shown. Setting one re-lays out
    // (keeping the position), and they are never both off.
    bool SpareSwitch1 = true, SpareSwitch2 = true;
    int Interval = 100;  // Greek row height in percent of the Greek text height; used at the next layout
    int RightMargin = 240;
    int FAlignDivisor = 2;

    int CurrentBook = 0, CurrentChapter = 0, CurrentVerse = 0;

    // Client area and vertical scrolling. ScrollRange is the content height.
    int ClientWidth = 0, ClientHeight = 0;
    int ScrollPos = 0, ScrollRange = 0;

    PTextUnit FChapter = nullptr;
    TChain FChain;
    int FUnitCount = 0;
    TLines FLines;
    int FLineCount = 0;
    TParallelItems FParallel;
    int FLineHeight = 1;
    int FLineGap = 0;
    std::array<int, 256> FGreekWidths{}, FTransWidths{}, FMnemWidths{};
    TTextMetrics FGreekTextMetrics, FTransTextMetrics, FMnemTextMetrics;

    int FMarkedVerse = 0;
    int FMarkedStart = 0, FMarkedCount = 0;

    int FSelAnchor = 0, FSelStart = 0, FSelCount = 0;

    // --- fonts and measuring
    void MeasureFonts(const TViewFontFigures& fonts);
    void UpdateLineHeight();
    static int TextWidthOf(std::string_view text, const std::array<int, 256>& widths, int minimum);
    std::string MnemText(PTextUnit unit) const;
    TWordBox MeasureWord(PTextUnit unit) const;
    std::string_view GreekText(PTextUnit unit) const;
    std::string_view GlossText(PTextUnit unit) const;

    // --- building
    void BuildParallel();
    void BuildLines(bool keepPosition);
    void PlaceParallel(int verse, int line);

    // --- opening and reading position
    // Everything of opening a chapter at a verse that is not the widget's (hint, repaint, event).
    void GoToVerse(const TPlace& Place);
    // The address last passed to GoToVerse, its chapter as shown.
    TPlace Place() const { return {CurrentBook, CurrentChapter, CurrentVerse}; }
    // Measures the fonts again, re-lays out and scrolls to the top.
    void FontsChanged(const TViewFontFigures& fonts);
    void Resize(int width, int height);
    // The verse of the last header on the top line or before it; 1 when there is none.
    int TopVerse() const;
    // Scrolls to the line of the verse's header (the last such line; the top when none).
    void ScrollToVerse(int verse);
    // Marks the verse: its header and words up to the next verse's header; 0 marks nothing.
    void MarkVerse(int verse);
    // Sets the scroll position within 0 .. content height - client height.
    void ScrollTo(int position);
    int MaxScroll() const;

    // --- option changes; each returns whether the view must repaint
    bool SetShowTranslation(bool value);
    bool SetLinesBreak(bool value);
    bool SetStrongNumbers(bool value);
    bool SetTense(bool value);
    bool SetSpareSwitch1(bool value);
    bool SetSpareSwitch2(bool value);
    bool SetRightMargin(int value);
    bool SetTextAlign(TAlignment value);
    TAlignment TextAlign() const;

    // --- geometry for painting and the mouse
    bool CodeRowShown() const { return StrongNumbers || Tense; }
    // Left edge of a row's text inside its box.
    int TextX(const TWordBox& box, int textWidth) const;
    // Lines that meet client rows top .. bottom; false when none.
    bool VisibleLines(int top, int bottom, int& first, int& last) const;
    int LineTop(int line) const { return line * FLineHeight - ScrollPos; }
    // Right edge of full-width rectangles and left edge of the Synodal band.
    int FullRight() const { return ClientWidth - RightMargin + 1; }
    int BandLeft() const { return ClientWidth - RightMargin + 10; }

    int HitTest(int x, int y, int& part) const;
    // Whether x lies on the Greek letters of box index (1-based) hit on the Greek row.
    bool OnGreekText(int index, int x) const;
    int RangeRects(int start, int count, TRect rects[3]) const;
    bool MarkedVerseBounds(TRect& bounds) const;

    // --- selection
    // The unit a drag at (x, y) reaches: the hit test's unit, taken at the top row when the point
    // is above the first line, and always within 1 .. FUnitCount (0 only without units).
    int SelectionUnit(int x, int y) const;
    // Starts a selection at FSelAnchor with nothing selected yet.
    void BeginSelection();
    // Moves the selection's far end to unit r; returns the two runs whose inversion turns the old
    // selection's picture into the new one.
    std::array<TRun, 2> ExtendSelection(int r);
    void SelectAll();
    // The verse of a unit of the chain (the last header at or before it); -1 when not in the chain.
    int VerseOfUnit(PTextUnit unit) const;

private:
    // Position the boxes of the line just closed, spreading extra over its gaps.
    void PositionLine(int extra);
    int ParallelCount() const { return static_cast<int>(FParallel.size()); }

    TFontFigures FMarginFigures;     // the Synodal column wraps by it
    int FChapterUnits = 0;           // units of the open chapter before its end marker
    bool FMarkedRangeStale = false;  // a chapter was opened since the marked range was computed
};

}  // namespace tavrolex
