// The reading position across re-layouts, the marked verse and opening chapters.
#include <gtest/gtest.h>

#include <functional>

#include "LayoutFixture.h"

namespace tavrolex::fixture {
namespace {

// Twenty verses of five 80 px words: each verse is longer than any Greek column used below, so no
// line holds two verse headers.
ChapterText LongChapter() {
    // Each "v:" token ends in a colon, so the test module makes it a verse header; the words carry
    // no gloss or code.
    std::string units;
    for (int v = 1; v <= 20; ++v) units += std::to_string(v) + ": wwwwwwww wwwwwwww wwwwwwww wwwwwwww wwwwwwww ";
    return {units, {}};
}

// ASSERT_GE leaves this helper when the verse has no line, so the scroll check never uses a
// missing line; the view's top must sit exactly on that line's first pixel.
void ExpectVerseAtTop(const TGreekLayout& v, int verse) {
    const int line = LineOfVerse(v, verse);
    ASSERT_GE(line, 0);
    EXPECT_EQ(v.ScrollPos, line * v.FLineHeight) << DescribeLines(v);
    EXPECT_EQ(v.TopVerse(), verse);
}

TEST(ReadingPosition, KeptAcrossEveryRelayout) {
    LayoutOptions o;
    o.greekOnly = false;
    o.avail = 300;
    o.clientHeight = 150;
    // The third argument is the verse the view opens at, as the check just below shows for verse
    // 9.
    Laid laid({LongChapter()}, o, 9);
    TGreekLayout& v = laid.view;
    ExpectVerseAtTop(v, 9);
    // Each change returns whether a setting really changed; Resize reports nothing, so its lambda
    // returns true itself.
    struct Step {
        const char* name;
        std::function<bool(TGreekLayout&)> change;
    } const steps[] = {
        {"gloss row off", [](TGreekLayout& l) { return l.SetShowTranslation(false); }},
        {"Strong's numbers on", [](TGreekLayout& l) { return l.SetStrongNumbers(true); }},
        {"verses on separate lines", [](TGreekLayout& l) { return l.SetLinesBreak(true); }},
        {"gloss row on", [](TGreekLayout& l) { return l.SetShowTranslation(true); }},
        {"wider", [](TGreekLayout& l) { l.Resize(500, 150); return true; }},
        {"wider margin", [](TGreekLayout& l) { return l.SetRightMargin(150); }},
        {"codes off", [](TGreekLayout& l) { return l.SetTense(false); }},
        {"second spare switch off", [](TGreekLayout& l) { return l.SetSpareSwitch2(false); }},
        {"verses run on", [](TGreekLayout& l) { return l.SetLinesBreak(false); }},
    };
    // The steps run in order on one view, each starting from the layout the previous step left, so
    // every step must find its setting at another value to return true.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(s.change(v));
        ExpectVerseAtTop(v, 9);
    }
}

TEST(ReadingPosition, VerseEndingItsLineDoesNotDriftToTheNext) {
    // Each verse fills exactly one line, so the box after the top line is the next verse's header.
    // The position must stay on verse 2 however often the layout changes.
    LayoutOptions o;
    o.greekOnly = false;
    o.linesBreak = true;
    o.clientHeight = 20;
    Laid laid({{"1: aa bb 2: cc dd 3: ee ff 4: gg hh", {}}}, o, 2);
    TGreekLayout& v = laid.view;
    // Four lines of three boxes each, the header and its two words, so every verse ends its own
    // line.
    ASSERT_EQ(DescribeLines(v), "5 25 55 | 5 25 55 | 5 25 55 | 5 25 55");
    // i runs 0 to 3, so the gloss row goes off, on, off, on, and the top verse is checked after
    // each toggle.
    for (int i = 0; i < 4; ++i) {
        v.SetShowTranslation(i % 2 == 1);
        ExpectVerseAtTop(v, 2);
    }
}

// A one-pixel client lets the last line scroll to the top: verse 3 starts the third line, so
// ScrollPos is two line heights. A view with no chapter reports verse 1.
TEST(ReadingPosition, TopVerseOnTheLastLineAndWithoutLines) {
    LayoutOptions o;
    o.clientHeight = 1;
    o.linesBreak = true;
    Laid laid({{"1: aa 2: bb 3: cc", {}}}, o, 3);
    EXPECT_EQ(laid.view.ScrollPos, 2 * laid.view.FLineHeight);
    EXPECT_EQ(laid.view.TopVerse(), 3);
    TGreekLayout empty;
    EXPECT_EQ(empty.TopVerse(), 1);
}

TEST(ReadingPosition, ScrollToVerse) {
    LayoutOptions o;
    o.clientHeight = 10;
    o.linesBreak = true;
    // The header "2:" appears twice, so verse 2 has headers on the lines at 20 and 40 px.
    Laid laid({{"1: aa 2: bb 2: cc 3: dd", {}}}, o);
    TGreekLayout& v = laid.view;  // Greek row only: 20 px lines
    v.ScrollToVerse(2);
    EXPECT_EQ(v.ScrollPos, 40);  // the last line holding the header wins
    v.ScrollToVerse(7);
    EXPECT_EQ(v.ScrollPos, 0);   // no such verse: the top
    v.ScrollToVerse(3);
    EXPECT_EQ(v.ScrollPos, 60);
    v.ScrollTo(100000);          // clamped to the content height less the client height
    EXPECT_EQ(v.ScrollPos, v.ScrollRange - 10);
    v.FontsChanged(laid.fonts.Figures());  // back to the top
    EXPECT_EQ(v.ScrollPos, 0);
}

// Four 20 px lines plus 6 px give a range of 86; verse 4 starts at 60, past the last top position
// 86 - 50 = 36, so the view stops at 36.
TEST(ReadingPosition, GoToVerseNearTheEndIsClamped) {
    LayoutOptions o;
    o.clientHeight = 50;
    o.linesBreak = true;
    Laid laid({{"1: aa 2: bb 3: cc 4: dd", {}}}, o, 4);
    EXPECT_EQ(laid.view.ScrollRange, 4 * 20 + 6);
    EXPECT_EQ(laid.view.ScrollPos, 4 * 20 + 6 - 50);
}

// verse is the number marked, start and count the expected first unit and unit count, and bounds
// whether MarkedVerseBounds finds a rectangle.
struct MarkCase {
    int verse;
    int start, count;
    bool bounds;
};

TEST(MarkedVerse, RangeIsTheHeaderAndItsWords) {
    Laid laid({{"1: aa bb 2: cc 3: 4: dd", {}}}, {});
    TGreekLayout& v = laid.view;
    // Units count from 1: "1:" is 1, aa 2, bb 3, "2:" 4, cc 5, "3:" 6, "4:" 7, dd 8. Verse 3 has
    // only its header, so its count is 1.
    const MarkCase cases[] = {{1, 1, 3, true}, {2, 4, 2, true}, {3, 6, 1, true}, {4, 7, 2, true},
                              {9, 0, 1, false}, {0, 0, 1, false}};
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.verse);
        v.MarkVerse(c.verse);
        EXPECT_EQ(v.FMarkedVerse, c.verse);
        // FMarkedVerse keeps even a missing number; a missing verse such as 9 gives start 0 and
        // count 1.
        if (c.verse > 0) {
            EXPECT_EQ(v.FMarkedStart, c.start);
            EXPECT_EQ(v.FMarkedCount, c.count);
        }
        TRect r;
        EXPECT_EQ(v.MarkedVerseBounds(r), c.bounds);
    }
}

TEST(MarkedVerse, SameNumberInAnotherChapterIsRecomputed) {
    Laid laid({{"1: aa 2: bb", {}}, {"1: aa bb cc 2: dd ee", {}}}, {}, 2);
    TGreekLayout& v = laid.view;
    EXPECT_EQ(v.FMarkedStart, 3);
    EXPECT_EQ(v.FMarkedCount, 2);
    // Book 1, chapter 2, verse 2: the number stays 2, but verse 1 there has three words, so the
    // range moves to start 5.
    v.GoToVerse({1, 2, 2});
    EXPECT_EQ(v.FMarkedStart, 5);
    EXPECT_EQ(v.FMarkedCount, 3);
}

TEST(MarkedVerse, BoundsSpanTheVersesLines) {
    LayoutOptions o;  // "5 50 125 | 5 90 125 | 5", 20 px lines, full-width rectangles end at 151
    Laid laid({{"1: aaaa bb cccccc 2: dd eeeeeee", {}}}, o, 1);
    TRect r;
    ASSERT_TRUE(laid.view.MarkedVerseBounds(r));
    // The rectangle starts at the first box's x of 5 and covers two 20 px lines from the top.
    EXPECT_EQ(r, (TRect{5, 0, 151, 40}));
}

TEST(GoToVerse, BookOutsideTheModuleShowsNothing) {
    Laid laid({{"1: aa bb 2: cc", {"one", "two"}}}, {});
    TGreekLayout& v = laid.view;
    v.SelectAll();
    v.GoToVerse({2, 1, 1});
    EXPECT_EQ(v.FChapter, nullptr);
    EXPECT_EQ(v.FLineCount, 0);
    EXPECT_EQ(v.FUnitCount, 0);
    EXPECT_TRUE(v.FChain.empty());
    EXPECT_TRUE(v.FParallel.empty());
    EXPECT_EQ(v.FSelCount, 0);
    int part;
    // With no chapter, hit tests, selection lookup and range rectangles return 0, yet CurrentBook
    // keeps the book asked for.
    EXPECT_EQ(v.HitTest(30, 10, part), 0);
    EXPECT_EQ(v.SelectionUnit(30, 10), 0);
    TRect rects[3];
    EXPECT_EQ(v.RangeRects(1, 3, rects), 0);
    TRect bounds;
    EXPECT_FALSE(v.MarkedVerseBounds(bounds));
    EXPECT_EQ(v.TopVerse(), 1);
    EXPECT_EQ(v.CurrentBook, 2);
}

TEST(GoToVerse, ChapterOutsideTheBookIsClampedToItsRange) {
    Laid laid({{"1: aa", {"one"}}, {"1: bb cc", {"two"}}}, {});
    struct Case {
        int asked, shown, units;
    } const cases[] = {{7, 2, 3}, {0, 1, 2}, {-3, 1, 2}, {2, 2, 3}};
    // Chapter 1 has 2 units and chapter 2 has 3; asking for 7 clamps to 2, while 0 and -3 clamp to
    // 1.
    for (const Case& c : cases) {
        laid.view.GoToVerse({1, c.asked, 1});
        EXPECT_EQ(laid.view.CurrentChapter, c.shown) << c.asked;
        EXPECT_EQ(laid.view.FUnitCount, c.units) << c.asked;
        EXPECT_EQ(laid.view.FMarkedVerse, 1);
        // The Synodal column shows the same chapter.
        ASSERT_EQ(laid.view.FParallel.size(), 1u);
        EXPECT_EQ(laid.view.FParallel[0].Text, c.shown == 1 ? "1 one" : "1 two") << c.asked;
    }
}

TEST(Options, TextAlignAndFlags) {
    Laid laid({{"1: aa/abcdefgh", {}}}, {.greekOnly = false});
    TGreekLayout& v = laid.view;
    const TWordBox& box = v.FChain[1];  // X 25, width 48 (the gloss), Greek 20
    ASSERT_EQ(box.X, 25);
    ASSERT_EQ(box.Width, 48);
    struct Case {
        TAlignment align;
        int greekX;
    } const cases[] = {{taRightJustify, 53}, {taLeftJustify, 25}, {taCenter, 39}};
    // Right justify puts the Greek at 25 + 48 - 20 = 53, centre at 25 + (48 - 20) / 2 = 39.
    for (const Case& c : cases) {
        v.SetTextAlign(c.align);
        EXPECT_EQ(v.TextAlign(), c.align);
        EXPECT_EQ(v.TextX(box, box.GreekWidth), c.greekX);
        // At y 2 the Greek spans its left x to 20 px past it, both ends included.
        EXPECT_TRUE(v.OnGreekText(2, c.greekX));
        EXPECT_TRUE(v.OnGreekText(2, c.greekX + 20));
        EXPECT_FALSE(v.OnGreekText(2, c.greekX + 21));
    }
    EXPECT_FALSE(v.SetTextAlign(taCenter));  // no change
    v.SetShowTranslation(false);
    v.SetTense(false);
    EXPECT_FALSE(v.SetTextAlign(taLeftJustify));  // the Greek row alone fills every box
    v.FAlignDivisor = 7;
    EXPECT_EQ(v.TextAlign(), taLeftJustify);

    // Switching the first off after the second reports a change yet leaves it on; repeating the
    // second off reports none.
    EXPECT_TRUE(v.SetSpareSwitch2(false));
    EXPECT_TRUE(v.SetSpareSwitch1(false));
    EXPECT_TRUE(v.SpareSwitch1);  // never both off
    EXPECT_FALSE(v.SpareSwitch2);
    EXPECT_FALSE(v.SetSpareSwitch2(false));
}

}  // namespace
}  // namespace tavrolex::fixture
