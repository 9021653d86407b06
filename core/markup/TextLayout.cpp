/*
 * Lays out parsed markup text and answers the view's geometry questions about it. Parse loads the
 * text and runs. Layout measures every character with the fonts that TRunFontSelector picks and
 * records where each line starts. The queries and Paint then walk those records, adding line
 * heights down from the top margin and character widths along from a line's start. The line
 * queries read the sentinel after the last line and the run record after the last run; after Parse
 * there are no lines until Layout runs.
 */
#include "markup/TextLayout.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "markup/MarkupParser.h"

namespace tavrolex {
namespace {

// Line figures are 16-bit; a font too tall for them keeps the largest height they hold.
uint16_t Clamp16(int value) { return static_cast<uint16_t>(std::clamp(value, 0, 0xFFFF)); }

// Sums of line heights and widths are kept in 64 bits and saturate here, so a very long text
// reports INT32_MAX rather than wrapping round.
int ClampInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsWordEnd(char c) { return c == ' ' || IsLineEnd(c); }

}  // namespace

TTextLayout::~TTextLayout() { ReleaseFonts(FDefaultFont); }

void TTextLayout::Clear() {
    FText.clear();
    FTextLen = 0;
    FStyles.clear();
    FLastRun = -1;
    FLines.clear();
    FLineCount = 0;
    FCharWidths.clear();
    FTotalHeight = 0;
    ReleaseFonts(FDefaultFont);
}

void TTextLayout::Parse(const std::string& Markup, const std::string& DefFontName, int DefFontSize,
                        TColor DefFontColor) {
    Clear();
    FDefaultFont.Name = DefFontName;
    FDefaultFont.Size = DefFontSize;
    FDefaultFont.Color = DefFontColor;
    FText = Markup;
    ParseMarkup(FText, FTextLen, FStyles, &FDefaultFont, FLastRun);
    // Holds one width slot per character, zero until Layout measures it; every reader indexes it
    // by position - 1.
    FCharWidths.assign(static_cast<size_t>(FTextLen), 0);
}

void TTextLayout::Layout(const IFontFigures& Fonts, int WrapWidth, bool HighlightLinks,
                         const TFontHook& OnFontChange) {
    TRunFontSelector selector(Fonts.PixelsPerInch(), HighlightLinks, OnFontChange);
    std::array<int, 256> widths{};
    int height = 0, ascent = 0;

    FLines.clear();
    FLines.reserve(255);
    FLines.push_back(TLineRec{1, 0, 0, 0});
    int64_t total = 0;
    int64_t x = 0;
    int breakPos = 0, breakRun = 0;  // the last space of the line so far; 0: none
    int64_t breakX = 0;              // pen position after that space
    // Adds the closing line's final height to the total and opens the next line at start, in run,
    // sized for the current font. The break space is forgotten, so a later wrap cannot reach back
    // into the closed line.
    auto openLine = [&](int start, int run) {
        total += FLines.back().Height;
        FLines.push_back(TLineRec{start, run, Clamp16(height), Clamp16(ascent)});
        breakPos = 0;
    };

    // Reads FStyles[i + 1].Pos for the last run too, so the runs must be followed by a record
    // whose Pos ends the text.
    for (int i = 0; i <= FLastRun; ++i) {
        if (selector.Select(FStyles[i].Style)) {
            const TFontFigures& figures = Fonts.Figures(selector.Current());
            widths = figures.Widths;
            widths['\n'] = widths[' '];
            widths['\r'] = 0;
            height = figures.Height;
            ascent = figures.Ascent;
        }
        TLineRec& line = FLines.back();
        // Each run's font can raise the current line's height and ascent together, so both come
        // from the tallest font that starts a run on it; a line opened inside a run starts with
        // that run's figures.
        if (line.Height < height) {
            line.Height = Clamp16(height);
            line.Ascent = Clamp16(ascent);
        }
        const int runEnd = FStyles[i + 1].Pos;
        for (int j = FStyles[i].Pos; j < runEnd; ++j) {
            const char ch = FText[j - 1];
            const int width = widths[static_cast<uint8_t>(ch)];
            FCharWidths[j - 1] = static_cast<uint8_t>(width);
            x += width;
            // Wrapping needs an earlier space on the line. With WrapWidth 100, letters 30 wide and
            // a space 10 wide, in "ab cd" the space ends at 70 and d brings the pen to 130, so a
            // line opens at c and the pen becomes 130 - 70 = 60.
            if (x > WrapWidth && breakPos > 0) {
                openLine(breakPos + 1, breakRun);
                x -= breakX;
            }
            // A line feed that is the last character opens no empty line.
            if (ch == '\n' && j < FTextLen) {
                openLine(j + 1, i);
                x = 0;
            } else if (ch == ' ') {
                breakPos = j;
                breakRun = i;
                breakX = x;
            }
        }
    }
    // Closes the last real line and appends the sentinel, which starts past the text with the run
    // after the last one.
    openLine(FTextLen + 1, FLastRun + 1);
    FLineCount = static_cast<int>(FLines.size()) - 1;
    FTotalHeight = ClampInt(total);
}

int TTextLayout::ScrollRange() const { return ClampInt(int64_t{FTotalHeight} + 2 * kTextMargin); }

int TTextLayout::LineIncrement() const { return FLines.empty() ? 0 : FLines[0].Height; }

int TTextLayout::WidthBefore(int Line, int Pos) const {
    int64_t width = 0;
    for (int k = FLines[Line].Start; k < Pos; ++k) width += FCharWidths[k - 1];
    return ClampInt(width);
}

int TTextLayout::LineTop(int Line, int ScrollPos) const {
    int64_t y = int64_t{kTextMargin} - ScrollPos;
    for (int l = 0; l < Line; ++l) y += FLines[l].Height;
    return ClampInt(y);
}

int TTextLayout::HitTest(int X, int Y, int ScrollPos, int& Run) const {
    int64_t bottom = int64_t{kTextMargin} - ScrollPos;
    int line = 0;
    for (; line < FLineCount; ++line) {
        bottom += FLines[line].Height;
        if (bottom >= Y) break;
    }
    if (line >= FLineCount) {
        Run = FLastRun;
        return FTextLen;
    }
    // Right of the last character: the caret goes after it.
    const int next = FLines[line + 1].Start;
    int caret = next - 1, hit = next - 1;
    int64_t x = kTextMargin;
    for (int j = FLines[line].Start; j < next; ++j) {
        const int width = FCharWidths[j - 1];
        x += width;
        if (x >= X) {
            hit = j;
            // A click in the left half of a character puts the caret before it. With the line at
            // margin 5 and characters 10 wide, X = 8 gives caret 0 and X = 12 gives caret 1.
            caret = x - width / 2 >= X ? j - 1 : j;
            break;
        }
    }
    Run = FLines[line].Run;
    while (Run < FLastRun && FStyles[Run + 1].Pos <= hit) ++Run;
    Run = std::min(Run, FLastRun);
    return caret;
}

std::string TTextLayout::WordAt(int Caret) const {
    if (FTextLen == 0) return {};
    int p = std::clamp(Caret, 1, FTextLen);
    // A caret just after a space names the following word: in "ab cd", caret 3 gives "cd".
    if (FText[p - 1] == ' ') ++p;
    int start = p;
    while (start > 1 && !IsWordEnd(FText[start - 2])) --start;
    int end = p;
    while (end <= FTextLen && !IsWordEnd(FText[end - 1])) ++end;
    return FText.substr(start - 1, end - start);
}

std::vector<TTextLayout::TRect> TTextLayout::RangeRects(int Start, int Count, int ScrollPos,
                                                        int WrapWidth) const {
    std::vector<TRect> rects;
    if (Count <= 0 || FLineCount == 0) return rects;
    const int s = std::clamp(Start + 1, 1, FTextLen + 1);
    const int e = ClampInt(std::clamp<int64_t>(int64_t{s} + Count, 1, FTextLen + 1));
    int endLine = FLineCount - 1;
    while (endLine > 0 && FLines[endLine].Start > e) --endLine;
    int startLine = endLine;
    while (startLine > 0 && FLines[startLine].Start > s) --startLine;

    const int x1 = kTextMargin + WidthBefore(startLine, s);
    const int x2 = kTextMargin + WidthBefore(endLine, e);
    const int right = WrapWidth + kTextMargin;
    const int top = LineTop(startLine, ScrollPos);
    const int startBottom = top + FLines[startLine].Height;
    const int endTop = LineTop(endLine, ScrollPos);
    const int endBottom = endTop + FLines[endLine].Height;
    auto add = [&](int left, int t, int r, int b) {
        if (left < r && t < b) rects.push_back(TRect{left, t, r, b});
    };
    if (startLine == endLine) {
        add(x1, top, x2, startBottom);
    } else {
        add(x1, top, right, startBottom);
        add(kTextMargin, startBottom, right, endTop);
        add(kTextMargin, endTop, x2, endBottom);
    }
    return rects;
}

std::string TTextLayout::TextRange(int Start, int Count) const {
    if (Start < 0 || Count <= 0 || Start >= FTextLen) return {};
    return FText.substr(static_cast<size_t>(Start), static_cast<size_t>(Count));
}

bool TTextLayout::IsLink(int Run) const {
    return Run >= 0 && Run <= FLastRun && FStyles[Run].Style.Flags.Has(tfLink);
}

void TTextLayout::OutputPiece(ITextPainter& Painter, int From, int To) const {
    while (To > From && IsLineEnd(FText[To - 2])) --To;
    if (To > From) Painter.Output(From, To - From);
}

void TTextLayout::Paint(int ScrollPos, int Top, int Bottom, ITextPainter& Painter) const {
    if (FTextLen == 0 || FLineCount == 0) return;
    int64_t y = int64_t{kTextMargin} - ScrollPos;
    int first = 0;
    while (first < FLineCount && y + FLines[first].Height <= Top) y += FLines[first++].Height;
    if (first == FLineCount) return;
    int last = first;
    // last is the first line after first whose bottom passes Bottom, or the final line.
    for (int64_t bottom = y + FLines[first].Height; last + 1 < FLineCount;) {
        bottom += FLines[++last].Height;
        if (bottom > Bottom) break;
    }

    int line = first;
    int64_t lineTop = y;
    int pos = FLines[line].Start;
    Painter.MoveTo(kTextMargin, ClampInt(lineTop + FLines[line].Ascent));
    for (int r = FLines[line].Run; r <= FLastRun; ++r) {
        Painter.SelectRun(r);
        const int runEnd = FStyles[r + 1].Pos;
        // Line starts inside the run split it into pieces, and each new line begins with a MoveTo
        // to that line's baseline.
        while (FLines[line + 1].Start < runEnd) {
            OutputPiece(Painter, pos, FLines[line + 1].Start);
            if (line == last) return;
            lineTop += FLines[line].Height;
            pos = FLines[++line].Start;
            Painter.MoveTo(kTextMargin, ClampInt(lineTop + FLines[line].Ascent));
        }
        OutputPiece(Painter, pos, runEnd);
        pos = runEnd;
    }
}

}  // namespace tavrolex
