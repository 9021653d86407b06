#include <gtest/gtest.h>

#include <regex>

#include "RussianText.h"
#include "TwoChapters.h"
#include "search/ResultPages.h"
#include "search/SearchColors.h"
#include "search/SearchEngine.h"

namespace tavrolex {
namespace {

using namespace test;

const std::string kGreekFont = "<font face=\"Nelko\" size=\"5\">";

// Two chapters: 1:3 has no Greek words, chapter 1 has a fifth verse only in
// the translation, and 2:3 only in the Greek.
class SearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        TwoChapters(m);
        m.Open();
    }

    TSearchResult Run(PTextUnit word, const std::string& text, bool greek, uint8_t method) {
        TSearchResult result;
        Search(m.Main, m.Rst, last, word, text, greek, method, result);
        return result;
    }

    // The verse links of the result, in order.
    static std::vector<std::string> Refs(const TSearchResult& r) {
        std::vector<std::string> refs;
        static const std::regex link("href=\"#([0-9:]+)\"");
        for (std::sregex_iterator it(r.Text.begin(), r.Text.end(), link), end; it != end; ++it)
            refs.push_back((*it)[1]);
        return refs;
    }

    std::string Offset(int chapter, int verse, int index) {
        return std::to_string(m.Main.UnitOffset(m.Word(1, chapter, verse, index)));
    }

    static std::string Result(int n, int chapter, int verse, const std::string& line) {
        return "<font color=#0000FF>" + std::to_string(n) + ". <a href=\"#1:" + std::to_string(chapter) + ":" +
               std::to_string(verse) + "\"><u>" + R("Мф. ") + std::to_string(chapter) + ":" + std::to_string(verse) +
               "</u></a></font> " + line + "<br>";
    }

    std::string Found(int chapter, int verse, int index, const std::string& word) {
        return " <a href=\"!" + Offset(chapter, verse, index) + "\"><font color=\"FF0000\">" + word + "</font></a>";
    }

    TestModule m;
    TLastSearch last;
};

TEST_F(SearchTest, AllFormsOfALemmaByteExact) {
    const PTextUnit logos = m.Word(1, 1, 1, 0);
    const TSearchResult r = Run(logos, "ignored", true, kMethodAllForms);
    const auto stat = [&](int i, const std::string& w, int n) {
        return std::to_string(i) + ". " + kGreekFont + w + "</font> - <font color=\"FF0000\">" + std::to_string(n) +
               "</font><br>";
    };
    const std::string expected =
        "<font color=\"#008000\">\"" + kGreekFont + "l\xF1gow</font>\"<br>" + R("Морфологический поиск всех форм") +
        ": <font color=\"FF0000\">" + R("3 слова в 3 стихах") + ".</font><br>" + stat(1, "l\xF1gow", 2) +
        stat(2, "l\xF1gou", 1) + "</font><br>" +
        Result(1, 1, 1, kGreekFont + Found(1, 1, 0, "l\xF1gow") + " ka\xE0 qe\xF1w,</font>") +
        Result(2, 1, 2, kGreekFont + Found(1, 2, 0, "l\xF1gou") + " ka\xE0</font>") +
        Result(3, 2, 1, kGreekFont + Found(2, 1, 0, "l\xF1gow") + "</font>");
    EXPECT_EQ(r.Text, expected);
    EXPECT_EQ(r.Count, 3);
    EXPECT_EQ(r.Ranges, R("Мф. 1:1 - Мф. 2:1"));
    EXPECT_EQ(r.Word, "l\xF1gow");
    EXPECT_EQ(r.FullStats, "");
    EXPECT_TRUE(r.Greek);
    EXPECT_EQ(last.WordOffset, m.Main.UnitOffset(logos));
    EXPECT_EQ(last.Method, kMethodAllForms);
    EXPECT_EQ(last.Text, "ignored");
}

TEST_F(SearchTest, EachMethodFindsItsVerses) {
    struct Case {
        uint8_t method;
        int wordVerse;  // start word: first word of 1:<wordVerse>, or 0 for a typed text
        std::string text;
        std::vector<std::string> refs;
    } cases[] = {
        {kMethodAllForms, 1, "", {"1:1:1", "1:1:2", "1:2:1"}},
        {kMethodExactForm, 1, "", {"1:1:1", "1:2:1"}},
        {kMethodStrong, 4, "", {"1:1:1", "1:1:4", "1:2:3"}},
        {kMethodGloss, 0, R("слов"), {"1:1:1", "1:1:2", "1:2:1"}},  // capitals in the data, a contains-test
        {kMethodGloss, 0, R("СЛОВО, БОГ!"), {"1:1:1"}},              // every word in one verse
        {kMethodGloss, 0, R("бог слово"), {"1:1:1"}},                // in any order
        {kMethodGloss, 0, R("и и"), {}},                             // a record stands for one query word
        {kMethodGloss, 0, R("слово  бог"), {"1:1:1", "1:2:1"}},      // two blanks end the word list
        {kMethodGloss, 0, R(" слово"), {}},                          // so does a leading blank
        {kMethodGloss, 0, "..", {}},
        {kMethodGreekText, 0, "logos", {"1:1:1", "1:2:1"}},          // accents ignored
        {kMethodGreekText, 0, "qeo", {"1:1:1", "1:1:4", "1:2:3"}},
        {kMethodGreekText, 0, "LOG'OS", {"1:1:1", "1:2:1"}},         // capitals folded, apostrophe dropped
        {kMethodSynodalText, 0, R("слово"), {"1:1:1", "1:2:1"}},
        {kMethodSynodalText, 0, R("бог свет"), {"1:2:2"}},
        {kMethodSynodalText, 0, R("начал"), {"1:1:1", "1:1:2", "1:1:3"}},
        {kMethodSynodalText, 0, R(" слово"), {}},
        {kMethodSynodalText, 0, "..", {}},                           // no letter to look for
        {kMethodMissingInGreek, 0, "", {"1:1:3", "1:1:5"}},
        {kMethodMissingInTranslation, 0, "", {"1:2:3"}},
        {9, 0, "logos", {}},
    };
    for (const auto& c : cases) {
        const PTextUnit word = c.wordVerse ? m.Word(1, 1, c.wordVerse, 0) : nullptr;
        const TSearchResult r = Run(word, c.text, c.method == kMethodGreekText, c.method);
        EXPECT_EQ(Refs(r), c.refs) << int(c.method) << " " << c.text;
        EXPECT_EQ(r.Count, static_cast<int>(c.refs.size())) << int(c.method) << " " << c.text;
    }
}

TEST_F(SearchTest, GlossResultsShowGlossesAndCountThem) {
    const TSearchResult r = Run(nullptr, R("Слов"), false, kMethodGloss);
    EXPECT_NE(r.Text.find(Result(1, 1, 1, Found(1, 1, 0, R("Слово")) + R(" и Бог"))), std::string::npos);
    EXPECT_NE(r.Text.find(R("Слов\"<br>Поиск по подстрочнику: ")), std::string::npos);  // the text as typed
    EXPECT_NE(r.Text.find(R("3 слова в 3 стихах.</font><br>1. Слово - <font color=\"FF0000\">2</font><br>2. слова - ")),
              std::string::npos);
    EXPECT_EQ(r.Word, "");
}

TEST_F(SearchTest, GreekTextTitleUsesTheGreekFont) {
    const TSearchResult r = Run(nullptr, "qe'os", true, kMethodGreekText);
    EXPECT_EQ(r.Text.rfind("<font color=\"#008000\">\"" + kGreekFont + "qe'os</font>\"<br>" +
                               R("Поиск по греческому тексту") + ": ",
                           0),
              0u);
    // The statistics key drops the comma of the form.
    EXPECT_NE(r.Text.find(kGreekFont + "qe\xF1w</font> - <font color=\"FF0000\">2</font>"), std::string::npos);
}

TEST_F(SearchTest, SynodalResultsHighlightWholeWords) {
    const TSearchResult r = Run(nullptr, R("Слово"), false, kMethodSynodalText);
    const std::string hi = "<font color=\"FF0000\">";
    EXPECT_NE(r.Text.find(Result(1, 1, 1, R("В начале было ") + hi + R("Слово</font>, и ") + hi +
                                              R("Слово</font> было у Бога."))),
              std::string::npos);
    EXPECT_NE(r.Text.find(Result(2, 2, 1, hi + R("Слово</font> (истинное)."))), std::string::npos);
    EXPECT_NE(r.Text.find(R("3 слова в 2 стихах.</font><br>1. Слово - ") + hi + "3</font><br></font><br>"),
              std::string::npos);
}

TEST_F(SearchTest, ListingsOfMissingVerses) {
    const TSearchResult greek = Run(nullptr, "", false, kMethodMissingInGreek);
    EXPECT_EQ(greek.Text, "<font color=\"#008000\">" + R("Стихи, отсутствующие в греческом тексте") +
                              ":</font><font color=\"FF0000\"> 2.</font><br><br>" +
                              Result(1, 1, 3, R("Все чрез Него начало быть.")) +
                              Result(2, 1, 5, R("И свет во тьме светит.")));
    EXPECT_EQ(greek.Ranges, R("Мф. 1:3 - Мф. 1:5"));

    // Words of the missing verse as glosses, or as Greek forms without the Greek font.
    EXPECT_NE(Run(nullptr, "", false, kMethodMissingInTranslation).Text.find(Result(1, 2, 3, R(" Бог"))),
              std::string::npos);
    const TSearchResult translation = Run(nullptr, "", true, kMethodMissingInTranslation);
    EXPECT_EQ(translation.Text, "<font color=\"#008000\">" + R("Стихи, отсутствующие в тексте перевода") +
                                    ":</font><font color=\"FF0000\"> 1.</font><br><br>" +
                                    Result(1, 2, 3, " qe\xF1w,"));
}

TEST_F(SearchTest, NothingFoundGivesTheHeaderAlone) {
    const TSearchResult r = Run(nullptr, R("нет"), false, kMethodSynodalText);
    EXPECT_EQ(r.Text, "<font color=\"#008000\">\"" + R("нет\"<br>Поиск по Синодальному тексту: ") +
                          "<font color=\"FF0000\">" + R("0 слов в 0 стихах") + ".</font><br></font><br>");
    EXPECT_EQ(r.Count, 0);
    EXPECT_EQ(r.Ranges, "");
    EXPECT_EQ(r.FullStats, "");
}

// Text pasted from a script code page 1251 lacks arrives as "????": punctuation only, like a
// query of punctuation. Neither may list every verse.
TEST_F(SearchTest, AQueryWithoutLettersFindsNothingAndSaysSo) {
    struct Case {
        uint8_t method;
        std::string text;
    } cases[] = {
        {kMethodSynodalText, R("中文 😀")},
        {kMethodSynodalText, R("Ελληνικά")},
        {kMethodSynodalText, "?!.,"},
        {kMethodSynodalText, R("(«—»)…")},
        {kMethodGloss, "????"},
        {kMethodGloss, R("«—»")},
        {kMethodGreekText, "????"},
        {kMethodGreekText, "''()"},
    };
    for (const Case& c : cases) {
        const bool greek = c.method == kMethodGreekText;
        const TSearchResult r = Run(nullptr, c.text, greek, c.method);
        EXPECT_EQ(r.Count, 0) << c.text;
        EXPECT_EQ(r.Ranges, "") << c.text;
        const std::string title = greek ? kGreekFont + c.text + "</font>" : c.text;
        const char* name = c.method == kMethodSynodalText ? "Поиск по Синодальному тексту"
                           : c.method == kMethodGloss     ? "Поиск по подстрочнику"
                                                          : "Поиск по греческому тексту";
        EXPECT_EQ(r.Text, "<font color=\"#008000\">\"" + title + "\"<br>" + R(name) + ": <font color=\"FF0000\">" +
                              R("в запросе нет букв, ничего не найдено") + ".</font><br></font><br>")
            << c.text;
        EXPECT_EQ(last.Text, c.text);  // remembered as typed all the same
    }
    // One letter among the punctuation is a query like any other.
    EXPECT_EQ(Refs(Run(nullptr, R("?Слово?"), false, kMethodSynodalText)), (std::vector<std::string>{"1:1:1", "1:2:1"}));
}

TEST_F(SearchTest, WordMethodsWithoutAStartWordFindNothing) {
    for (uint8_t method : {kMethodAllForms, kMethodExactForm, kMethodStrong}) {
        EXPECT_EQ(Run(nullptr, "", true, method).Count, 0);
        EXPECT_EQ(last.WordOffset, 0);
    }
}

TEST(SearchUnopened, ModulesWithoutBlocksFindNothing) {
    TTextModule main;
    TSimpleTextModule rst;
    TLastSearch last;
    for (uint8_t method = 0; method <= 7; ++method) {
        TSearchResult r;
        Search(main, rst, last, nullptr, "ab", false, method, r);
        EXPECT_EQ(r.Count, 0);
        EXPECT_EQ(r.Ranges, "");
    }
}

// Result pages of 50: a full page closes its range, the next page starts anew.
TEST(SearchPages, FiftyPerPage) {
    for (int verses : {50, 51, 101}) {
        TestModule m;
        for (int v = 1; v <= verses; ++v) m.Verse(1, 1, v, {Logos()});
        m.Synodal(1, 1, 1, "x");
        m.Open();
        TLastSearch last;
        TSearchResult r;
        Search(m.Main, m.Rst, last, m.Word(1, 1, 1, 0), "", false, kMethodStrong, r);
        EXPECT_EQ(r.Count, verses);
        const auto pages = SplitLines(r.Text);
        const auto ranges = SplitLines(r.Ranges);
        ASSERT_EQ(pages.size(), static_cast<size_t>((verses + 49) / 50)) << verses;
        ASSERT_EQ(ranges.size(), pages.size()) << verses;
        EXPECT_EQ(ranges[0], R("Мф. 1:1 - Мф. 1:50"));
        EXPECT_NE(pages[0].find(">50. <a href=\"#1:1:50\">"), std::string::npos);
        if (verses == 51) {
            EXPECT_EQ(ranges[1], R("Мф. 1:51 - Мф. 1:51"));
            EXPECT_EQ(pages[1].rfind("<font color=#0000FF>51. <a href=\"#1:1:51\">", 0), 0u);
            EXPECT_EQ(pages[1].find("52. "), std::string::npos);
        }
        if (verses == 101) {
            EXPECT_EQ(ranges[2], R("Мф. 1:101 - Мф. 1:101"));
        }
    }
}

// The result buffer is kept from one search to the next: a search after a larger one gives its
// own text, none of the larger one's, and the memory it leaves holds the largest result so far.
TEST(SearchPages, KeptBufferCarriesNothingOver) {
    const auto run = [](int verses, TSearchResult& r) {
        TestModule m;
        for (int v = 1; v <= verses; ++v) m.Verse(1, 1, v, {Logos()});
        m.Synodal(1, 1, 1, "x");
        m.Open();
        TLastSearch last;
        Search(m.Main, m.Rst, last, m.Word(1, 1, 1, 0), "", false, kMethodStrong, r);
    };
    TSearchResult small, large, again;
    run(3, small);
    run(400, large);
    run(3, again);
    EXPECT_EQ(again.Text, small.Text);
    EXPECT_EQ(again.Ranges, small.Ranges);
    const TResultMemory kept = TakeKeptResultMemory();
    EXPECT_GE(kept.Capacity(), large.Text.size() - large.HeaderSize);
}

TEST(MatchVerse, ItemsAgainstVerseWords) {
    RebuildHighlightTag();
    const std::string hi = "<font color=\"FF0000\">";
    struct Case {
        std::string verse, query;
        bool match;
        std::string line;  // the highlighted verse
    } cases[] = {
        {R("Слово, и слово."), R("слово"), true, hi + R("Слово</font>, и ") + hi + R("слово</font>.")},
        {R("(«Бог»)"), R("бог"), true, R("(«") + hi + R("Бог</font>»)")},
        {R("в начале"), R("чал"), true, R("в ") + hi + R("начале</font>")},
        {R("ааб"), R("аб"), false, ""},   // too little of the word is left after the mismatch
        {R("аааб"), R("аб"), true, hi + R("аааб</font>")},
        {R("бог и свет"), R("свет бог"), true, hi + R("бог</font> и ") + hi + R("свет</font>")},
        {R("бог и тьма"), R("свет бог"), false, ""},
        {R("Бог"), R("БОГ"), false, ""},  // capitals of the query are not folded here
        {R("бог"), R(" бог"), false, ""},
        {R("бог"), "", true, ""},
    };
    for (const auto& c : cases) {
        auto items = MakeQueryItems(c.query);
        EXPECT_EQ(MatchVerse(c.verse, items, nullptr, nullptr), c.match) << c.verse << " / " << c.query;
        TSearchStats stats(false);
        std::string line;
        MatchVerse(c.verse, items, &stats, &line);
        if (c.match) {
            EXPECT_EQ(line, c.line) << c.verse << " / " << c.query;
        }
    }
}

}  // namespace
}  // namespace tavrolex

namespace tavrolex {
namespace {

// A block the reader would reject, bound by hand: a word before any header,
// a header naming book 200, indices outside the lists, a record cut short at
// the end and an area size larger than the block. Nothing may be read outside
// the area (the sanitizer build checks that).
TEST(SearchOddArea, StaysInsideTheArea) {
    const uint8_t area[] = {
        5, 0, 1, 0, 7, 0, 0, 0, 0, 0,               // word before the first header
        1, 0, 0, 0, 0xFF, 0xFF, 3, 0, 200, 0,       // header: book 200, chapter 0, verse 3
        9, 9, 9, 9, 7, 0, 1, 0, 1, 0,               // word with indices outside every list
        1, 0, 2, 0, 3,                              // cut short
    };
    std::vector<uint8_t> block(48, 0);
    block.insert(block.end(), std::begin(area), std::end(area));
    TTextModule main;
    main.Data = block.data();
    main.Units = block.data() + 48;
    main.Size = static_cast<uint32_t>(block.size());
    main.UnitsSize = 1000;
    TSimpleTextModule rst;
    TLastSearch last;
    const PTextUnit word = reinterpret_cast<PTextUnit>(main.Units);
    for (uint8_t method = 0; method <= 7; ++method) {
        TSearchResult r;
        Search(main, rst, last, word, "ab", method == kMethodGreekText, method, r);
        if (method == kMethodStrong) {
            EXPECT_EQ(r.Count, 1);  // the word before the header is no verse of its own
            EXPECT_NE(r.Text.find("<a href=\"#200:0:3\"><u></u></a>"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace tavrolex
