// Breaking a chapter into justified lines. Greek row only, every byte 10 px wide, so a box is
// 10 px per letter and the space is 10 px; a line's first box stands at x = 5.
#include <gtest/gtest.h>

#include "LayoutFixture.h"

namespace tavrolex::fixture {
namespace {

struct LineCase {
    const char* name;
    const char* units;
    int avail;
    bool linesBreak;
    const char* lines;  // box X positions, line by line
};

const LineCase kLineCases[] = {
    // Line 1 closes before "cccccc" with 50 px over: 25 px more in each gap, last box ends at
    // avail + 5 - space. The last line keeps single spaces.
    {"JustifiedLastLineNot", "1: aaaa bb cccccc 2: dd eeeeeee", 150, false, "5 50 125 | 5 90 125 | 5"},
    // 3 px over two gaps: shifts 1.5 and 3 round to 2 and 3; 1 px over: 0.5 rounds to 0.
    {"HalvesToEvenThree", "1: aaaa bbbb cc", 123, false, "5 27 78 | 5"},
    {"HalvesToEvenOne", "1: aaaa bbbb cc", 121, false, "5 25 76 | 5"},
    // Verse 2's number fits after "bb" but its word does not: both go down, the line is justified.
    {"VerseNumberMovesWithItsWord", "1: aaaa bb 2: cccccccc", 130, false, "5 40 105 | 5 25"},
    // Line 2 fills its width exactly: nothing to spread.
    {"SecondLineExactFit", "1: aaaa bb cccccc 2: dd eeeeeee", 120, false, "5 35 95 | 5 75 95 | 5"},
    // Each verse on its own line; a line ended that way keeps single spaces.
    {"LinesBreak", "1: aaaa bb cccccc 2: dd eeeeeee", 150, true, "5 50 125 | 5 | 5 25 55"},
    {"LinesBreakNoEmptyFirstLine", "1: aa 2: bb", 150, true, "5 25 | 5 25"},
    // The chapter's first box does not fit at all: line 1 stays empty.
    {"OverWideFirstBox", "1: aaaa bb", 15, false, "- | 5 | 5 | 5"},
    // An over-wide box stands alone and overflows; its lone line gets no extra space.
    {"OverWideBoxAlone", "1: aa bbbbbbbbbbbbbbbb cc", 100, false, "5 75 | 5 | 5"},
    // A verse header that ends the chapter has no next box: it fits when it fits itself plus a space.
    {"HeaderEndsChapterFits", "1: aa 2:", 100, false, "5 25 55"},
    {"HeaderEndsChapterWraps", "1: aa 2:", 75, false, "5 50 | 5"},
};

class LineBreaking : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineBreaking, BoxPositions) {
    const LineCase& c = GetParam();
    LayoutOptions o;
    o.avail = c.avail;
    o.linesBreak = c.linesBreak;
    Laid laid({{c.units, {}}}, o);
    EXPECT_EQ(DescribeLines(laid.view), c.lines);
    // Lines cover the chain in order.
    int next = 0;
    for (const TLineSpan& s : laid.view.FLines) {
        EXPECT_EQ(s.First, next);
        next = s.First + s.Count;
    }
    EXPECT_EQ(next, laid.view.FUnitCount);
}

INSTANTIATE_TEST_SUITE_P(Table, LineBreaking, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineBreaking, WidestRowSetsTheBoxAndRowsSetTheLineHeight) {
    // "aa" is 20 px of Greek; its gloss 8 x 6 = 48 px; its code 8 x 5 = 40 px, or 13 x 5 with the
    // Strong's number in front ("101. V-PAI-3S").
    struct Row {
        bool translation, strong, tense;
        int width;
        int lineHeight;  // Greek 20 + gloss 16 + code 12 + gap 20, by rows shown
    };
    const Row rows[] = {
        {false, false, false, 20, 20}, {true, false, false, 48, 56}, {false, false, true, 40, 52},
        {false, true, true, 65, 52},   {false, true, false, 20, 52}, {true, true, true, 65, 68},
    };
    Laid laid({{"1: aa/abcdefgh/V-PAI-3S", {}}}, {});
    TGreekLayout& v = laid.view;
    for (const Row& r : rows) {
        v.ShowTranslation = r.translation;
        v.StrongNumbers = r.strong;
        v.Tense = r.tense;
        v.BuildLines(false);
        SCOPED_TRACE(testing::Message() << r.translation << r.strong << r.tense);
        EXPECT_EQ(v.FChain[1].GreekWidth, 20);
        EXPECT_EQ(v.FChain[1].Width, r.width);
        EXPECT_EQ(v.FChain[0].Width, 10);  // the verse number "1"; headers have no code
        EXPECT_EQ(v.FLineHeight, r.lineHeight);
    }
}

TEST(LineBreaking, CodeRowText) {
    Laid laid({{"1: aa/x/V-PAI-3S", {}}}, {});
    TGreekLayout& v = laid.view;
    const PTextUnit header = v.FChain[0].Unit, word = v.FChain[1].Unit;
    struct Case {
        bool strong, tense;
        const char* text;
    } const cases[] = {{false, false, ""}, {true, false, "101"}, {false, true, "V-PAI-3S"}, {true, true, "101. V-PAI-3S"}};
    for (const Case& c : cases) {
        v.StrongNumbers = c.strong;
        v.Tense = c.tense;
        EXPECT_EQ(v.MnemText(word), c.text);
        EXPECT_EQ(v.MnemText(header), "");
    }
}

TEST(LineBreaking, LineHeightRoundsHalvesToEven) {
    Laid laid({{"1: aa", {}}}, {});
    laid.fonts.greekHeight = 22;
    TGreekLayout& v = laid.view;
    v.MeasureFonts(laid.fonts.Figures());
    struct Case {
        int interval, height;
    } const cases[] = {{100, 22}, {25, 6}, {75, 16}, {113, 25}, {0, 1}};
    for (const Case& c : cases) {
        v.Interval = c.interval;
        v.UpdateLineHeight();
        EXPECT_EQ(v.FLineHeight, c.height) << "interval " << c.interval;
    }
}

}  // namespace
}  // namespace tavrolex::fixture
