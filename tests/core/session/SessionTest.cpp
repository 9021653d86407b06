// The session's keeping of a finished search: its pages, the chart's link closing the first page's
// header, and its page ranges.
#include <gtest/gtest.h>

#include "search/HitsByBook.h"
#include "session/Session.h"

namespace tavrolex {
namespace {

TEST(SessionTest, KeepsTheResultsPagesWithTheChartLinkAfterTheirHeader) {
    struct Case {
        const char* name;
        std::string text;
        size_t headerSize;
        bool hits;
        std::string firstPage;
    } cases[] = {
        {"header ending in a break", "head<br>one\r\ntwo", 8, true, "head" + ByBookLinkMarkup() + "<br>one"},
        {"header without a break", "head one\r\ntwo", 4, true, "head" + ByBookLinkMarkup() + " one"},
        {"no hits counted", "head<br>one\r\ntwo", 8, false, "head<br>one"},
        {"header longer than the page", "head\r\ntwo", 50, true, "head"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSession session(nullptr, {}, {});
        TSearchResult result;
        result.Count = 60;
        result.Text = c.text;
        result.Ranges = "A - B\r\nC - D";
        result.HeaderSize = c.headerSize;
        if (c.hits) result.Hits.Add(1, 1);
        session.KeepResult(result);
        ASSERT_EQ(session.ResultPages.size(), 2u);
        EXPECT_EQ(session.ResultPages[0], c.firstPage);
        EXPECT_EQ(session.ResultPages[1], "two");
        EXPECT_EQ(session.PageRanges, (std::vector<std::string>{"A - B", "C - D"}));
        EXPECT_EQ(session.SearchResult.Text, c.text);  // the result as the search made it
        EXPECT_NE(session.FoundWords, nullptr);
    }
}

}  // namespace
}  // namespace tavrolex
