/*
 * Exercises TTextModule on the fixture's small GTX2 block, covering opening in place and chapter
 * lookup with clamping. It also checks chapter counts, word text, the mapping between records and
 * byte offsets, and the empty state after a failed open, plus the free functions StripPunctuation
 * and FormatReference.
 */
#include <gtest/gtest.h>

#include <string>

#include "BlockFixture.h"
#include "data/Books.h"
#include "data/InterlinearModule.h"

namespace tavrolex {
namespace {

class TextModuleTest : public ::testing::Test {
protected:
    // ASSERT stops the test when opening fails, and prints the module's Error.
    void SetUp() override { ASSERT_TRUE(module.Open(block.data(), static_cast<uint32_t>(block.size()))) << module.Error; }

    // Declared before module, so the bytes exist before any test opens them and live as long as
    // the module that points into them.
    const std::string block = test::MainBlock(test::SmallMainSpec());
    TTextModule module;
};

TEST_F(TextModuleTest, OpensOnTheBlock) {
    // The module reads the given bytes in place: Data is the block's own address.
    EXPECT_EQ(module.Data, reinterpret_cast<const uint8_t*>(block.data()));
    EXPECT_EQ(module.BookCount, 2);
    // The list holds "", "1" and "lo/gos," with a stored count of 2, so Count is the stored value
    // plus one.
    EXPECT_EQ(module.GreekWords.Count, 3);
    EXPECT_EQ(module.Units, module.Data + test::Get32(block, 8));
}

TEST_F(TextModuleTest, GetChapterClampsTheChapterAndRejectsTheBook) {
    struct Case {
        int book, chapter;
        bool found;
        int chapterAfter;
    };
    // A valid book clamps the chapter into 1..ChapterCount (for book 1, -7 gives 1 and 1000 gives
    // 2). An unknown book yields no chapter and leaves the chapter as asked, as with -1:9. The
    // verse is kept in every case.
    const Case cases[] = {
        {1, 1, true, 1}, {1, 2, true, 2}, {1, 0, true, 1}, {1, -7, true, 1}, {1, 1000, true, 2},
        {2, 5, true, 1}, {0, 1, false, 1}, {3, 1, false, 1}, {-1, 9, false, 9},
    };
    for (const Case& c : cases) {
        const TPlace asked{c.book, c.chapter, 7};
        PTextUnit first = module.GetChapter(asked);
        EXPECT_EQ(first != nullptr, c.found) << c.book << ":" << c.chapter;
        const TPlace shown = module.ClampChapter(asked);
        EXPECT_EQ(shown.Book, c.book);
        EXPECT_EQ(shown.Chapter, c.chapterAfter) << c.book << ":" << c.chapter;
        EXPECT_EQ(shown.Verse, 7);
        if (first) {
            // The unit found is a verse header whose book and chapter match the clamped place.
            ASSERT_TRUE(IsVerseHeader(first));
            EXPECT_EQ(HeaderBook(first), c.book);
            EXPECT_EQ(HeaderChapter(first), c.chapterAfter);
        }
    }
}

TEST_F(TextModuleTest, ChapterCount) {
    EXPECT_EQ(module.ChapterCount(1), 2);
    EXPECT_EQ(module.ChapterCount(2), 1);
    EXPECT_EQ(module.ChapterCount(0), 0);
    EXPECT_EQ(module.ChapterCount(3), 0);
}

TEST_F(TextModuleTest, WordTextOfHeadersWordsAndNull) {
    int book = 1, chapter = 1;
    PTextUnit header = module.GetChapter({book, chapter});
    // The header's Greek field indexes "1", the verse label, and its gloss index 0 gives empty
    // text.
    EXPECT_EQ(module.GetWordText(header, true), "1");  // the verse label, not a word
    EXPECT_EQ(module.GetWordText(header, false), "");
    EXPECT_EQ(module.GetWordText(header + 1, true), "lo/gos,");
    EXPECT_EQ(module.GetWordText(header + 1, false), "slovo");
    EXPECT_EQ(module.GetWordText(nullptr, true), "");
}

TEST_F(TextModuleTest, UnitAtTakesOnlyOffsetsOfRecords) {
    int book = 1, chapter = 1;
    PTextUnit header = module.GetChapter({book, chapter});
    const int offset = module.UnitOffset(header + 2);
    EXPECT_EQ(module.UnitAt(offset), header + 2);
    EXPECT_EQ(module.UnitOffset(nullptr), 0);
    // Book 1 chapter 1: header, two words, header of verse 2, then the end marker.
    const int marker = module.UnitOffset(header + 4);
    // Rejected offsets are 0, negatives, offsets off a record boundary, the end marker itself, the
    // block's size and a huge value.
    const int bad[] = {0, -1, offset + 1, offset - 5, marker, static_cast<int>(block.size()), 1 << 30};
    for (int at : bad) EXPECT_EQ(module.UnitAt(at), nullptr) << at;
    // The first record after the marker is the next chapter's.
    int nextChapter = 2;
    // Stepping over the marker's kChapterEndSize bytes lands on chapter 2's verse header.
    EXPECT_EQ(module.UnitAt(marker + kChapterEndSize), module.GetChapter({book, nextChapter}));
}

TEST(TextModule, UnopenedModuleAnswersNothing) {
    std::string block = test::MainBlock(test::SmallMainSpec());
    // Only the signature is changed, so the rest of the block stays valid.
    block[3] = '1';  // "GTX1"
    TTextModule module;
    EXPECT_FALSE(module.Open(block.data(), static_cast<uint32_t>(block.size())));
    int book = 1, chapter = 1;
    EXPECT_EQ(module.GetChapter({book, chapter}), nullptr);
    EXPECT_EQ(module.ChapterCount(1), 0);
    EXPECT_EQ(module.UnitAt(48), nullptr);
    EXPECT_EQ(module.Data, nullptr);
    EXPECT_EQ(module.BookCount, 0);
}

TEST(TextModule, StripPunctuation) {
    // Brackets, commas, periods, semicolons, colons, question marks and surrounding whitespace are
    // dropped, and so is an inner hyphen. Inner spaces and breathing marks such as "(" are kept.
    const std::pair<const char*, const char*> cases[] = {
        {"[lo/gos,", "lo/gos"},
        {"a-b", "ab"},
        {" \t;?:.kai/] \r", "kai/"},
        {"", ""},
        {",.;", ""},
        {"o( ui(o/s", "o( ui(o/s"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(StripPunctuation(in), out) << in;
}

TEST(TextModule, FormatReference) {
    EXPECT_EQ(FormatReference(14, 13, 4), "1 \xCA\xEE\xF0. 13:4");  // 1 Кор. 13:4
    EXPECT_EQ(FormatReference(1, 5, 3), "\xCC\xF4. 5:3");           // Мф. 5:3
}

}  // namespace
}  // namespace tavrolex
