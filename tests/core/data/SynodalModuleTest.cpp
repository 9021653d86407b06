/*
 * Tests TSimpleTextModule opened over a synodal block. VerseCount and GetVerse take 1-based book,
 * chapter and verse numbers and return text pointers into the block itself. They answer 0 or null
 * for any position outside the block's tables, and they answer the same way when the module was
 * never opened or its Open failed.
 */
#include <gtest/gtest.h>

#include <string>

#include "BlockFixture.h"
#include "data/SynodalModule.h"

namespace tavrolex {
namespace {

class SimpleModuleTest : public ::testing::Test {
protected:
    // Each test opens a fresh module over its own block; if Open refuses, the test stops and
    // prints module.Error.
    void SetUp() override { ASSERT_TRUE(module.Open(block.data(), static_cast<uint32_t>(block.size()))) << module.Error; }

    // Book 1: chapters of 3 and 1 verses; book 2: one chapter of 2 verses, the first empty.
    const std::string block = test::SynodalBlock({{{"a1", "a2", "a3"}, {"b1"}}, {{"", "c2"}}});
    TSimpleTextModule module;
};

TEST_F(SimpleModuleTest, VerseCount) {
    struct Case {
        uint16_t book, chapter, count;
    };
    // Book 1 has no chapter 3 and there is no book 3. A 0 is not a valid book or chapter, and
    // 65535 is the largest uint16_t.
    const Case cases[] = {{1, 1, 3}, {1, 2, 1}, {2, 1, 2}, {1, 3, 0}, {3, 1, 0}, {0, 1, 0}, {1, 0, 0}, {65535, 65535, 0}};
    for (const Case& c : cases) EXPECT_EQ(module.VerseCount(c.book, c.chapter), c.count) << c.book << ":" << c.chapter;
}

TEST_F(SimpleModuleTest, GetVerse) {
    struct Case {
        uint16_t book, chapter, verse;
        const char* text;  // null: no verse
    };
    const Case cases[] = {
        {1, 1, 1, "a1"}, {1, 1, 3, "a3"}, {1, 2, 1, "b1"}, {2, 1, 1, ""}, {2, 1, 2, "c2"},
        {1, 1, 4, nullptr},  // one above the count, though "b1" follows in the block
        {3, 1, 1, nullptr}, {1, 3, 1, nullptr}, {0, 1, 1, nullptr}, {1, 0, 1, nullptr}, {1, 1, 0, nullptr},
    };
    for (const Case& c : cases) {
        const char* text = module.GetVerse(c.book, c.chapter, c.verse);
        if (c.text) {
            ASSERT_NE(text, nullptr) << c.book << ":" << c.chapter << ":" << c.verse;
            EXPECT_STREQ(text, c.text);
            // The text must lie inside the block, which shows GetVerse hands out pointers into it.
            EXPECT_GE(text, block.data());
            EXPECT_LT(text, block.data() + block.size());
        } else {
            EXPECT_EQ(text, nullptr) << c.book << ":" << c.chapter << ":" << c.verse;
        }
    }
}

TEST(SimpleModule, UnopenedModuleAnswersNothing) {
    TSimpleTextModule fresh;
    EXPECT_EQ(fresh.GetVerse(1, 1, 1), nullptr);
    EXPECT_EQ(fresh.VerseCount(1, 1), 0);

    std::string block = test::SynodalBlock({{{"a"}}});
    block[0] = 'X';
    TSimpleTextModule wrongMagic;
    EXPECT_FALSE(wrongMagic.Open(block.data(), static_cast<uint32_t>(block.size())));
    EXPECT_EQ(wrongMagic.GetVerse(1, 1, 1), nullptr);
    EXPECT_EQ(wrongMagic.VerseCount(1, 1), 0);
    // A refused Open must leave no verse table behind.
    EXPECT_TRUE(wrongMagic.Verses.empty());
}

}  // namespace
}  // namespace tavrolex
