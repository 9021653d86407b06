// The usage section: glosses grouped by stem, counted from the verse only, shown compactly.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "LemmaUsage.h"

namespace tavrolex {
namespace {

UsageWord Word(int chapter, int verse, std::string gloss, bool fromVerse = true, std::string lemma = "λόγος",
               std::string morph = "N-NSM") {
    return {4, chapter, verse, std::move(lemma), std::move(morph), std::move(gloss), fromVerse};
}

// Find looks a lemma up in CountLemmaUsage's output. When the lemma is missing, it records a
// non-fatal failure and returns an empty usage, so the caller's later checks still run, and fail,
// without touching a bad reference.
const LemmaUsage& Find(const std::vector<LemmaUsage>& usages, const std::string& lemma) {
    for (const auto& u : usages)
        if (u.lemma == lemma) return u;
    // This is a function-local static, so the reference Find returns stays valid after Find itself
    // returns.
    static const LemmaUsage none;
    ADD_FAILURE() << "no usage for " << lemma;
    return none;
}

// There are 17 words, and the one marked false is not counted, so counted is 16. The first
// rendering's 9 is 3 "Слово", 2 "слово", 3 "слова" and 1 "слову". The second is 5 "Речи" words,
// and the third is 2 "учение" words, which makes 16 in all.
TEST(LemmaUsageTest, CaseAndNumberFormsCountTogether) {
    const std::vector<UsageWord> words = {
        Word(1, 1, "Слово"), Word(1, 1, "Слово"), Word(1, 14, "Слово"), Word(2, 22, "слово"),
        Word(4, 41, "слова"), Word(4, 50, "слову"), Word(5, 24, "слово"), Word(5, 38, "слова"),
        Word(7, 40, "слова"), Word(6, 60, "учение"), Word(7, 16, "учение"),
        Word(8, 31, "слово", false),  // a fallback: left out
        Word(8, 43, "Речи"),  // printed only with a capital: shown so
        Word(9, 1, "Речи"), Word(9, 2, "Речи"), Word(9, 3, "Речи"), Word(9, 4, "речи"),  // 1 in 5 small
    };
    // The result is copied into a value because the vector from CountLemmaUsage is a temporary; a
    // reference into it would dangle.
    const LemmaUsage usage = Find(CountLemmaUsage(words), "λόγος");
    EXPECT_EQ(usage.kind, UsageKind::Content);
    EXPECT_EQ(usage.total, 17);
    EXPECT_EQ(usage.counted, 16);
    ASSERT_EQ(usage.renderings.size(), 3u);
    const UsageRendering& first = usage.renderings[0];
    EXPECT_EQ(first.count, 9);
    // "Слово" and "слово" are one form (5), shown in lower case, though the capital is more
    // frequent; "слова" (3) is common beside it, "слову" (1) is not.
    EXPECT_EQ(first.forms, (std::vector<std::string>{"слово", "слова"}));
    // The two words in 1:1 give one verse entry, so the three listed verses are 1:1, 1:14 and
    // 2:22.
    ASSERT_EQ(first.verses.size(), 3u);  // the first three verses, each once
    // chapter * 100 + verse packs a reference into one number, so 1:14 becomes 114.
    EXPECT_EQ(first.verses[1].chapter * 100 + first.verses[1].verse, 114);
    EXPECT_EQ(first.verses[2].chapter * 100 + first.verses[2].verse, 222);
    EXPECT_EQ(usage.renderings[1].forms, (std::vector<std::string>{"Речи"}));
    // The count of 5 includes the lower-case "речи" in 9:4, although only the capital form is
    // listed.
    EXPECT_EQ(usage.renderings[1].count, 5);
    EXPECT_EQ(usage.renderings[2].forms, (std::vector<std::string>{"учение"}));
    EXPECT_EQ(usage.renderings[2].count, 2);
}

// "благодать" comes first in forms although "благодати" comes first in the text, and "благодать"
// is the form that occurs twice. All four words end up in one rendering.
TEST(LemmaUsageTest, NounsInAtJoinTheirOtherCases) {
    // The stemmer gives "благодать" a stem of its own; "печать" has no other case here.
    const std::vector<UsageWord> words = {
        Word(1, 14, "благодати", true, "χάρις"), Word(1, 16, "благодать", true, "χάρις"),
        Word(1, 17, "благодать", true, "χάρις"), Word(2, 1, "благодатью", true, "χάρις"),
        Word(3, 1, "печать", true, "σφραγίς"),
    };
    const auto usages = CountLemmaUsage(words);
    const LemmaUsage& grace = Find(usages, "χάρις");
    ASSERT_EQ(grace.renderings.size(), 1u);
    EXPECT_EQ(grace.renderings[0].count, 4);
    EXPECT_EQ(grace.renderings[0].forms, (std::vector<std::string>{"благодать", "благодати", "благодатью"}));
    EXPECT_EQ(grace.renderings[0].verses.front().verse, 14);  // text order kept across the join
    // "печать" has no other case to join, so its rendering holds that single form.
    EXPECT_EQ(Find(usages, "σφραγίς").renderings[0].forms, (std::vector<std::string>{"печать"}));
}

// Each lemma here has one word, so its own morph tag decides the kind. T- gives Article; CONJ, P-
// and PREP give Function; V and ADV give Content. ὧδε's word has fromVerse false, so nothing is
// counted for it and its markup reports no direct counterpart.
TEST(LemmaUsageTest, KindComesFromTheMostFrequentWordClass) {
    const std::vector<UsageWord> words = {
        Word(1, 1, "", false, "ὁ", "T-NSM"),   Word(1, 1, "и", true, "καί", "CONJ"),
        Word(1, 2, "его", true, "αὐτός", "P-GSM"), Word(1, 3, "в", true, "ἐν", "PREP"),
        Word(1, 4, "был", true, "εἰμί", "V-IAI-3S"), Word(1, 5, "тут", false, "ὧδε", "ADV"),
    };
    const auto usages = CountLemmaUsage(words);
    // A null markup means only the kind is checked for that lemma.
    const struct {
        const char* lemma;
        UsageKind kind;
        const char* markup;
    } cases[] = {
        {"ὁ", UsageKind::Article, "<b>В Синодальном переводе</b>: артикль, по-русски не передаётся.<br>"},
        {"καί", UsageKind::Function,
         "<b>В Синодальном переводе</b>: передаётся по смыслу или не передаётся; чаще всего «и» 1 (из 1 употр.).<br>"},
        {"αὐτός", UsageKind::Function, nullptr},
        {"ἐν", UsageKind::Function, nullptr},
        {"εἰμί", UsageKind::Content,
         "<b>В Синодальном переводе</b> (1 употр.):<br><b>был</b> 1: <a href=#4:1:4>Ин. 1:4</a><br>"},
        {"ὧδε", UsageKind::Content, "<b>В Синодальном переводе</b>: прямого соответствия не найдено (1 употр.).<br>"},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE tags every failure inside the loop with the lemma being checked.
        SCOPED_TRACE(c.lemma);
        const LemmaUsage& usage = Find(usages, c.lemma);
        EXPECT_EQ(usage.kind, c.kind);
        if (c.markup) {
            EXPECT_EQ(UsageMarkup(usage), c.markup);
        }
    }
}

// The 14 words make 10 renderings. "дом/дома" comes from 1:1, 1:2 and 2:1, and "храм/храма" from
// 1:3, 1:4 and 2:2. The eight single glosses follow in text order. Only eight renderings are
// written out, so "обитель" and "двор" are folded into "и др. (2)".
TEST(LemmaUsageTest, LongListsEndInOthers) {
    const char* const glosses[] = {"дом", "дома", "храм", "храма", "жилище", "семья", "род", "селение",
                                   "хижина", "палата", "обитель", "двор"};
    std::vector<UsageWord> words;
    // "дом"/"дома" 3 times, "храм"/"храма" twice, the rest once.
    for (int i = 0; i < 12; ++i) words.push_back(Word(1, i + 1, glosses[i], true, "οἶκος"));
    words.push_back(Word(2, 1, "дом", true, "οἶκος"));
    words.push_back(Word(2, 2, "храм", true, "οἶκος"));

    const LemmaUsage usage = Find(CountLemmaUsage(words), "οἶκος");
    ASSERT_EQ(usage.renderings.size(), 10u);
    const std::string markup = UsageMarkup(usage);
    EXPECT_EQ(markup.find("<b>В Синодальном переводе</b> (14 употр.):<br><b>дом/дома</b> 3: "
                          "<a href=#4:1:1>Ин. 1:1</a>, <a href=#4:1:2>Ин. 1:2</a>, <a href=#4:2:1>Ин. 2:1</a><br>"
                          "<b>храм/храма</b> 3:"),
              0u)
        << markup;
    // Eight renderings, then the words of the last two summed up.
    EXPECT_NE(markup.find("<b>палата</b>"), std::string::npos);
    EXPECT_EQ(markup.find("<b>обитель</b>"), std::string::npos);
    const std::string others = "и др. (2)<br>";
    // This compares the tail of the markup, which checks that it ends with the summed-up rest.
    EXPECT_EQ(markup.compare(markup.size() - others.size(), others.size(), others), 0) << markup;

    // One rendering more than the eight is shown rather than summed up.
    words.pop_back();
    // Dropping the 2:2 "храм" and the "двор" at index 11 leaves 9 renderings: "дом/дома" 3,
    // "храм/храма" 2 and seven singles. Nine is one more than eight, so all of them are written
    // out.
    words.erase(words.begin() + 11);
    EXPECT_EQ(UsageMarkup(Find(CountLemmaUsage(words), "οἶκος")).find("и др."), std::string::npos);
}

// The homonym number in brackets is moved outside the <FG>…<F> span. A bracketed letter, as in
// "(ν)", stays inside the span.
TEST(LemmaUsageTest, HomonymMarkStaysOutsideTheGreek) {
    const struct {
        const char* lemma;
        const char* heading;
    } cases[] = {
        {"δοῦλος (II)", "<FG>δοῦλος<F> (II)"},
        {"ἄπειμι (I)", "<FG>ἄπειμι<F> (I)"},
        {"ἔξεστι(ν)", "<FG>ἔξεστι(ν)<F>"},  // a letter in brackets is Greek
        {"λόγος", "<FG>λόγος<F>"},
    };
    for (const auto& c : cases) EXPECT_EQ(LemmaHeading(c.lemma), c.heading) << c.lemma;
}

TEST(LemmaUsageTest, VerseLinksUseTheProgramsReferences) {
    // The href carries book:chapter:verse; book 4 reads as "Ин." and book 14 as "1 Кор.".
    EXPECT_EQ(VerseLinkMarkup({4, 1, 1}), "<a href=#4:1:1>Ин. 1:1</a>");
    EXPECT_EQ(VerseLinkMarkup({14, 13, 2}), "<a href=#14:13:2>1 Кор. 13:2</a>");
}

// With the Russian dictionary: renderings grouped by lemma, and unsure ones left out.
TEST(LemmaUsageTest, RenderingsGroupByTheDictionarysLemmaAndUnsureOnesAreLeftOut) {
    // The dictionary is built by hand with three lexemes. Each form is both added to its lexeme
    // and registered as a parse of itself with weight 1.0.
    RussianMorphology morphology;
    const int christ = morphology.AddLexeme("христос#1", "христос");
    const int god = morphology.AddLexeme("бог#1", "бог");
    const int godly = morphology.AddLexeme("божий#1", "божий");
    for (const auto& [form, lexeme, tag] : std::vector<std::tuple<std::string, int, const char*>>{
             {"христос", christ, "NOUN,anim,masc sing,nomn"}, {"христа", christ, "NOUN,anim,masc sing,gent"},
             {"бог", god, "NOUN,anim,masc sing,nomn"}, {"боже", god, "NOUN,anim,masc sing,voct"},
             {"божий", godly, "ADJF masc,sing,nomn"}}) {
        morphology.AddForm(lexeme, form, ParseRussianTags(tag));
        morphology.AddParse(form, lexeme, ParseRussianTags(tag), 1.0);
    }
    UsageOptions options;
    options.morphology = &morphology;
    std::vector<UsageWord> words;
    for (int verse = 1; verse <= 6; ++verse) words.push_back(Word(1, verse, "Христос", true, "Χριστός"));
    for (int verse = 7; verse <= 12; ++verse) words.push_back(Word(1, verse, "Христа", true, "Χριστός"));
    // This word occurs once, against twelve that share a lexeme; the test expects it left out.
    words.push_back(Word(2, 1, "кротостью", true, "Χριστός"));  // once, against twelve that agree
    UsageWord unsure = Word(2, 2, "крестившиеся", true, "Χριστός");
    unsure.sure = false;  // the aligner's doubtful link
    words.push_back(unsure);
    words.push_back(Word(3, 1, "Боже", true, "θεός"));
    words.push_back(Word(3, 2, "Бог", true, "θεός"));
    words.push_back(Word(3, 3, "Божий", true, "θεός"));
    // With the dictionary, "Христос" and "Христа" are forms of one lexeme and join into one
    // rendering of 12. "Боже" and "Бог" share бог#1 and form the rendering of 2, while "Божий"
    // belongs to божий#1 and stays a rendering of its own.
    const auto usages = CountLemmaUsage(words, options);

    const LemmaUsage& christUsage = Find(usages, "Χριστός");
    ASSERT_EQ(christUsage.renderings.size(), 1u);
    EXPECT_EQ(christUsage.renderings[0].count, 12);
    EXPECT_EQ(christUsage.renderings[0].forms, (std::vector<std::string>{"Христос", "Христа"}));
    EXPECT_EQ(christUsage.counted, 12);
    EXPECT_EQ(christUsage.leftOut, 2);
    const LemmaUsage& godUsage = Find(usages, "θεός");
    ASSERT_EQ(godUsage.renderings.size(), 2u);  // Боже with Бог, Божий apart
    EXPECT_EQ(godUsage.renderings[0].count, 2);
    // Without the dictionary, stems keep «Христа» apart from «Христос».
    EXPECT_EQ(Find(CountLemmaUsage(words), "Χριστός").renderings.size(), 2u);
}

}  // namespace
}  // namespace tavrolex
