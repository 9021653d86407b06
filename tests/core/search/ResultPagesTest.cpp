/*
 * Checks the helpers that turn a search result into pages. SplitLines cuts the result text into
 * one string per page and JoinPages puts pages back together. MakePageView builds the shown page
 * with its bar of page links and the hints of its previous and next arrows. PageMenuItems lists
 * the other pages for the arrow menus. Results are counted 50 to a page, so the ranges in the bar
 * come from the result total.
 */
#include <gtest/gtest.h>

#include "search/ResultPages.h"

namespace tavrolex {
namespace {

// Each of "\r\n", "\r" and "\n" ends a line. A final terminator adds no empty line, but "\r\n\r\n"
// in the middle gives one.
TEST(SplitLines, AsAStringList) {
    struct Case { std::string text; std::vector<std::string> lines; } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n\r\nb\n", {"a", "", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
    // JoinPages ends every page with "\r\n", the last one included.
    EXPECT_EQ(JoinPages({"p0", "p1"}), "p0\r\np1\r\n");
}

TEST(PageView, OnePageHasNoBarAndNoMenus) {
    const auto view = MakePageView(0, {"page"}, {"A - B"}, 7);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Markup, "page");
    EXPECT_FALSE(view->PrevEnabled);
    EXPECT_FALSE(view->NextEnabled);
    EXPECT_EQ(view->PrevHint, "");
    EXPECT_EQ(view->NextHint, "");
    EXPECT_TRUE(PageMenuItems(0, 1, false, {"A - B"}, 7).empty());
    EXPECT_TRUE(PageMenuItems(0, 1, true, {"A - B"}, 7).empty());
}

// 120 results give page 0 for 1-50, page 1 for 51-100 and page 2 for 101-120. The current page's
// range is plain text, and the others are blue underlined links carrying "+1" and "+2".
TEST(PageView, ThreePagesOf120) {
    const std::vector<std::string> pages = {"p0", "p1", "p2"}, ranges = {"r0", "r1", "r2"};
    const auto first = MakePageView(0, pages, ranges, 120);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Markup,
              "p0<br>1-50 "
              "<a href=\"+1\"><font color=#0000FF><u>51-100</u></font></a> "
              "<a href=\"+2\"><font color=#0000FF><u>101-120</u></font></a> ");
    EXPECT_FALSE(first->PrevEnabled);
    EXPECT_TRUE(first->NextEnabled);
    EXPECT_EQ(first->NextHint, "r1");
    EXPECT_TRUE(PageMenuItems(0, 3, false, ranges, 120).empty());
    // Passing true lists the pages after the current one and false the pages before it. A caption
    // is the result numbers, a colon, four blanks and the page's range text, and Tag is the page
    // index.
    const auto later = PageMenuItems(0, 3, true, ranges, 120);
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[0].Caption, "51-100:    r1");
    EXPECT_EQ(later[1].Caption, "101-120:    r2");
    EXPECT_EQ(later[1].Tag, 2);

    const auto last = MakePageView(2, pages, ranges, 120);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->PrevHint, "r1");
    EXPECT_FALSE(last->NextEnabled);
    // Earlier pages are listed nearest first, so page 1 comes before page 0.
    const auto earlier = PageMenuItems(2, 3, false, ranges, 120);
    ASSERT_EQ(earlier.size(), 2u);
    EXPECT_EQ(earlier[0].Caption, "51-100:    r1");  // nearest first
    EXPECT_EQ(earlier[1].Tag, 0);
    EXPECT_TRUE(PageMenuItems(2, 3, true, ranges, 120).empty());
}

// An index before the first page or past the last, or a result with no pages at all, gives no
// view.
TEST(PageView, PagesOutsideTheResultShowNothing) {
    EXPECT_FALSE(MakePageView(-1, {"p0"}, {"r0"}, 1));
    EXPECT_FALSE(MakePageView(1, {"p0"}, {"r0"}, 1));
    EXPECT_FALSE(MakePageView(0, {}, {}, 0));
}

}  // namespace
}  // namespace tavrolex
