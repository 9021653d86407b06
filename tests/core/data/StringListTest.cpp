/*
 * Tests TStrList, which indexes a block without copying it: a 32-bit count header, then
 * zero-terminated strings. Items point into the block and hold one extra pointer just past the
 * last terminator, which gives Length its bounds. The header holds one less than the number of
 * strings. A block that does not end exactly at its last terminator is refused and leaves the list
 * empty, even after an earlier good load.
 */
#include <gtest/gtest.h>

#include <string>

#include "BlockFixture.h"
#include "data/StringList.h"

namespace tavrolex {
namespace {

using test::StringList;

// Builds only the 4-byte count header; a negative n is written as its two's-complement bits, which
// the bad-count cases need.
std::string Header(int32_t n) {
    std::string s;
    test::Put32(s, static_cast<uint32_t>(n));
    return s;
}

TEST(StrList, IndexesStringsInPlace) {
    // N = 2: "a", "", "b".
    const std::string block = Header(2) + std::string("a\0\0b\0", 5);
    TStrList list;
    ASSERT_TRUE(list.Load(block.data(), static_cast<uint32_t>(block.size())));
    EXPECT_EQ(list.Count, 3);
    // The first pointer is the byte right after the header, so the strings are read in place in
    // the block.
    EXPECT_EQ(list.Items[0], block.data() + 4);
    EXPECT_STREQ(list.Items[0], "a");
    EXPECT_STREQ(list.Items[1], "");
    EXPECT_STREQ(list.Items[2], "b");
    EXPECT_EQ(list.Items[3], block.data() + block.size());  // just past the last zero byte
    EXPECT_EQ(list.Length(0), 1u);
    EXPECT_EQ(list.Length(1), 0u);
}

// Get answers an empty string for an index below 0, an index at Count or above, and a list that
// was never loaded.
TEST(StrList, GetIsSafeOutsideTheList) {
    const std::string block = StringList({"x", "y"});
    TStrList list;
    ASSERT_TRUE(list.Load(block.data(), static_cast<uint32_t>(block.size())));
    EXPECT_STREQ(list.Get(1), "y");
    EXPECT_STREQ(list.Get(2), "");
    EXPECT_STREQ(list.Get(-1), "");
    EXPECT_STREQ(TStrList().Get(0), "");
}

TEST(StrList, LoadingAgainReplacesTheTable) {
    const std::string first = StringList({"a", "b", "c"});
    const std::string second = StringList({"z"});
    TStrList list;
    ASSERT_TRUE(list.Load(first.data(), static_cast<uint32_t>(first.size())));
    ASSERT_TRUE(list.Load(second.data(), static_cast<uint32_t>(second.size())));
    EXPECT_EQ(list.Count, 1);
    EXPECT_STREQ(list.Items[0], "z");
    // A bad block empties the list rather than leaving the old table over other bytes.
    EXPECT_FALSE(list.Load(second.data(), 2));
    EXPECT_EQ(list.Count, 0);
}

TEST(StrList, RejectsBlocksThatDoNotHoldExactlyTheirStrings) {
    struct Case {
        const char* what;
        std::string block;
        bool valid;
    };
    // The header counts one less than the strings: -1 means none and no bytes after the header, 0
    // means one string, and 2 means three.
    const Case cases[] = {
        {"no strings at all", Header(-1), true},
        {"one empty string", Header(0) + std::string(1, '\0'), true},
        {"shorter than the header", std::string("\x01\x00", 2), false},
        {"empty block", "", false},
        {"too many zero bytes", Header(1) + std::string("a\0b\0c\0", 6), false},
        {"one zero byte too few", Header(2) + std::string("a\0b\0", 4), false},
        {"last string unterminated", Header(1) + std::string("a\0b", 3), false},
        {"bytes after the last string", Header(1) + std::string("a\0b\0c", 5), false},
        {"trailing bytes with no strings", Header(-1) + "abc", false},
        {"negative count", Header(-5) + std::string("a\0", 2), false},
        {"count larger than the block", Header(0x7FFFFFFE) + std::string("a\0", 2), false},
    };
    for (const Case& c : cases) {
        TStrList list;
        std::string why;
        // A refused block must leave Count at 0 and put a reason in why.
        EXPECT_EQ(list.Load(c.block.data(), static_cast<uint32_t>(c.block.size()), &why), c.valid) << c.what;
        if (!c.valid) {
            EXPECT_EQ(list.Count, 0) << c.what;
            EXPECT_FALSE(why.empty()) << c.what;
        }
    }
}

}  // namespace
}  // namespace tavrolex
