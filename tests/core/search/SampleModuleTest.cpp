/*
 * Runs the search engine end to end on built module files. Load finds the module through
 * TDllLoader, opens its main and RST blocks, and skips the test when the file is absent. Run
 * performs one search, checks the paging and link rules every result must keep, and collects the
 * verse references into refs for Has to query. WordOfJohn1_1 picks a start word from the first
 * verse by its Strong's number. Load must succeed before the other helpers run, since they all
 * read main.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>

#include "RussianText.h"
#include "data/ModuleLoader.h"
#include "search/ResultPages.h"
#include "search/SearchEngine.h"

namespace tavrolex {
namespace {

// End to end on the built modules: the sample from data/sample (John 1
// complete) and, when it was built, the full New Testament.
class ModuleSearch : public ::testing::Test {
protected:
    void Load(const std::filesystem::path& file) {
        // Skip rather than fail when no module was built; the empty path covers a build that names
        // no file.
        if (file.empty() || !std::filesystem::exists(file)) GTEST_SKIP() << "module not built: " << file;
        // The loader gets the module name without its extension and the folder to look in.
        loader = std::make_unique<TDllLoader>(file.stem().string(), std::vector<std::string>{file.parent_path().string()});
        ASSERT_TRUE(loader->Ready) << loader->Error;
        ASSERT_TRUE(main.Open(loader->MainBlock, loader->MainSize)) << main.Error;
        ASSERT_TRUE(rst.Open(loader->RstBlock, loader->RstSize)) << rst.Error;
    }

    // Runs a search and checks what every result must satisfy: one range per
    // page, 50 results a page, every verse and word link pointing into the text.
    TSearchResult Run(PTextUnit word, const std::string& text, bool greek, uint8_t method) {
        TSearchResult r;
        TLastSearch last;
        Search(main, rst, last, word, text, greek, method, r);
        const auto pages = SplitLines(r.Text);
        // Pages hold 50 results each, so 120 results give (120 + 49) / 50 = 3 pages. A result of
        // zero still has one page, the header alone.
        EXPECT_EQ(pages.size(), r.Count == 0 ? 1u : static_cast<size_t>((r.Count + 49) / 50));
        // There is one range line per page, and none at all when nothing was found.
        EXPECT_EQ(SplitLines(r.Ranges).size(), r.Count == 0 ? 0u : pages.size());
        static const std::regex wordLink("href=\"!([0-9]+)\"");
        // Each word link "!offset" must name a unit of main that is a word and not a verse header.
        for (std::sregex_iterator it(r.Text.begin(), r.Text.end(), wordLink), end; it != end; ++it) {
            const PTextUnit u = main.UnitAt(std::stoi((*it)[1]));
            EXPECT_TRUE(u && !IsVerseHeader(u)) << (*it)[1];
        }
        // refs is cleared so that Has sees only the latest Run.
        refs.clear();
        static const std::regex verseLink("href=\"#([0-9:]+)\"");
        for (std::sregex_iterator it(r.Text.begin(), r.Text.end(), verseLink), end; it != end; ++it)
            refs.push_back((*it)[1]);
        // There must be exactly one verse link per counted result.
        EXPECT_EQ(refs.size(), static_cast<size_t>(r.Count));
        return r;
    }
    bool Has(const std::string& ref) const { return std::find(refs.begin(), refs.end(), ref) != refs.end(); }

    // The word of John 1:1 with that Strong's number.
    PTextUnit WordOfJohn1_1(int strong) {
        // Book 4, chapter 1 is the numbering that the "4:1:1" references below use.
        int book = 4, chapter = 1;
        PTextUnit u = main.GetChapter({book, chapter});
        if (!u) return nullptr;
        // The walk starts past the chapter unit and stops at a unit with GreekWord 0 or at the
        // next verse header, so only the words of the first verse are checked.
        for (++u; u->GreekWord != 0 && !IsVerseHeader(u); ++u)
            if (u->Strong == strong) return u;
        return nullptr;
    }

    std::unique_ptr<TDllLoader> loader;
    TTextModule main;
    TSimpleTextModule rst;
    std::vector<std::string> refs;
};

TEST_F(ModuleSearch, SampleTheWordInJohnOne) {
    Load(TAVROLEX_SAMPLE_MODULE);
    // GTEST_SKIP and the fatal assertions in Load return only from Load, so the test has to check
    // for them and return itself.
    if (IsSkipped() || HasFatalFailure()) return;
    const PTextUnit logos = WordOfJohn1_1(3056);
    ASSERT_NE(logos, nullptr);
    for (uint8_t method : {kMethodAllForms, kMethodExactForm, kMethodStrong}) {
        const TSearchResult r = Run(logos, "", true, method);
        EXPECT_TRUE(Has("4:1:1") && Has("4:1:14")) << int(method);
    }
    Run(nullptr, "logos", true, kMethodGreekText);
    EXPECT_TRUE(Has("4:1:1") && Has("4:1:14"));
    Run(nullptr, R("Слово"), false, kMethodSynodalText);
    EXPECT_TRUE(Has("4:1:1") && Has("4:1:14"));
    // These listings only have to keep Run's rules; the sample need not have any missing verses.
    for (uint8_t method : {kMethodMissingInGreek, kMethodMissingInTranslation}) Run(nullptr, "", false, method);
    const TSearchResult all = Run(nullptr, R("о"), false, kMethodSynodalText);
    EXPECT_GE(all.Count, 51);  // nearly every verse of John 1, over two pages
}

TEST_F(ModuleSearch, FullModuleEveryMethod) {
    Load(TAVROLEX_FULL_MODULE);
    if (IsSkipped() || HasFatalFailure()) return;
    const PTextUnit logos = WordOfJohn1_1(3056);
    ASSERT_NE(logos, nullptr);
    for (uint8_t method : {kMethodAllForms, kMethodExactForm, kMethodStrong}) {
        const TSearchResult r = Run(logos, "", method != kMethodStrong, method);
        EXPECT_GT(r.Count, 50) << int(method);  // several pages
        // Many forms, many glosses; an exact form is mostly one word.
        if (method != kMethodExactForm) {
            // All forms and Strong's searches must also give full statistics.
            EXPECT_NE(r.FullStats, "") << int(method);
        }
    }
    EXPECT_GT(Run(nullptr, R("сын"), false, kMethodGloss).Count, 50);
    EXPECT_GT(Run(nullptr, "logos", true, kMethodGreekText).Count, 50);
    EXPECT_GT(Run(nullptr, R("слово"), false, kMethodSynodalText).Count, 50);
    Run(nullptr, "", false, kMethodMissingInGreek);
    Run(nullptr, "", true, kMethodMissingInTranslation);
}

}  // namespace
}  // namespace tavrolex
