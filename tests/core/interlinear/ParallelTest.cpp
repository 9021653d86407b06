// The Synodal items: their texts, which verses count as without Greek words, and where they stand.
// The fake margin font is 7 px a character and 14 px a line; with a right margin of 100 the column
// is 76 px wide, 10 characters a line.
#include <gtest/gtest.h>

#include "LayoutFixture.h"

namespace tavrolex::fixture {
namespace {

struct Item {
    std::string text;
    bool empty;
    TRect rect;
};

std::vector<Item> Items(const TGreekLayout& v) {
    std::vector<Item> items;
    for (const TParallelItem& p : v.FParallel) items.push_back({p.Text, p.Empty, p.Rect});
    return items;
}

void ExpectItems(const TGreekLayout& v, const std::vector<Item>& expected) {
    const std::vector<Item> got = Items(v);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("item " + std::to_string(i + 1));
        EXPECT_EQ(got[i].text, expected[i].text);
        EXPECT_EQ(got[i].empty, expected[i].empty);
        if (expected[i].rect != TRect{}) {
            EXPECT_EQ(got[i].rect, expected[i].rect);
        }
    }
}

const ChapterText kFourVerses{"1: aa bb 2: 3: cc", {"one", "two", "three", "four five six"}};

TEST(Parallel, ItemsBesideOneLineFollowEachOther) {
    LayoutOptions o;
    o.avail = 1000;
    Laid laid({kFourVerses}, o);
    // Verse 2 has no Greek words; verse 4 exists only in the translation and wraps to two lines.
    ExpectItems(laid.view, {{"1 one", false, {1020, 4, 1096, 20}},
                            {"2 two", true, {1020, 24, 1096, 40}},
                            {"3 three", false, {1020, 44, 1096, 60}},
                            {"4 four five six", true, {1020, 64, 1096, 94}}});
    EXPECT_EQ(laid.view.FLineCount, 1);
    EXPECT_EQ(laid.view.ScrollRange, 94 + 6);  // the items reach further than the one line
}

TEST(Parallel, ItemsStartLevelWithTheirLines) {
    LayoutOptions o;
    o.avail = 1000;
    o.greekOnly = false;  // line height 20 + 16 + 12 + 20 = 68
    o.linesBreak = true;
    Laid laid({kFourVerses}, o);
    ASSERT_EQ(laid.view.FLineHeight, 68);
    ASSERT_EQ(DescribeLines(laid.view), "5 25 55 | 5 | 5 25");
    // Extra verses go below the last item, placed from the last line.
    ExpectItems(laid.view, {{"1 one", false, {1020, 4, 1096, 20}},
                            {"2 two", true, {1020, 72, 1096, 88}},
                            {"3 three", false, {1020, 140, 1096, 156}},
                            {"4 four five six", true, {1020, 160, 1096, 190}}});
    EXPECT_EQ(laid.view.ScrollRange, 3 * 68 + 6);  // here the lines reach further
}

TEST(Parallel, MissingTranslation) {
    // A Greek verse without its translation gets an empty item; a verse beyond the Greek gets its
    // number and a blank even with no text.
    Laid fewer({{"1: aa 2: bb 3: cc", {"one"}}}, {});
    ExpectItems(fewer.view, {{"1 one", false, {}}, {"", false, {}}, {"", false, {}}});
    Laid more({{"1: aa", {"one", "", "", "four"}}}, {});
    ExpectItems(more.view, {{"1 one", false, {}}, {"2 ", true, {}}, {"3 ", true, {}}, {"4 four", true, {}}});
}

TEST(Parallel, NoSynodalModule) {
    TestModule module({{"1: aa 2: bb", {"one", "two"}}});
    FakeFonts fonts;
    TGreekLayout v;
    v.TextModule = &module.Text;
    v.MeasureFonts(fonts.Figures());
    v.ClientWidth = 500;
    v.GoToVerse({1, 1, 1});
    ExpectItems(v, {{"", false, {}}, {"", false, {}}});
    EXPECT_EQ(DescribeLines(v), "5 25 55 75");
}

TEST(Parallel, HeadersOutOfOrderStayWithinTheItems) {
    // Numbers that do not run 1, 2, 3 no longer match the items; filling and placing must still
    // stay inside them.
    Laid repeated({{"1: aa 1: bb 1: cc", {}}}, {});
    EXPECT_EQ(repeated.view.FParallel.size(), 3u);
    Laid late({{"5: aa 6: bb", {"a", "b", "c", "d", "e", "f"}}}, {});
    ExpectItems(late.view, {{"5 e", false, {}}, {"6 f", false, {}}, {"", true, {}}, {"", true, {}},
                            {"", true, {}}, {"", true, {}}});
    Laid zero({{"0: aa", {"a"}}}, {});
    EXPECT_EQ(zero.view.FParallel.size(), 1u);
}

TEST(Parallel, RelayoutMovesItemsWithoutRebuildingThem) {
    LayoutOptions o;
    o.avail = 1000;
    Laid laid({kFourVerses}, o);
    laid.view.SetLinesBreak(true);
    ExpectItems(laid.view, {{"1 one", false, {1020, 4, 1096, 20}},
                            {"2 two", true, {1020, 24, 1096, 40}},
                            {"3 three", false, {1020, 44, 1096, 60}},
                            {"4 four five six", true, {1020, 64, 1096, 94}}});
    laid.view.Resize(600, 400);  // Greek column 500; the items follow the right edge
    EXPECT_EQ(laid.view.FParallel[0].Rect, (TRect{520, 4, 596, 20}));
    EXPECT_EQ(laid.view.FParallel[1].Rect, (TRect{520, 24, 596, 40}));
}

}  // namespace
}  // namespace tavrolex::fixture
