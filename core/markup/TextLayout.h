#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "fonts/FontFigures.h"
#include "markup/Color.h"
#include "markup/RunFont.h"
#include "markup/TextStyle.h"

namespace tavrolex {

// The blank kept around the text on every side of the markup view, in pixels.
constexpr int kTextMargin = 5;

// Takes the visible text piece by piece; each piece continues at the pen where the one before
// ended, on the baseline of its line.
class ITextPainter {
public:
    virtual ~ITextPainter() = default;
    // The font and colour of that run apply from now on.
    virtual void SelectRun(int Run) = 0;
    // Puts the pen at the start of a line, on its baseline.
    virtual void MoveTo(int X, int Baseline) = 0;
    // Draws the characters at positions From .. From + Count - 1 and advances the pen.
    virtual void Output(int From, int Count) = 0;
};

// What the markup view shows: the plain text and runs of a parse, the lines they break into at a
// width, and the geometry that hit testing, selection and painting read. Character positions are
// 1-based; a caret position is the number of characters before the caret. Client coordinates
// take the scroll position as an argument.
class TTextLayout {
public:
    struct TLineRec {
        int Start = 1;  // position of the line's first character
        int Run = 0;    // run in effect there, or the run of the space the line broke after
        uint16_t Height = 0;
        uint16_t Ascent = 0;  // from the line's top to its baseline
        bool operator==(const TLineRec&) const = default;
    };
    // Lines 0 .. LineCount() - 1, then a sentinel that starts at TextLen() + 1.
    using TLines = std::vector<TLineRec>;

    // Right and bottom exclusive.
    struct TRect {
        int Left = 0, Top = 0, Right = 0, Bottom = 0;
        bool operator==(const TRect&) const = default;
    };

    TTextLayout() = default;
    ~TTextLayout();
    TTextLayout(const TTextLayout&) = delete;
    TTextLayout& operator=(const TTextLayout&) = delete;

    // Empties the text, the runs, the lines and the fonts.
    void Clear();
    // Replaces the text and runs with those of Markup under that default font; `size` attributes
    // scale DefFontSize. Lines are dropped until the next Layout. A `size` value that is not an
    // integer throws EConvertError and leaves the text empty.
    void Parse(const std::string& Markup, const std::string& DefFontName, int DefFontSize,
               TColor DefFontColor);
    // Measures every character and breaks the text into lines: a line breaks only after a space
    // once it passes WrapWidth, so a word wider than that overhangs; CR LF breaks too.
    void Layout(const IFontFigures& Fonts, int WrapWidth, bool HighlightLinks,
                const TFontHook& OnFontChange);

    // Height of the lines plus the margins: the vertical scroll range after a layout.
    int ScrollRange() const;
    // Height of the first line: the scroll bar's line step.
    int LineIncrement() const;

    // The caret position under a client point, and the run there. Above the text counts as the
    // first line; below the last line is the end of the text and the last run.
    int HitTest(int X, int Y, int ScrollPos, int& Run) const;
    // The word that a double click with the caret there names: the characters around it up to a
    // space, CR or LF; after a space, the next word. Empty beyond the end of a line.
    std::string WordAt(int Caret) const;
    // Client rectangles that cover the characters Start + 1 .. Start + Count.
    std::vector<TRect> RangeRects(int Start, int Count, int ScrollPos, int WrapWidth) const;
    // The characters Start + 1 .. Start + Count, cut to the text.
    std::string TextRange(int Start, int Count) const;
    // A real run of the current text carrying the link flag.
    bool IsLink(int Run) const;
    // Hands the painter the lines that meet the client rows Top .. Bottom.
    void Paint(int ScrollPos, int Top, int Bottom, ITextPainter& Painter) const;

    const std::string& Text() const { return FText; }
    int TextLen() const { return FTextLen; }
    const TStyles& Styles() const { return FStyles; }
    int LastRun() const { return FLastRun; }
    const TLines& Lines() const { return FLines; }
    int LineCount() const { return FLineCount; }
    // One byte per character: the low byte of its advance.
    const std::vector<uint8_t>& CharWidths() const { return FCharWidths; }

private:
    int WidthBefore(int Line, int Pos) const;
    int LineTop(int Line, int ScrollPos) const;
    void OutputPiece(ITextPainter& Painter, int From, int To) const;

    TFontRec FDefaultFont;  // heads the list of the fonts the parse interned
    std::string FText;
    int FTextLen = 0;
    TStyles FStyles;
    int FLastRun = -1;
    TLines FLines;
    int FLineCount = 0;
    std::vector<uint8_t> FCharWidths;
    int FTotalHeight = 0;
};

}  // namespace tavrolex
