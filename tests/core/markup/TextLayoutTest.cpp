/*
 * Tests laying out markup with fake fonts: Parse turns markup into text and style runs, then
 * Layout breaks that text into lines measured by the font source. Hit tests, word lookup,
 * selection rectangles, text ranges and painting through an ITextPainter are then answered from
 * those lines. Text positions in lines, hits and painting start at 1, and the line list ends with
 * a sentinel whose Start is one past the text. Runs are turned into font descriptions by
 * RunLogFont, and a hook may change each new description before the font is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeFonts.h"
#include "markup/TextLayout.h"
#include "text/ParseInteger.h"

namespace tavrolex {
namespace {

using TLineRec = TTextLayout::TLineRec;
using TRect = TTextLayout::TRect;

// With the fake fonts at 72 pixels per inch, the default size 10 gives characters 10 wide and lines
// 14 high (ascent 10); size="7" gives 20 points: characters 20 wide, lines 24 high.
struct Laid {
    // Parses with Verdana, the given default size and clBtnText, then lays out at wrapWidth with
    // the fake fonts.
    Laid(const std::string& markup, int wrapWidth, int defaultSize = 10) {
        Layout.Parse(markup, "Verdana", defaultSize, clBtnText);
        Layout.Layout(Fonts, wrapWidth, false, nullptr);
    }
    // Lines() holds one more entry than LineCount(), a sentinel, so only the real lines are
    // copied.
    std::vector<TLineRec> RealLines() const {
        const auto& lines = Layout.Lines();
        return {lines.begin(), lines.begin() + Layout.LineCount()};
    }
    TFakeFonts Fonts;
    TTextLayout Layout;
};

TEST(TextLayout, BreaksLines) {
    struct Case {
        const char* name;
        const char* markup;
        int wrap;
        std::vector<TLineRec> lines;
        int scrollRange;
    };
    // Each line is {start, run, height, ascent}. The scroll range is the sum of line heights plus
    // 10, so three 14-high lines give 52. Characters are 10 wide: at wrap 45, "aa bb" needs 50, so
    // the line breaks after the space and the next starts at position 4. At 50 it fits exactly. In
    // the line feed case, "aa bb" plus the zero-width CR and the 10-wide LF makes 60, which
    // exceeds 55.
    const Case cases[] = {
        {"empty text", "", 100, {{1, 0, 0, 0}}, 10},
        {"one line", "ab cd", 100, {{1, 0, 14, 10}}, 24},
        {"two breaks make an empty line between", "a<br><br>b", 100,
         {{1, 0, 14, 10}, {4, 0, 14, 10}, {6, 0, 14, 10}}, 52},
        {"a trailing CR LF opens no line", "a<br>", 100, {{1, 0, 14, 10}}, 24},
        {"a trailing paragraph opens no line", "ab cd<p>", 100, {{1, 0, 14, 10}}, 24},
        {"breaks after spaces, which stay above", "aa bb cc", 45,
         {{1, 0, 14, 10}, {4, 0, 14, 10}, {7, 0, 14, 10}}, 52},
        {"an exact fit does not break", "aa bb", 50, {{1, 0, 14, 10}}, 24},
        {"an over-wide first word overhangs", "aaaaaaa bb", 45, {{1, 0, 14, 10}, {9, 0, 14, 10}}, 38},
        {"an over-wide word breaks at the space after it", "aa bbbbbbb cc", 45,
         {{1, 0, 14, 10}, {4, 0, 14, 10}, {12, 0, 14, 10}}, 52},
        {"a line feed is as wide as a space", "aa bb<br>c", 55,
         {{1, 0, 14, 10}, {4, 0, 14, 10}, {8, 0, 14, 10}}, 52},
        {"the new line keeps the run of the space it broke after", "aa <b>bb</b>", 45,
         {{1, 0, 14, 10}, {4, 0, 14, 10}}, 38},
        {"a taller run raises its line", "a <font size=7>b</font> c", 1000, {{1, 0, 24, 20}}, 34},
        {"a new line takes the height of the font measured as it opens",
         "<font size=7>aaa </font>bb", 65, {{1, 0, 24, 20}, {5, 0, 14, 10}}, 48},
        {"break-only lines are as high as their font", "a<br><font size=7><br></font>b", 100,
         {{1, 0, 14, 10}, {4, 0, 24, 20}, {6, 1, 24, 20}}, 72},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Laid laid(c.markup, c.wrap);
        EXPECT_EQ(laid.RealLines(), c.lines);
        // The sentinel line past the last real one starts at TextLen() + 1.
        EXPECT_EQ(laid.Layout.Lines().back().Start, laid.Layout.TextLen() + 1);
        EXPECT_EQ(laid.Layout.ScrollRange(), c.scrollRange);
        // A scroll step is the height of the first line.
        EXPECT_EQ(laid.Layout.LineIncrement(), c.lines[0].Height);
    }
}

TEST(TextLayout, StoresTheLowByteOfWideCharactersButWrapsOnTheFullWidth) {
    TTextLayout layout;
    TFakeFonts fonts;
    fonts.Wide['W'] = 300;
    layout.Parse("W W", "Verdana", 10, clBtnText);
    layout.Layout(fonts, 400, false, nullptr);
    EXPECT_EQ(layout.CharWidths(), (std::vector<uint8_t>{44, 10, 44}));
    ASSERT_EQ(layout.LineCount(), 2);
    EXPECT_EQ(layout.Lines()[1].Start, 3);
}

TEST(TextLayout, CarriageReturnHasNoWidth) {
    Laid laid("a<br>b", 100);
    // After <br>, the CR is stored with width 0 and the LF as wide as any character.
    EXPECT_EQ(laid.Layout.CharWidths(), (std::vector<uint8_t>{10, 0, 10, 10}));
}

// Text: "ab " run 0, "cd" link run 1, " e" CR LF "fg" run 2. Line 0 is rows 5..19 and holds
// positions 1-9; line 1 is rows 19..33, positions 10-11. Character k of line 0 spans
// x = 5 + 10(k-1) .. 5 + 10k, its middle at 10k.
const char* const kTwoLines = "ab <a href=L>cd</a> e<br>fg";

TEST(TextLayout, HitTest) {
    struct Case {
        const char* name;
        int x, y, scroll;
        int caret, run;
    };
    const Case cases[] = {
        {"left margin", 0, 10, 0, 0, 0},
        {"on the middle of a character: before it", 10, 10, 0, 0, 0},
        {"right of the middle: after it", 11, 10, 0, 1, 0},
        {"left half of a space", 28, 10, 0, 2, 0},
        {"right half of a space", 32, 10, 0, 3, 0},
        {"first character of a run takes that run", 40, 10, 0, 3, 1},
        {"right of a line: after its line feed", 500, 10, 0, 9, 2},
        {"above the text: the first line", 12, -100, 0, 1, 0},
        {"the boundary row belongs to the upper line", 500, 19, 0, 9, 2},
        {"the row below it to the lower line", 0, 20, 0, 9, 2},
        {"below the last line: the end of the text", 0, 34, 0, 11, 2},
        {"scrolled by a line", 16, 10, 14, 10, 2},
    };
    Laid laid(kTwoLines, 1000);
    ASSERT_EQ(laid.Layout.LineCount(), 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set to a value HitTest never returns, so the check proves the run was written.
        int run = -2;
        EXPECT_EQ(laid.Layout.HitTest(c.x, c.y, c.scroll, run), c.caret);
        EXPECT_EQ(run, c.run);
    }
}

TEST(TextLayout, HitTestFindsTheRunOfALineThatBrokeAfterTheRunBefore) {
    Laid laid("aa <b>bb</b>", 45);
    ASSERT_EQ(laid.Layout.Lines()[1].Run, 0);
    int run = -2;
    EXPECT_EQ(laid.Layout.HitTest(12, 25, 0, run), 4);
    EXPECT_EQ(run, 1);
}

TEST(TextLayout, HitTestOnEmptyOrUnlaidText) {
    TTextLayout layout;
    int run = 0;
    // With nothing parsed, the caret is 0 and the run is -1.
    EXPECT_EQ(layout.HitTest(10, 10, 0, run), 0);
    EXPECT_EQ(run, -1);
    layout.Parse("<a href=x>link</a>", "Verdana", 10, 0);  // not laid out yet
    // Parsed but not laid out, the hit falls at the end of the text, 4, in run 0.
    EXPECT_EQ(layout.HitTest(10, 10, 0, run), 4);
    EXPECT_EQ(run, 0);
    Laid empty("", 100);
    EXPECT_EQ(empty.Layout.HitTest(10, 0, 0, run), 0);
    EXPECT_EQ(run, -1);
    EXPECT_FALSE(empty.Layout.IsLink(0));
}

TEST(TextLayout, WordAtCaret) {
    struct Case {
        const char* markup;
        int caret;
        const char* word;
    };
    // "one two" CR LF "three": the space is position 4, CR LF 8 and 9.
    const Case cases[] = {
        {"one two<br>three", 0, "one"},  {"one two<br>three", 2, "one"},
        {"one two<br>three", 3, "one"},  {"one two<br>three", 4, "two"},
        {"one two<br>three", 7, "two"},  {"one two<br>three", 9, ""},
        {"one two<br>three", 14, "three"}, {" lead", 0, "lead"},
        {"end ", 4, ""},                 {"a  b", 2, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.markup) + " @" + std::to_string(c.caret));
        TTextLayout layout;
        layout.Parse(c.markup, "Verdana", 10, 0);
        EXPECT_EQ(layout.WordAt(c.caret), c.word);
    }
}

TEST(TextLayout, DoubleClickWordThroughHitTest) {
    struct Case {
        const char* name;
        int x, y;
        const char* word;
    };
    // HitTest's caret feeds WordAt: beyond the line's end the caret is 9, after the line feed, so
    // no word is found; below the text it is 11, the end, inside "fg".
    const Case cases[] = {
        {"on a word", 12, 10, "ab"},
        {"left half of a space: the word before", 28, 10, "ab"},
        {"right half of a space: the word after", 32, 10, "cd"},
        {"beyond the end of a line: nothing", 500, 10, ""},
        {"below the text: the last word", 0, 200, "fg"},
    };
    Laid laid(kTwoLines, 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int run;
        EXPECT_EQ(laid.Layout.WordAt(laid.Layout.HitTest(c.x, c.y, 0, run)), c.word);
    }
}

TEST(TextLayout, SelectionRectangles) {
    struct Case {
        const char* name;
        const char* markup;
        int start, count, scroll;
        std::vector<TRect> rects;
    };
    // Rectangles are {left, top, right, bottom}. A selection that runs past a line's end reaches
    // the given width plus 5 (1005). A range ending just at a line's start adds no rectangle for
    // that line. Start 10 with count 50 keeps only 'g', x 15..25.
    const Case cases[] = {
        {"nothing selected", kTwoLines, 0, 0, 0, {}},
        {"within a line", kTwoLines, 0, 2, 0, {{5, 5, 25, 19}}},
        {"scrolled", kTwoLines, 0, 2, 5, {{5, 0, 25, 14}}},
        {"up to a line's start shows nothing on that line", kTwoLines, 3, 6, 0,
         {{35, 5, 1005, 19}}},
        {"over two lines", kTwoLines, 3, 8, 0, {{35, 5, 1005, 19}, {5, 19, 25, 33}}},
        {"over three lines fills the middle one", "a<br>b<br>c", 0, 7, 0,
         {{5, 5, 1005, 19}, {5, 19, 1005, 33}, {5, 33, 15, 47}}},
        {"a count past the end is cut", kTwoLines, 10, 50, 0, {{15, 19, 25, 33}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Laid laid(c.markup, 1000);
        EXPECT_EQ(laid.Layout.RangeRects(c.start, c.count, c.scroll, 1000), c.rects);
    }
}

TEST(TextLayout, TextRangeIsThePlainTextWithLineBreaks) {
    Laid laid(kTwoLines, 1000);
    // Start is 0-based and the count is cut at the end of the text, so TextRange(10, 5) gives only
    // "g".
    EXPECT_EQ(laid.Layout.TextRange(0, laid.Layout.TextLen()), "ab cd e\r\nfg");
    EXPECT_EQ(laid.Layout.TextRange(3, 2), "cd");
    EXPECT_EQ(laid.Layout.TextRange(0, 0), "");
    EXPECT_EQ(laid.Layout.TextRange(10, 5), "g");
}

// Records each painter call as a string, so a whole paint can be compared to the expected
// sequence.
struct Recorder : ITextPainter {
    explicit Recorder(const TTextLayout& layout) : Layout(layout) {}
    void SelectRun(int Run) override { Ops.push_back("run " + std::to_string(Run)); }
    void MoveTo(int X, int Baseline) override {
        Ops.push_back("move " + std::to_string(X) + "," + std::to_string(Baseline));
    }
    // From is a 1-based position, hence the -1 for substr.
    void Output(int From, int Count) override { Ops.push_back("out " + Layout.Text().substr(From - 1, Count)); }
    const TTextLayout& Layout;
    std::vector<std::string> Ops;
};

TEST(TextLayout, PaintsTheLinesThatMeetTheRowsRunByRun) {
    // Lines "ab " | "cd " | "ef gh" with "cd ef" bold: baselines at 15, 29, 43.
    struct Case {
        const char* name;
        const char* markup;
        int top, bottom, scroll;
        std::vector<std::string> ops;
    };
    const char* const kRuns = "ab <b>cd ef</b> gh";
    const Case cases[] = {
        {"all", kRuns, 0, 100, 0,
         {"move 5,15", "run 0", "out ab ", "run 1", "move 5,29", "out cd ", "move 5,43", "out ef",
          "run 2", "out  gh"}},
        {"up to the line that passes the bottom", kRuns, 0, 10, 0,
         {"move 5,15", "run 0", "out ab ", "run 1", "move 5,29", "out cd "}},
        {"from the first line that reaches the top", kRuns, 20, 100, 0,
         {"move 5,29", "run 0", "run 1", "out cd ", "move 5,43", "out ef", "run 2", "out  gh"}},
        {"scrolled", kRuns, 0, 100, 33, {"move 5,10", "run 1", "out ef", "run 2", "out  gh"}},
        {"below the text", kRuns, 200, 300, 0, {}},
        {"line ends are not drawn", "a<br>b", 0, 100, 0, {"move 5,15", "run 0", "out a", "move 5,29", "out b"}},
        {"empty text", "", 0, 100, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Laid laid(c.markup, 55);
        Recorder recorder(laid.Layout);
        laid.Layout.Paint(c.scroll, c.top, c.bottom, recorder);
        EXPECT_EQ(recorder.Ops, c.ops);
    }
}

TEST(TextLayout, RunFontDescription) {
    struct Case {
        const char* name;
        int size, ppi;
        uint8_t flags;
        bool highlight;
        LogFont font;
        TColor color;
    };
    // Flag bits are shifted by their enum positions, as Flags.Bits stores them.
    constexpr uint8_t B = 1 << tfBold, I = 1 << tfItalic, U = 1 << tfUnderline, L = 1 << tfLink;
    // Height is minus size * ppi / 72, rounded: 10 at 96 gives -13.3, so -13, and 11 gives -14.7,
    // so -15. At 72 ppi the height equals the size. Bold gives weight 700. Highlighting underlines
    // and colours links blue, and leaves other text alone.
    const Case cases[] = {
        {"plain, size rounded at 96 ppi", 10, 96, 0, false, {-13, 400, false, false, 1, 0, "Verdana"}, clGreen},
        {"rounds up", 11, 96, 0, false, {-15, 400, false, false, 1, 0, "Verdana"}, clGreen},
        {"bold italic underline", 9, 96, B | I | U, false, {-12, 700, true, true, 1, 0, "Verdana"}, clGreen},
        {"a link as written", 10, 72, L, false, {-10, 400, false, false, 1, 0, "Verdana"}, clGreen},
        {"a highlighted link", 10, 72, L, true, {-10, 400, false, true, 1, 0, "Verdana"}, clBlue},
        {"highlighting leaves other text", 10, 72, 0, true, {-10, 400, false, false, 1, 0, "Verdana"}, clGreen},
        {"size 0: the system's height", 0, 96, 0, false, {0, 400, false, false, 1, 0, "Verdana"}, clGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFontRec rec{"Verdana", c.size, clGreen, nullptr};
        TTextStyle style;
        style.Font = &rec;
        style.Flags.Bits = c.flags;
        EXPECT_EQ(RunLogFont(style, c.highlight, c.ppi), c.font);
        EXPECT_EQ(RunTextColor(style, c.highlight), c.color);
    }
    TFontRec longName{std::string(40, 'F'), 10, 0, nullptr};
    TTextStyle style;
    style.Font = &longName;
    // The face name is cut to 31 characters.
    EXPECT_EQ(RunLogFont(style, false, 96).FaceName, std::string(31, 'F'));
}

TEST(TextLayout, FontHookSeesEachNewFontAndItsChangeIsWhatIsMade) {
    TFakeFonts fonts;
    TTextLayout layout;
    // Runs: Nelko "a", Nelko "b" (the same description), bold "c".
    layout.Parse("<font face=Nelko>a<u></u>b</font><b>c</b>", "Verdana", 10, 0);
    ASSERT_EQ(layout.LastRun(), 2);

    std::vector<LogFont> seen;
    // The hook runs only when a run's description differs from the last one, so Nelko "b" repeats
    // "a" and is not seen.
    layout.Layout(fonts, 1000, false, [&](LogFont& f) { seen.push_back(f); });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].FaceName, "Nelko");
    EXPECT_EQ(seen[1].Weight, kFontWeightBold);

    // A hook that changes a field makes the next run with the same description differ from what
    // was remembered, so that run gets its own font.
    seen.clear();
    fonts.Asked.clear();
    // The remembered description is the changed one, so "b" no longer matches it and gets its own
    // call; seen[1].Quality is 0 because each call sees the description before the change. Asked
    // lists the fonts made, with the changed quality.
    layout.Layout(fonts, 1000, false, [&](LogFont& f) {
        seen.push_back(f);
        if (f.FaceName == "Nelko") f.Quality = kClearTypeQuality;
    });
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].Quality, 0);
    ASSERT_EQ(fonts.Asked.size(), 3u);
    EXPECT_EQ(fonts.Asked[0].Quality, kClearTypeQuality);
    EXPECT_EQ(fonts.Asked[1].Quality, kClearTypeQuality);
}

TEST(TextLayout, EachPassMakesItsFirstFontEvenOfDefaultHeight) {
    TFontRec rec{"Verdana", 0, 0, nullptr};
    TTextStyle style;
    style.Font = &rec;
    for (int pass = 0; pass < 2; ++pass) {
        // A fresh selector per pass must report its first style as new, even at height 0, and
        // report the same style again as unchanged.
        TRunFontSelector selector(96, false, nullptr);
        EXPECT_TRUE(selector.Select(style));
        EXPECT_EQ(selector.Current().Height, 0);
        EXPECT_FALSE(selector.Select(style));
    }
}

TEST(TextLayout, DefaultSizeScalesTheLayout) {
    Laid laid("a<font size=7>b</font>", 1000, 20);  // 20 and 40 points
    EXPECT_EQ(laid.RealLines(), (std::vector<TLineRec>{{1, 0, 44, 40}}));
    EXPECT_EQ(laid.Layout.CharWidths(), (std::vector<uint8_t>{20, 40}));
}

TEST(TextLayout, AFailedParseLeavesNothing) {
    Laid laid("abc", 100);
    // A size that is not a number makes Parse throw EConvertError, and the previous text, runs and
    // lines are all cleared.
    EXPECT_THROW(laid.Layout.Parse("x<font size=big>y", "Verdana", 10, 0), EConvertError);
    EXPECT_EQ(laid.Layout.TextLen(), 0);
    EXPECT_EQ(laid.Layout.LastRun(), -1);
    EXPECT_EQ(laid.Layout.LineCount(), 0);
    int run = 0;
    EXPECT_EQ(laid.Layout.HitTest(10, 10, 0, run), 0);
    EXPECT_EQ(run, -1);
    EXPECT_TRUE(laid.Layout.RangeRects(0, 3, 0, 100).empty());
}

}  // namespace
}  // namespace tavrolex
