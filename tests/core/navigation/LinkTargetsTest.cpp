/*
 * Tests three parsers of link targets: a "book:chapter:verse" target into a place, a target that
 * must be a plain number, and the argument cut from a link's text, whose length is capped.
 */
#include <gtest/gtest.h>

#include <string>

#include "navigation/LinkTargets.h"

namespace tavrolex {
namespace {

TEST(LinkTargetsTest, VerseTargets) {
    struct Case {
        const char* arg;
        bool ok;
        int book, chapter, verse;
    } cases[] = {
        {"4:1:14", true, 4, 1, 14},
        {"4:1:14:99", true, 4, 1, 14},  // what follows the third piece is not read
        {"4:1", false, 0, 0, 0},
        {"4:x:1", false, 0, 0, 0},
        {"4::1", false, 0, 0, 0},
        {"", false, 0, 0, 0},
        {"-1:0:0", true, -1, 0, 0},  // the view copes with out-of-range places
    };
    for (const auto& c : cases) {
        // The first three pieces must all be numbers; an empty or missing piece gives no place,
        // and a minus sign is kept.
        const auto place = ParseVerseTarget(c.arg);
        EXPECT_EQ(place.has_value(), c.ok) << c.arg;
        if (place) {
            EXPECT_EQ(place->Book, c.book) << c.arg;
            EXPECT_EQ(place->Chapter, c.chapter) << c.arg;
            EXPECT_EQ(place->Verse, c.verse) << c.arg;
        }
    }
}

TEST(LinkTargetsTest, NumbersAndArguments) {
    EXPECT_EQ(ParseNumberTarget("12"), 12);
    EXPECT_EQ(ParseNumberTarget("1 2"), std::nullopt);
    // A number too large for an int gives no value.
    EXPECT_EQ(ParseNumberTarget("99999999999"), std::nullopt);
    // The leading '+' is dropped. A 20001-character link comes back exactly kMaxLinkArgument long.
    EXPECT_EQ(LinkArgument("+3"), "3");
    EXPECT_EQ(LinkArgument(""), "");
    const std::string longLink = "#" + std::string(20000, '1');
    EXPECT_EQ(LinkArgument(longLink).size(), kMaxLinkArgument);
}

}  // namespace
}  // namespace tavrolex
