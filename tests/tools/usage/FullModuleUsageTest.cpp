// The built full module: the articles open with the usage section, and every verse link of the
// stored texts (usage lists, converted references) points at a verse the module has.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <tuple>

#include "text/CodePage1251.h"
#include "data/ModuleLoader.h"
#include "data/StringList.h"
#include "data/InterlinearModule.h"

namespace tavrolex {
namespace {

// Each test needs the full built module. SetUp skips the test when the file is absent; otherwise
// it loads the module through TDllLoader and then opens its main block, dictionary and Strong's
// list, stopping the test if any step fails.
class FullModuleUsage : public testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path file = TAVROLEX_FULL_MODULE;
        // A skip in SetUp also skips the test body.
        if (file.empty() || !std::filesystem::exists(file)) GTEST_SKIP() << "full module not built";
        // The loader is given the module's name without its extension and a one-item list holding
        // the file's directory.
        loader_ = std::make_unique<TDllLoader>(file.stem().string(), std::vector<std::string>{file.parent_path().string()});
        ASSERT_TRUE(loader_->Ready) << loader_->Error;
        ASSERT_TRUE(main_.Open(loader_->MainBlock, loader_->MainSize)) << main_.Error;
        ASSERT_TRUE(dict_.Load(loader_->DictBlock, loader_->DictSize));
        ASSERT_TRUE(strongs_.Load(loader_->StrongsBlock, loader_->StrongsSize));
    }

    std::unique_ptr<TDllLoader> loader_;
    TTextModule main_;
    TStrList dict_, strongs_;
};

TEST_F(FullModuleUsage, LogosOpensWithItsRenderings) {
    int book = 4, chapter = 1;
    PTextUnit u = main_.GetChapter({book, chapter});
    ASSERT_NE(u, nullptr);
    // Starts at the unit after the one GetChapter returns and stops at the first unit with Strong
    // 3056, or at the first unit whose GreekWord is 0. The assert after the loop tells the two
    // apart.
    for (++u; u->GreekWord != 0 && u->Strong != 3056; ++u) {
    }
    ASSERT_EQ(u->Strong, 3056);
    const std::string gloss = main_.GetWordText(u, false);
    // An all-ASCII gloss means the module was built with English glosses, which have no Russian
    // usage section.
    if (std::all_of(gloss.begin(), gloss.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        GTEST_SKIP() << "built with the English glosses (TAVROLEX_RUSSIAN_GLOSSES off)";
    // Articles are stored in CP1251; converting them to UTF-8 lets the Cyrillic literals match.
    const std::string article = Cp1251ToUtf8(dict_.Get(u->Lemma));
    const size_t usage = article.find("<b>В Синодальном переводе</b> (");
    ASSERT_NE(usage, std::string::npos) << article.substr(0, 300);
    // 40 bytes leave room for little more than the lemma before the usage heading.
    EXPECT_LT(usage, 40u);  // right after the lemma
    // The first rendering line after the heading must be bold "слово", perhaps followed by
    // slash-separated variants, then a count and a link of the form #BOOK:CHAPTER:VERSE.
    const std::regex first("^[^<]*<br><b>слово(/[^<]*)?</b> [0-9]+: <a href=#[0-9]+:[0-9]+:[0-9]+>");
    EXPECT_TRUE(std::regex_search(article.substr(article.find("<br>", usage)), first)) << article.substr(0, 400);
    EXPECT_NE(article.find("Из словаря Додсона (по-английски)"), std::string::npos);
}

TEST_F(FullModuleUsage, EveryVerseLinkHasItsVerse) {
    std::set<std::tuple<int, int, int>> verses;
    // Collects every verse that has a header unit in the main text; link targets are checked
    // against this set.
    for (int b = 1; b <= main_.BookCount; ++b) {
        for (int c = 1; c <= main_.ChapterCount(b); ++c) {
            int book = b, chapter = c;
            for (PTextUnit u = main_.GetChapter({book, chapter}); u && u->GreekWord != 0; ++u)
                if (IsVerseHeader(u)) verses.emplace(b, c, u->Mnem);
        }
    }
    // Lower bounds here and on the link count keep the test from passing on a nearly empty module.
    ASSERT_GT(verses.size(), 7900u);
    const std::regex link("href=#([0-9]+):([0-9]+):([0-9]+)>");
    int links = 0;
    for (const TStrList* list : {&dict_, &strongs_}) {
        for (int i = 0; i < list->Count; ++i) {
            const std::string text = list->Get(i);
            for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end; ++it) {
                ++links;
                const auto verse = std::make_tuple(std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3]));
                // count gives 0 or 1 on a set; 0 means the link names a verse with no header.
                EXPECT_TRUE(verses.count(verse)) << (*it)[0] << " in entry " << i;
            }
        }
    }
    EXPECT_GT(links, 40000);
}

}  // namespace
}  // namespace tavrolex
