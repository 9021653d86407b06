/*
 * Tests TSearchStats: words are added one at a time, and Format returns the total, a summary
 * ranked by count and, once four distinct words are present, a full list, with the summary cut to
 * three indented lines and a link. Line builds one expected entry, numbered, with its count inside
 * the highlight tag. SetUp rebuilds that tag before each test so it matches what Format writes.
 */
#include <gtest/gtest.h>

#include "RussianText.h"
#include "search/SearchColors.h"
#include "search/SearchStats.h"

namespace tavrolex {
namespace {

class SearchStatsTest : public ::testing::Test {
protected:
    void SetUp() override { RebuildHighlightTag(); }
    static std::string Line(int i, const std::string& word, int count) {
        return std::to_string(i) + ". " + word + " - <font color=\"FF0000\">" + std::to_string(count) + "</font><br>";
    }
};

TEST_F(SearchStatsTest, ThreeWordsStayInTheSummary) {
    TSearchStats stats(false);
    // Б folds into б, the spelling seen first, so б counts 3 from five adds and Sum is 5.
    for (const char* w : {"б", "а", "Б", "в", "б"}) stats.Add(R(w));
    const auto f = stats.Format(false);
    EXPECT_EQ(f.Sum, 5);
    EXPECT_EQ(f.FullStats, "");
    // Case merges under the first spelling; equal counts keep alphabetical order.
    EXPECT_EQ(f.Summary, Line(1, R("б"), 3) + Line(2, R("а"), 1) + Line(3, R("в"), 1));
}

TEST_F(SearchStatsTest, FourWordsFillFullStatsAndLink) {
    TSearchStats stats(false);
    // ё and Ё merge to a count of 2 and lead; the words with 1 follow in Russian order е, ж, я.
    for (const char* w : {"ж", "ё", "е", "Ё", "я"}) stats.Add(R(w));
    const auto f = stats.Format(false);
    const std::string all = Line(1, R("ё"), 2) + Line(2, R("е"), 1) + Line(3, R("ж"), 1) + Line(4, R("я"), 1);
    EXPECT_EQ(f.FullStats, all);
    EXPECT_EQ(f.Summary, "  " + Line(1, R("ё"), 2) + "  " + Line(2, R("е"), 1) + "  " + Line(3, R("ж"), 1) +
                             "<font color=#0000FF><a href=@><u>" + R("Вся статистика...") + "</u></a></font><br>");
}

TEST_F(SearchStatsTest, GreekFormsFoldOnlyLatinCapitals) {
    // Nelko 0xC4 (an omega) and 0xE4 (an iota) are different letters, not cases.
    TSearchStats stats(true);
    // Only the Latin capital folds, so T followed by the second byte joins t followed by it, for a
    // count of 2.
    for (const char* w : {"t\xC4", "t\xE4", "T\xE4"}) stats.Add(w);
    const auto f = stats.Format(true);
    EXPECT_EQ(f.Summary, Line(1, "<font face=\"Nelko\" size=\"5\">t\xE4</font>", 2) +
                             Line(2, "<font face=\"Nelko\" size=\"5\">t\xC4</font>", 1));
}

TEST(Cp1251LessNoCase, RussianOrder) {
    EXPECT_TRUE(Cp1251LessNoCase(R("е"), R("ё")));
    EXPECT_TRUE(Cp1251LessNoCase(R("Ё"), R("ж")));
    EXPECT_TRUE(Cp1251LessNoCase("Z", R("а")));
    // These differ only in case, so neither is less; the next check shows that a shorter prefix
    // sorts first.
    EXPECT_FALSE(Cp1251LessNoCase(R("Бог"), R("бог")));
    EXPECT_TRUE(Cp1251LessNoCase(R("бо"), R("Бог")));
}

}  // namespace
}  // namespace tavrolex
