#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "RussianText.h"
#include "TwoChapters.h"
#include "data/ModuleLoader.h"
#include "search/FoundWords.h"
#include "search/ResultPages.h"
#include "search/SearchColors.h"
#include "search/SearchEngine.h"

namespace tavrolex {
namespace {

using namespace test;

// Where every search, run over the whole text and matched chapter by chapter, must agree.
struct Query {
    uint8_t method;
    int wordBook, wordChapter, wordVerse, wordIndex;  // start word; book 0 for none
    std::string text;
};

// Lit units as block offsets, and the verses ("b:c:v") with anything lit.
struct LitText {
    std::set<int> units;
    std::set<std::string> verses;
    int spans = 0;
};

LitText LightEveryChapter(const TTextModule& main, const TSimpleTextModule& rst, const TLastSearch& request) {
    TFoundWords found(main, rst, request);
    LitText lit;
    for (int b = 1; b <= main.BookCount; ++b) {
        for (int c = 1; c <= main.ChapterCount(b); ++c) {
            int book = b, chapter = c;
            const PTextUnit first = main.GetChapter({book, chapter});
            const TChapterLight light = found.Chapter(b, c);
            const std::string prefix = std::to_string(b) + ":" + std::to_string(c) + ":";
            int verse = 0;
            for (size_t i = 0; i < light.Units.size(); ++i) {
                if (IsVerseHeader(first + i)) verse = first[i].Mnem;
                if (!light.Units[i]) continue;
                lit.verses.insert(prefix + std::to_string(verse));
                if (!IsVerseHeader(first + i)) lit.units.insert(main.UnitOffset(first + i));
            }
            for (size_t v = 0; v < light.Verses.size(); ++v) {
                if (light.Verses[v].empty()) continue;
                lit.verses.insert(prefix + std::to_string(v + 1));
                lit.spans += static_cast<int>(light.Verses[v].size());
            }
        }
    }
    return lit;
}

// The targets of the links that start with Prefix ("href=\"#", "href=\"!"), in order. Plain finds:
// the full module's results run to megabytes.
std::vector<std::string> Links(std::string_view text, std::string_view prefix) {
    std::vector<std::string> out;
    for (size_t at = text.find(prefix); at != std::string_view::npos; at = text.find(prefix, at + 1)) {
        const size_t begin = at + prefix.size();
        out.emplace_back(text.substr(begin, text.find('"', begin) - begin));
    }
    return out;
}

size_t Occurrences(std::string_view text, std::string_view what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The lighting against the result list: the same word links, the same verses, as many
// highlighted Synodal words; and the per-book counts against the verse links and pages.
void ExpectAgreement(const TTextModule& main, const TSimpleTextModule& rst, const Query& q, PTextUnit word) {
    SCOPED_TRACE("method " + std::to_string(q.method) + " text " + q.text);
    RebuildHighlightTag();
    TLastSearch request;
    TSearchResult r;
    Search(main, rst, request, word, q.text, q.method == kMethodGreekText, q.method, r);
    const LitText lit = LightEveryChapter(main, rst, request);

    const std::vector<std::string> refs = Links(r.Text, "href=\"#");
    std::set<int> words;
    for (const std::string& w : Links(r.Text, "href=\"!")) words.insert(std::stoi(w));
    // The listing of verses beyond the translation lights its words but links none.
    if (q.method != kMethodMissingInTranslation) {
        EXPECT_EQ(lit.units, words);
    }
    if (q.method == kMethodSynodalText) {
        EXPECT_EQ(lit.spans, static_cast<int>(Occurrences(std::string_view(r.Text).substr(r.HeaderSize), HighlightTag)));
    }
    EXPECT_EQ(lit.verses, std::set<std::string>(refs.begin(), refs.end()));

    EXPECT_EQ(r.Hits.Total(), r.Count);
    const std::vector<std::string> pages = SplitLines(r.Text);
    for (const TBookBar& bar : BookBars(r.Hits, main.BookCount)) {
        const std::string link = "href=\"#" + std::to_string(bar.Book) + ":";
        int links = 0;
        int firstPage = -1;
        for (size_t p = 0; p < pages.size(); ++p) {
            const int here = static_cast<int>(Occurrences(pages[p], link));
            if (here > 0 && firstPage < 0) firstPage = static_cast<int>(p);
            links += here;
        }
        EXPECT_EQ(bar.Count, links) << bar.Book;
        EXPECT_EQ(bar.Page, firstPage) << bar.Book;
    }
}

// The two chapters, then an empty 1:2:4 (also beyond the translation of chapter 1:2) and a second
// book whose empty 2:1:2 is the last verse of the whole text.
class FoundWordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TwoChapters(m);
        m.Verse(1, 2, 4);
        m.Verse(2, 1, 1, {Kai(), Logos()});
        m.Verse(2, 1, 2);
        m.Synodal(2, 1, 1, R("И Слово."));
        m.Synodal(2, 1, 2, R("Конец."));
        m.Open();
    }

    TLastSearch Request(uint8_t method, PTextUnit word, const std::string& text) {
        return {word ? m.Main.UnitOffset(word) : 0, method, text};
    }

    TestModule m;
};

TEST_F(FoundWordsTest, EachMethodLightsWhatTheResultListShows) {
    struct Case {
        uint8_t method;
        int wordVerse;  // start word: first word of 1:1:<wordVerse>, 0 for none
        std::string text;
        std::vector<int> units;                  // lit units of chapter 1:1, from its first header
        std::vector<std::vector<std::string>> verses;  // lit Synodal words of 1:1 per verse
    } cases[] = {
        {kMethodAllForms, 1, "", {1, 5}, {}},
        {kMethodExactForm, 1, "", {1}, {}},
        {kMethodStrong, 4, "", {3, 9}, {}},
        // Both words in 1:1:1; in 1:1:4 "Бога" holds only one of them, so that verse is not found.
        {kMethodGloss, 0, R("слово бог"), {1, 3}, {}},
        {kMethodGloss, 0, R("и и"), {}, {}},  // one record never stands for two query words
        {kMethodGreekText, 0, "qeo", {3, 9}, {}},
        {kMethodGreekText, 0, "''", {}, {}},  // no letters: nothing at all
        {kMethodSynodalText, 0, R("слово"), {}, {{R("Слово"), R("Слово")}}},
        {kMethodSynodalText, 0, R("бог начал"), {}, {{R("начале"), R("Бога")}, {R("начале"), R("Бога")}}},
        // The verse without Greek words: its header and its text; the translation's extra verse.
        {kMethodMissingInGreek, 0, "", {7}, {{}, {}, {R("Все чрез Него начало быть.")}, {}, {R("И свет во тьме светит.")}}},
        {kMethodMissingInTranslation, 0, "", {}, {}},
        {9, 1, "logos", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.method) + " " + c.text);
        const PTextUnit word = c.wordVerse ? m.Word(1, 1, c.wordVerse, 0) : nullptr;
        TFoundWords found(m.Main, m.Rst, Request(c.method, word, c.text));
        const TChapterLight light = found.Chapter(1, 1);
        ASSERT_EQ(light.Units.size(), 10u);
        std::vector<int> units;
        for (size_t i = 0; i < light.Units.size(); ++i)
            if (light.Units[i]) units.push_back(static_cast<int>(i));
        EXPECT_EQ(units, c.units);
        ASSERT_EQ(light.Verses.size(), 5u);
        for (int v = 1; v <= 5; ++v) {
            const char* text = m.Rst.GetVerse(1, 1, static_cast<uint16_t>(v));
            std::vector<std::string> words;
            for (const TTextSpan& s : light.VerseSpans(v)) words.emplace_back(text + s.Start, s.Length);
            const auto expected = static_cast<size_t>(v) <= c.verses.size() ? c.verses[v - 1] : std::vector<std::string>{};
            EXPECT_EQ(words, expected) << "verse " << v;
        }
        EXPECT_EQ(light.Empty(), c.units.empty() && c.verses.empty());
    }
}

TEST_F(FoundWordsTest, ListingsLightWholeVersesAcrossChapterEnds) {
    // The empty last verse of 1:2 is listed (the next chapter begins with a header); the empty last
    // verse of the whole text is not. 1:2:3 and 1:2:4 lie beyond the translation's two verses.
    TFoundWords greek(m.Main, m.Rst, Request(kMethodMissingInGreek, nullptr, ""));
    EXPECT_EQ(greek.Chapter(1, 2).Units, (std::vector<bool>{false, false, false, false, false, false, true}));
    EXPECT_TRUE(greek.Chapter(2, 1).Empty());
    TFoundWords translation(m.Main, m.Rst, Request(kMethodMissingInTranslation, nullptr, ""));
    EXPECT_EQ(translation.Chapter(1, 2).Units, (std::vector<bool>{false, false, false, false, true, true, true}));
}

TEST_F(FoundWordsTest, AgreesWithTheSearchAndCountsPerBook) {
    const Query queries[] = {
        {kMethodAllForms, 1, 1, 1, 0, ""},  {kMethodExactForm, 1, 1, 2, 0, ""}, {kMethodStrong, 1, 1, 1, 1, ""},
        {kMethodGloss, 0, 0, 0, 0, R("слов")}, {kMethodGloss, 0, 0, 0, 0, R("и бог")},
        {kMethodGreekText, 0, 0, 0, 0, "logo"}, {kMethodSynodalText, 0, 0, 0, 0, R("слово")},
        {kMethodSynodalText, 0, 0, 0, 0, R("свет")}, {kMethodMissingInGreek, 0, 0, 0, 0, ""},
        {kMethodMissingInTranslation, 0, 0, 0, 0, ""},
    };
    for (const Query& q : queries)
        ExpectAgreement(m.Main, m.Rst, q, q.wordBook ? m.Word(q.wordBook, q.wordChapter, q.wordVerse, q.wordIndex) : nullptr);
}

// On the built modules: the sample (a few verses of every book, John 1 whole) and, when it was
// built, the full New Testament, whose common words fill many pages across every book.
class ModuleFoundWords : public ::testing::TestWithParam<const char*> {};

TEST_P(ModuleFoundWords, AgreesWithTheSearchAndCountsPerBook) {
    const std::filesystem::path file = GetParam();
    if (file.empty() || !std::filesystem::exists(file)) GTEST_SKIP() << "module not built: " << file;
    TDllLoader loader(file.stem().string(), {file.parent_path().string()});
    ASSERT_TRUE(loader.Ready) << loader.Error;
    TTextModule main;
    TSimpleTextModule rst;
    ASSERT_TRUE(main.Open(loader.MainBlock, loader.MainSize)) << main.Error;
    ASSERT_TRUE(rst.Open(loader.RstBlock, loader.RstSize)) << rst.Error;
    // John 1:1: Ἐν ἀρχῇ ἦν ὁ λόγος, καὶ ὁ λόγος ἦν ...
    int book = 4, chapter = 1;
    const PTextUnit john = main.GetChapter({book, chapter});
    ASSERT_NE(john, nullptr);
    const PTextUnit logos = john + 5, kai = john + 6;
    ASSERT_TRUE(logos->Strong == 3056 && kai->Strong == 2532);
    const Query queries[] = {
        {kMethodAllForms, 0, 0, 0, 0, ""}, {kMethodExactForm, 0, 0, 0, 0, ""}, {kMethodStrong, 0, 0, 0, 0, ""},
        {kMethodStrong, 1, 0, 0, 0, ""},  // καί
        {kMethodGloss, 0, 0, 0, 0, R("слово")}, {kMethodGreekText, 0, 0, 0, 0, "logos"},
        {kMethodSynodalText, 0, 0, 0, 0, R("блаженны")}, {kMethodSynodalText, 0, 0, 0, 0, R("свет тьм")},
        {kMethodMissingInGreek, 0, 0, 0, 0, ""}, {kMethodMissingInTranslation, 0, 0, 0, 0, ""},
    };
    for (const Query& q : queries) {
        const PTextUnit word = q.method > kMethodStrong ? nullptr : q.wordBook ? kai : logos;
        ExpectAgreement(main, rst, q, word);
    }
}

INSTANTIATE_TEST_SUITE_P(Modules, ModuleFoundWords, ::testing::Values(TAVROLEX_SAMPLE_MODULE, TAVROLEX_FULL_MODULE));

}  // namespace
}  // namespace tavrolex
