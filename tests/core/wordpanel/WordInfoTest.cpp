/*
 * Checks the word panel's HTML builders against exact expected output: the markup helpers
 * (one-pass replacement, Greek font tags, link styling), the abbreviation table with its expansion
 * and hints, and the assembly of a full or brief word description from a test module, a Strong's
 * list and a dictionary list. Expected strings are written in UTF-8, while the code under test
 * reads and returns code page 1251, so every input goes through Cp and every output through Utf
 * before comparing. The fixture wires three sources into one TWordSources, which every description
 * call reads.
 */
#include <gtest/gtest.h>

#include <set>

#include "../search/TestModule.h"
#include "morphology/MorphologyDecoder.h"
#include "text/CodePage1251.h"
#include "wordpanel/WordInfo.h"

namespace tavrolex {
namespace {

// Used on every input and on table tokens, because the tables and lists hold code page 1251 bytes.
std::string Cp(std::string_view utf8) { return Utf8ToCp1251(utf8); }
std::string Utf(std::string_view cp) { return Cp1251ToUtf8(cp); }

// A string list block holding the given strings (code page 1251) and an index over it.
struct ListFixture {
    std::string block;
    TStrList list;
    explicit ListFixture(const std::vector<std::string>& items) {
        // The block's 4-byte header, in native byte order, holds the item count minus one, so 3100
        // items store 3099.
        const uint32_t n = static_cast<uint32_t>(items.size()) - 1;
        block.assign(reinterpret_cast<const char*>(&n), 4);
        // Each string is stored with its terminating NUL, one after another, straight after the
        // header.
        for (const auto& s : items) block += s + '\0';
        EXPECT_TRUE(list.Load(block.data(), static_cast<uint32_t>(block.size())));
    }
};

TEST(ReplaceAllTest, OnePassLeftToRight) {
    struct Case {
        const char *text, *from, *to, *want;
    } cases[] = {
        {"a<F>b<F>", "<F>", "</font>", "a</font>b</font>"},
        {"aaa", "aa", "x", "xa"},               // non-overlapping, from the left
        {"ab", "a", "aa", "aab"},               // inserted text is not searched again
        {"<f>", "<F>", "x", "<f>"},             // letter case matters
        {"", "a", "b", ""},
        {"abc", "", "x", "abc"},
    };
    // For "aaa" with "aa": the match at 0 is consumed, and the single "a" left over cannot match,
    // giving "xa".
    for (const auto& c : cases) EXPECT_EQ(ReplaceAll(c.text, c.from, c.to), c.want) << c.text;
}

TEST(MarkupRoutinesTest, GreekTagsAndLinks) {
    // The colour value comes out with its bytes reversed: 0xFF0000 is written as #0000FF.
    EXPECT_EQ(ReplaceGreekTags("x<FG>lo/gos<F>y", true, 0xFF0000),
              "x<font face=\"Nelko\" size=\"5\" color=\"#0000FF\">lo/gos</font>y");
    // With false the font carries no colour attribute; each tag pair gets its own font element.
    EXPECT_EQ(ReplaceGreekTags("<FG>a<F><FG>b<F>", false, 0xFF0000),
              "<font face=\"Nelko\" size=\"5\">a</font><font face=\"Nelko\" size=\"5\">b</font>");
    // Each anchor, whether its target starts with $ or %, gets wrapped in a blue underlined font.
    EXPECT_EQ(StyleLinks("see <a href=\"$3056\">3056</a>, <a href=\"%7\">x</a>"),
              "see <font color=\"#0000FF\"><u><a href=\"$3056\">3056</a></u></font>, "
              "<font color=\"#0000FF\"><u><a href=\"%7\">x</a></u></font>");
    // Only "<a " with its blank opens a link.
    EXPECT_EQ(StyleLinks("<abbr>"), "<abbr>");
}

TEST(AbbreviationTest, TableIsWellFormed) {
    const auto& rows = DictionaryAbbreviations();
    // Row count and indices below are fixed, so adding or reordering rows means updating this
    // test.
    ASSERT_EQ(rows.size(), 102u);
    std::set<std::string> tokens;
    for (const auto& row : rows) {
        // Tokens must be unique, or lookup by token would be ambiguous; each token includes its
        // closing quote.
        EXPECT_TRUE(tokens.insert(row.Token).second) << row.Token;
        EXPECT_EQ(row.Token.front(), '#');
        EXPECT_EQ(row.Token.back(), '"');
        // Explanations are shown as plain hints: no markup in them.
        EXPECT_EQ(row.Explanation.find('<'), std::string::npos) << row.Token;
    }
    EXPECT_EQ(Utf(rows[0].Explanation), "Эсхил (525-456 гг. до н.э.)");
    // The token is compared in code page 1251, the table's own encoding.
    EXPECT_EQ(rows[69].Token, Cp("#атт\""));
    // The last six rows have no explanation; they are the ones expanded without a link below.
    for (size_t i = 96; i < 102; ++i) EXPECT_TRUE(rows[i].Explanation.empty()) << i;
}

TEST(AbbreviationTest, Expands) {
    struct Case {
        const char *text, *want;  // UTF-8
    } cases[] = {
        {"#Aesch\" Ag.", "<a href=*#Aesch\"><font color=\"008000></u>Эсхил</a></font></a> Ag."},
        {"#Aeschin\"", "<a href=*#Aeschin\"><font color=\"008000></u>Эсхин</a></font></a>"},
        {"#aor1\"", "<a href=*#aor1\"><font color=\"008000></u>aor.1</font></a>"},
        {"#I\" и #II\"", "<font color=\"FF0000\"><b>I.</b></font> и <font color=\"FF0000\"><b>II.</b></font>"},
        {"#эп\" #эпион\"",
         "<a href=*#эп\"><font color=\"008000></u>эпич.</font></a> "
         "<a href=*#эпион\"><font color=\"008000></u>эпион.</font></a>"},
        {"#Unknown\" #Aesch", "#Unknown\" #Aesch"},
    };
    // The cases show that the closing quote ends a token, so "#Aesch\"" does not match inside
    // "#Aeschin\"" and "#эп\"" does not match inside "#эпион\"". Rows without an explanation
    // become red bold text with no link, while an unknown token or one without its quote stays
    // unchanged.
    for (const auto& c : cases) EXPECT_EQ(Utf(ExpandAbbreviations(Cp(c.text))), c.want) << c.text;
}

TEST(AbbreviationTest, HintsOfLinks) {
    struct Case {
        const char* link;
        std::optional<std::string> hint;  // UTF-8
    } cases[] = {
        {"*#Aesch", "Эсхил (525-456 гг. до н.э.)"},
        {"*#Hom", "Гомер (X-IX вв. до н.э.)"},
        {"*#эпион", "эпическо-ионическая форма"},
        {"*#I", ""},  // a row without explanation never makes a link
        {"*#aesch", std::nullopt},
        {"*#Nope", std::nullopt},
        {"#1:1:1", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        // A link is "*#" plus the token without its quote; lookup is case sensitive, so "*#aesch"
        // finds nothing.
        auto hint = AbbreviationHint(Cp(c.link));
        // Asserting here keeps the dereference below from running when only one side has a value;
        // an empty string (a known row without explanation) is distinct from nullopt.
        ASSERT_EQ(hint.has_value(), c.hint.has_value()) << c.link;
        if (hint) {
            EXPECT_EQ(Utf(*hint), *c.hint) << c.link;
        }
    }
}

class WordInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One verse with three words, each of which has a Strong's number, a morphology code and a
        // lemma; the third lemma carries a homonym mark "(II)".
        module.Verse(1, 1, 1,
                     {{"lo/gos,", "slovo", 3056, "N-NSM", "lo/gos"},
                      {"kai\\", "i", 2532, "CONJ", "kai/"},
                      {"dou=los", "rab", 1401, "N-NSM", "dou=los (II)"}});
        module.Open();
        sources.Module = &module.Main;
        sources.Strongs = &strongs.list;
        sources.Dictionary = &dictionary.list;
        // Written out as #0000FF, as in the markup tests.
        sources.GreekColor = 0xFF0000;  // blue
        sources.MnemColor = 0x008000;   // green
    }
    test::TestModule module;
    // Entry 3056 has Greek tags and a cross reference; 2532 is empty.
    ListFixture strongs{[] {
        // 3100 entries make indices 0 to 3099 valid, so 3100 is the first one out of range.
        std::vector<std::string> s(3100);
        s[3056] = "<FG>lo/gos<F> word, see <a href=\"$3004\">3004</a>";
        return s;
    }()};
    // Lemma 0 (lo/gos) has an article with an abbreviation, a Greek tag and a link; lemma 1 none.
    ListFixture dictionary{{Cp("<FG>lo/gos<F> #Hom\" <a href=\"%1\">ср.</a>"), ""}};
    TWordSources sources;
};

TEST_F(WordInfoTest, FullDescriptionInOrder) {
    PTextUnit word = module.Word(1, 1, 1, 0);
    const std::string greek = "<font face=\"Nelko\" size=\"5\" color=\"#0000FF\">";
    const std::string link = "<font color=\"#0000FF\"><u><a href=\"$3004\">3004</a></u></font>";
    // Order of a full description: word and lemma, morphology code with its decoded text, Strong's
    // number and entry (Greek coloured, link styled), then the dictionary heading and article
    // (Greek uncoloured, abbreviation expanded, link styled).
    const std::string want =
        greek + "lo/gos</font>, корневая форма " + greek + "lo/gos</font><br><font color=\"008000\">N-NSM: " +
        Utf(DecodeMorphology("N-NSM", ", ")) + "</font><br><br>Номер Стронга: <font color=\"008000\">3056</font><br>" +
        greek + "lo/gos</font> word, see " + link +
        "<font color=\"FF0000\"><br><br><b>Словарное определение для</b></font> "
        "<font face=\"Nelko\" size=\"5\">lo/gos</font> "
        "<a href=*#Hom\"><font color=\"008000></u>Гомер</a></font></a> "
        "<font color=\"#0000FF\"><u><a href=\"%1\">ср.</a></u></font>";
    EXPECT_EQ(Utf(GetWordInfo(sources, word, false)), want);
}

TEST_F(WordInfoTest, BriefDescription) {
    PTextUnit word = module.Word(1, 1, 1, 0);
    const std::string greek = "<font face=\"Nelko\" size=\"5\" color=\"#0000FF\">";
    // The brief form keeps only word, lemma in brackets and the Strong's entry; its cross
    // reference is left unstyled.
    EXPECT_EQ(Utf(GetWordInfo(sources, word, true)),
              greek + "lo/gos</font>   [" + greek + "lo/gos</font>]<br><br>" + greek +
                  "lo/gos</font> word, see <a href=\"$3004\">3004</a>");
}

TEST_F(WordInfoTest, HomonymMarkStaysOutOfTheGreekFace) {
    // Its I's drawn in the Greek face would read as iotas.
    const std::string greek = "<font face=\"Nelko\" size=\"5\" color=\"#0000FF\">";
    PTextUnit word = module.Word(1, 1, 1, 2);
    // The "(II)" after the lemma is closed out of the Greek font in both the full and brief forms.
    EXPECT_NE(Utf(GetWordInfo(sources, word, false)).find(", корневая форма " + greek + "dou=los</font> (II)<br>"),
              std::string::npos);
    EXPECT_NE(Utf(GetWordInfo(sources, word, true)).find("[" + greek + "dou=los</font> (II)]"), std::string::npos);
}

TEST_F(WordInfoTest, MissingPartsAreLeftOut) {
    // An empty Strong's entry adds nothing, an empty article adds no heading.
    const std::string info = Utf(GetWordInfo(sources, module.Word(1, 1, 1, 1), false));
    EXPECT_NE(info.find("Номер Стронга: <font color=\"008000\">2532</font><br>"), std::string::npos);
    // Nothing may follow the number line when the Strong's entry is empty.
    EXPECT_TRUE(info.ends_with("2532</font><br>")) << info;
    EXPECT_EQ(info.find("Словарное"), std::string::npos);
    // Without string lists or a word there is still no crash.
    TWordSources bare;
    bare.Module = &module.Main;
    // Only the module is set here, so the Strong's and dictionary parts must be skipped rather
    // than read through null pointers.
    EXPECT_FALSE(GetWordInfo(bare, module.Word(1, 1, 1, 0), false).empty());
    EXPECT_EQ(GetWordInfo(sources, nullptr, true), "");
}

TEST_F(WordInfoTest, StrongEntryAlone) {
    EXPECT_EQ(Utf(StrongEntryText(sources, 3056)),
              "Номер Стронга: <font color=\"008000\">3056</font><br>"
              "<font face=\"Nelko\" size=\"5\" color=\"#0000FF\">lo/gos</font> word, see <a href=\"$3004\">3004</a>");
    EXPECT_EQ(Utf(StrongEntryText(sources, 2532)), "Номер Стронга: <font color=\"008000\">2532</font><br>");
    // Indices past the end and negative ones both give an empty string, not just the number line.
    EXPECT_EQ(StrongEntryText(sources, 3100), "");
    EXPECT_EQ(StrongEntryText(sources, -1), "");
}

TEST_F(WordInfoTest, DictionaryArticleAlone) {
    const std::string article = Utf(DictionaryArticleText(sources, 0));
    EXPECT_TRUE(article.starts_with("<font color=\"FF0000\"><b>Словарное определение для </b></font>"
                                    "<font face=\"Nelko\" size=\"5\">lo/gos</font> <a href=*#Hom\">"))
        << article;
    // An empty article gives no heading at all; 2 and -5 are outside the two-entry list.
    EXPECT_EQ(DictionaryArticleText(sources, 1), "");
    EXPECT_EQ(DictionaryArticleText(sources, 2), "");
    EXPECT_EQ(DictionaryArticleText(sources, -5), "");
}

TEST_F(WordInfoTest, WhichClicksExplain) {
    PTextUnit word = module.Word(1, 1, 1, 0);
    // Index -1 yields a unit that is not a word, so clicks on it are never explained.
    PTextUnit header = module.Word(1, 1, 1, -1);
    struct Case {
        PTextUnit ref;
        int line;
        bool want;
    } cases[] = {
        {word, 0, true}, {word, 1, true}, {word, 2, false}, {word, 3, false},
        {header, 1, false}, {nullptr, 1, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsExplainableClick(c.ref, c.line), c.want) << c.line;
}

}  // namespace
}  // namespace tavrolex
