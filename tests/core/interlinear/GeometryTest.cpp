// Hit testing, the rectangles of a run of units, and the selection.
#include <gtest/gtest.h>

#include <set>

#include "LayoutFixture.h"

namespace tavrolex::fixture {
namespace {

// Units 1 h1, 2 aaaa, 3 bb, 4 cccccc, 5 h2, 6 dd, 7 eeeeeee on three lines:
// "5 50 125 | 5 90 125 | 5" (box widths 10 40 20 | 60 10 20 | 70).
const ChapterText kSeven{"1: aaaa bb cccccc 2: dd eeeeeee", {}};

struct HitCase {
    int x, y, scroll;
    int result, part;
};

TEST(HitTest, PointsToUnits) {
    // All three rows, empty glosses and codes: the same boxes, 68 px lines; the lower rows begin
    // 23 px below a line's top.
    Laid laid({kSeven}, {.greekOnly = false, .clientHeight = 100});
    TGreekLayout& v = laid.view;
    ASSERT_EQ(DescribeLines(v), "5 50 125 | 5 90 125 | 5");
    ASSERT_EQ(v.FLineHeight, 68);
    const HitCase cases[] = {
        {50, 10, 0, 2, 1},    // on "aaaa", Greek row
        {90, 22, 0, 2, 1},    // its right edge
        {50, 23, 0, 2, 2},    // below the Greek row
        {49, 10, 0, -1, 0},   // in the gap before "aaaa": the box before it
        {3, 10, 0, 1, 0},     // left of the line's first box
        {200, 10, 0, -3, 0},  // right of the line's last box
        {10, 2, 0, 0, 0},     // above the first line
        {10, 65, 0, 4, 1},    // the hit test looks 3 px lower: line 2
        {10, 300, 0, -7, 0},  // below the last line: after the last unit
        {50, 10, 68, 4, 1},   // scrolled by a line
        {50, 25, 68, 4, 2},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " scrolled " << c.scroll);
        v.ScrollTo(c.scroll);
        ASSERT_EQ(v.ScrollPos, c.scroll);
        int part = -1;
        EXPECT_EQ(v.HitTest(c.x, c.y, part), c.result);
        EXPECT_EQ(part, c.part);
    }
}

struct RectCase {
    const char* name;
    int start, count;
    int clientHeight, scroll;
    std::vector<TRect> rects;
};

TEST(RangeRects, Shapes) {
    // Greek row only: 20 px lines; full-width rectangles end at 250 - 100 + 1.
    Laid laid({kSeven}, {});
    TGreekLayout& v = laid.view;
    const RectCase cases[] = {
        // From the middle of the gap before to the middle of the gap after; halves to the earlier box.
        {"one word", 2, 1, 100, 0, {{32, 0, 107, 20}}},
        // A run that starts a line starts at its first box's edge; the neighbour meets it at 32.
        {"line start", 1, 1, 100, 0, {{5, 0, 32, 20}}},
        {"line end", 3, 1, 100, 0, {{107, 0, 145, 20}}},
        {"two lines", 3, 2, 100, 0, {{107, 0, 151, 20}, {5, 20, 77, 40}}},
        {"three lines", 1, 7, 100, 0, {{5, 0, 151, 20}, {5, 20, 151, 40}, {5, 40, 75, 60}}},
        // Scrolled by 25 in a 30 px client: the first line is gone, the others are clipped.
        {"clipped", 1, 7, 30, 25, {{5, 0, 151, 15}, {5, 15, 75, 30}}},
        {"below the client", 4, 4, 30, 0, {{5, 20, 151, 30}}},
        {"past the end", 7, 5, 100, 0, {{5, 40, 75, 60}}},
        {"nothing", 3, 0, 100, 0, {}},
        {"start 0", 0, 3, 100, 0, {}},
        {"start beyond", 8, 1, 100, 0, {}},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        v.ClientHeight = c.clientHeight;
        v.ScrollTo(c.scroll);
        ASSERT_EQ(v.ScrollPos, c.scroll);
        TRect rects[3];
        const int n = v.RangeRects(c.start, c.count, rects);
        EXPECT_EQ(std::vector<TRect>(rects, rects + n), c.rects);
    }
}

TEST(RangeRects, MiddleRectangleOnlyWithLinesBetween) {
    Laid laid({{"1: aa 2: bb 3: cc 4: dd", {}}}, {.linesBreak = true});
    TRect rects[3];
    ASSERT_EQ(laid.view.RangeRects(2, 6, rects), 3);  // lines 1 to 4
    EXPECT_EQ(rects[1], (TRect{5, 20, 151, 60}));
    ASSERT_EQ(laid.view.RangeRects(2, 3, rects), 2);  // lines 1 and 2
}

// The units a run covers.
std::set<int> Units(int start, int count) {
    std::set<int> s;
    for (int i = start; i < start + count; ++i) s.insert(i);
    return s;
}

void Invert(std::set<int>& shown, const TRun& run) {
    for (int i = run.Start; i < run.Start + run.Count; ++i)
        if (!shown.erase(i)) shown.insert(i);
}

TEST(Selection, InvertingTheChangedRunsGivesTheNewSelection) {
    Laid laid({kSeven}, {});
    TGreekLayout& v = laid.view;
    struct Drag {
        int anchor;
        std::vector<int> moves;
    } const drags[] = {{4, {4, 6, 7, 2, 1, 4, 5}}, {1, {3, 1, 7}}, {7, {1, 7, 6}}};
    for (const Drag& d : drags) {
        v.FSelAnchor = d.anchor;
        v.BeginSelection();
        std::set<int> shown;
        for (int r : d.moves) {
            SCOPED_TRACE(testing::Message() << "anchor " << d.anchor << " to " << r);
            for (const TRun& run : v.ExtendSelection(r)) Invert(shown, run);
            EXPECT_EQ(v.FSelStart, std::min(d.anchor, r));
            EXPECT_EQ(v.FSelCount, std::abs(d.anchor - r) + 1);
            EXPECT_EQ(shown, Units(v.FSelStart, v.FSelCount));
        }
    }
}

TEST(Selection, DragTargets) {
    Laid laid({kSeven}, {.greekOnly = false, .clientHeight = 100});
    TGreekLayout& v = laid.view;
    EXPECT_EQ(v.SelectionUnit(50, -50), 2);   // above the view: the top line
    EXPECT_EQ(v.SelectionUnit(-10, -50), 1);
    EXPECT_EQ(v.SelectionUnit(49, 10), 1);    // a gap: the box before it
    EXPECT_EQ(v.SelectionUnit(200, 10), 3);
    EXPECT_EQ(v.SelectionUnit(500, 1000), 7); // below the last line: the last unit
    v.ScrollTo(68);
    EXPECT_EQ(v.SelectionUnit(10, -20), 4);   // scrolled: the top line shown, not the chapter's first

    Laid empty({{"1: aaaa bb", {}}}, {.avail = 15});  // line 1 empty
    EXPECT_EQ(empty.view.SelectionUnit(10, 5), 1);
}

TEST(Selection, SelectAllAndVerseOfUnit) {
    Laid laid({kSeven}, {});
    TGreekLayout& v = laid.view;
    v.SelectAll();
    EXPECT_EQ(v.FSelStart, 1);
    EXPECT_EQ(v.FSelCount, 7);
    EXPECT_EQ(v.VerseOfUnit(v.FChain[1].Unit), 1);
    EXPECT_EQ(v.VerseOfUnit(v.FChain[4].Unit), 2);  // a header is its own verse
    EXPECT_EQ(v.VerseOfUnit(v.FChain[6].Unit), 2);
    TTextUnit elsewhere{};
    EXPECT_EQ(v.VerseOfUnit(&elsewhere), -1);
}

}  // namespace
}  // namespace tavrolex::fixture
