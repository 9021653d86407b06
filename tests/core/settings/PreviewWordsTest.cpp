/*
 * These tests check two functions that each pick a sample word from a text module. WordPreviewUnit
 * looks for the first word of book 4, chapter 1, verse 1, and falls back to nearby words when that
 * verse has none. SearchPreviewUnit picks the lemma found in the most verses without going over a
 * limit. Small modules built with TestModule give exact expected units through m.Word(book,
 * chapter, verse, index). The parameterized suite opens the built module files, when they exist,
 * and checks both picks against a real search.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../search/TestModule.h"
#include "data/ModuleLoader.h"
#include "search/SearchEngine.h"
#include "settings/PreviewWords.h"

namespace tavrolex {
namespace {

using test::TestModule;
using test::TestWord;

// W builds a test word whose last field is the given lemma and whose first field is the lemma plus
// "x", so the two never match; the search preview groups words by lemma.
TestWord W(const std::string& lemma) { return {lemma + "x", "g", 1, "N-NSM", lemma}; }

// Each block builds its own module. Books 1 to 3 get a word each, so earlier words are always
// available, and the expected unit shows which way the fallback goes.
TEST(WordPreviewUnit, FirstWordOfJohnOneOneOrTheNearestWord) {
    {
        SCOPED_TRACE("John 1:1 has words");
        TestModule m;
        for (int book = 1; book <= 3; ++book) m.Verse(book, 1, 1, {W("a")});
        m.Verse(4, 1, 1, {W("en"), W("arch")});
        m.Verse(4, 1, 2, {W("outos")});
        m.Open();
        EXPECT_EQ(WordPreviewUnit(m.Main), m.Word(4, 1, 1, 0));
    }
    {
        // Verse 1 exists but has no words, so the first word of verse 2 in the same chapter is
        // expected, even though books 1 to 3 hold earlier words.
        SCOPED_TRACE("John 1:1 without words: the chapter's first word");
        TestModule m;
        for (int book = 1; book <= 3; ++book) m.Verse(book, 1, 1, {W("a")});
        m.Verse(4, 1, 1);
        m.Verse(4, 1, 2, {W("outos")});
        m.Open();
        EXPECT_EQ(WordPreviewUnit(m.Main), m.Word(4, 1, 2, 0));
    }
    {
        // Book 4 is absent and verse 1 of book 1 is empty, so the first word of the whole text is
        // the one in verse 2 of book 1.
        SCOPED_TRACE("no John 1 at all: the first word of the text");
        TestModule m;
        m.Verse(1, 1, 1);
        m.Verse(1, 1, 2, {W("b")});
        m.Verse(2, 1, 1, {W("c")});
        m.Open();
        EXPECT_EQ(WordPreviewUnit(m.Main), m.Word(1, 1, 2, 0));
    }
    {
        // Books 1 to 4 have only empty verses, so the one word of the text, in book 5, is taken
        // even though it lies after the chapter.
        SCOPED_TRACE("John 1 without words and no earlier word: a later one");
        TestModule m;
        for (int book = 1; book <= 4; ++book) m.Verse(book, 1, 1);
        m.Verse(5, 1, 1, {W("d")});
        m.Open();
        EXPECT_EQ(WordPreviewUnit(m.Main), m.Word(5, 1, 1, 0));
    }
    {
        // A module with no word at all gives nullptr, not a verse header.
        SCOPED_TRACE("no word anywhere");
        TestModule m;
        m.Verse(1, 1, 1);
        m.Open();
        EXPECT_EQ(WordPreviewUnit(m.Main), nullptr);
    }
}

// Lemma "a" twice in one verse, "b" in two verses, "c" in three, "d" as often as "b" but later.
class SearchPreview : public ::testing::Test {
protected:
    void SetUp() override {
        m.Verse(1, 1, 1, {W("a"), W("a"), W("b")});
        m.Verse(1, 1, 2, {W("c"), W("b")});
        m.Verse(1, 2, 1, {W("c"), W("d")});
        m.Verse(2, 1, 1, {W("c"), W("d")});
        m.Open();
    }
    TestModule m;
};

// The expected unit is the first occurrence of the chosen lemma in text order. With a limit of 2,
// "c" (three verses) is too frequent, and "b" and "d" tie at two verses. "b" wins because its
// first occurrence, word 2 of verse 1:1:1, comes earlier. A limit of 0 allows no lemma at all.
TEST_F(SearchPreview, MostVersesWithinTheLimit) {
    struct Case {
        int maxVerses;
        int verse, index;  // expected word in book 1, chapter 1; index -2: none
    } cases[] = {
        {100, 2, 0},  // "c": three verses
        {3, 2, 0},
        {2, 1, 2},    // "b" and "d" both in two verses: "b" comes first; "a" counts one verse only
        {1, 1, 0},    // "a"
        {0, 0, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxVerses);
        // Index -2 marks the row with no result, so m.Word is never called with it.
        const PTextUnit expected = c.index == -2 ? nullptr : m.Word(1, 1, c.verse, c.index);
        EXPECT_EQ(SearchPreviewUnit(m.Main, c.maxVerses), expected);
    }
}

// A default-constructed TTextModule was never opened, and both pickers must return nullptr for it.
TEST(PreviewWords, UnopenedModuleGivesNothing) {
    TTextModule none;
    EXPECT_EQ(WordPreviewUnit(none), nullptr);
    EXPECT_EQ(SearchPreviewUnit(none, 50), nullptr);
}

// On the built modules: the words exist, and the search preview stays within one page.
class ModulePreview : public ::testing::TestWithParam<const char*> {};

// The test skips when the path is empty or the file is absent, so the suite passes before the
// modules are built. The verse header of book 4, chapter 1 is checked first, so john + 1 is the
// unit right after it. The UnitAt/UnitOffset round trip confirms the pick is a real unit boundary.
TEST_P(ModulePreview, SampleWordsOfTheModule) {
    const std::filesystem::path file = GetParam();
    if (file.empty() || !std::filesystem::exists(file)) GTEST_SKIP() << "module not built: " << file;
    TDllLoader loader(file.stem().string(), {file.parent_path().string()});
    ASSERT_TRUE(loader.Ready) << loader.Error;
    TTextModule main;
    ASSERT_TRUE(main.Open(loader.MainBlock, loader.MainSize)) << main.Error;

    const PTextUnit word = WordPreviewUnit(main);
    ASSERT_NE(word, nullptr);
    int book = 4, chapter = 1;
    const PTextUnit john = main.GetChapter({book, chapter});
    ASSERT_TRUE(john && IsVerseHeader(john) && john->Mnem == 1);
    EXPECT_EQ(word, john + 1);
    EXPECT_EQ(main.UnitAt(main.UnitOffset(word)), word);

    // An all-forms search for the sample must find more than one result but no more than
    // kResultsPerPage, so the results fit on one page; the search also stores the sample's offset
    // in last.WordOffset.
    const PTextUnit sample = SearchPreviewUnit(main, kResultsPerPage);
    ASSERT_NE(sample, nullptr);
    EXPECT_FALSE(IsVerseHeader(sample));
    TSimpleTextModule noSynodal;
    TLastSearch last;
    TSearchResult result;
    Search(main, noSynodal, last, sample, "", false, kMethodAllForms, result);
    EXPECT_GT(result.Count, 1);
    EXPECT_LE(result.Count, kResultsPerPage);
    EXPECT_EQ(last.WordOffset, main.UnitOffset(sample));
}

// The two paths come from the TAVROLEX_SAMPLE_MODULE and TAVROLEX_FULL_MODULE macros. The cases
// are named "Sample" and "Full" because a path cannot serve as a test name.
INSTANTIATE_TEST_SUITE_P(Built, ModulePreview, ::testing::Values(TAVROLEX_SAMPLE_MODULE, TAVROLEX_FULL_MODULE),
                         [](const auto& info) { return info.index == 0 ? "Sample" : "Full"; });

}  // namespace
}  // namespace tavrolex
