// The glosser's smaller parts: Russian forms of one word, gerunds made from a verb, word classes
// settled by the text's other forms, the best assignment, shared verses and ὅτι by its sense.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GlossCooccurrence.h"
#include "GlossFunctionWords.h"
#include "GlossMatching.h"
#include "GlossRenderings.h"
#include "RussianText.h"
#include "RussianWordClass.h"

namespace tavrolex {
namespace {

// Two forms count as one word by a shared stem, by a set-aside prefix, or by an alternation such
// as щ against ст.
TEST(RussianStem, FormsOfOneWordByStemOrLetters) {
    RussianStemmer stemmer;
    EXPECT_TRUE(SharesRussianStem("родил", "родила", stemmer));
    EXPECT_TRUE(SharesRussianStem("увидел", "увидев", stemmer));
    EXPECT_TRUE(SharesRussianStem("задремали", "дремлет", stemmer));  // the prefix set aside
    EXPECT_TRUE(SharesRussianStem("очищать", "очистит", stemmer));    // щ and ст
    EXPECT_FALSE(SharesRussianStem("сказал", "показал", stemmer));  // not from both
    EXPECT_FALSE(SharesRussianStem("слово", "дом", stemmer));
}

// A whole negation word is distinct from a word that merely begins with "не". "невидимое" counts
// as negated, while "небо" does not count as a negation.
TEST(RussianNegation, WordsAndGlosses) {
    for (const char* word : {"не", "ни", "нет", "никто", "никогда", "нельзя"}) EXPECT_TRUE(IsRussianNegation(word)) << word;
    for (const char* word : {"небо", "нести", "и"}) EXPECT_FALSE(IsRussianNegation(word)) << word;
    EXPECT_TRUE(IsNegatedRussianWord("невидимое"));
    EXPECT_TRUE(GlossHasNegation("чтобы не"));
    EXPECT_TRUE(GlossHasNegation("Разве"));
    EXPECT_FALSE(GlossHasNegation("чтобы"));
    EXPECT_TRUE(IsPersonalPronoun("него"));
    EXPECT_FALSE(IsPersonalPronoun("который"));
}

// One case per finite form: whether the verb is perfective, and the gerund expected from the
// regular patterns.
struct GerundCase {
    const char* finite;
    bool perfective;
    const char* gerund;  // "" when the regular patterns do not settle it
};

class GerundTest : public testing::TestWithParam<GerundCase> {};

TEST_P(GerundTest, FromThePastOrThePresent) {
    EXPECT_EQ(GerundOf(GetParam().finite, GetParam().perfective), GetParam().gerund) << GetParam().finite;
}

// Perfective pasts take -в or -вшись, while present forms and imperfective pasts take -я or -а.
// Forms whose stem changes or that no pattern covers must give "" rather than a guess.
INSTANTIATE_TEST_SUITE_P(
    Cases, GerundTest,
    testing::Values(GerundCase{"услышала", true, "услышав"}, GerundCase{"наклонился", true, "наклонившись"},
                    GerundCase{"взял", true, "взяв"}, GerundCase{"исторгли", true, "исторгши"},
                    GerundCase{"увидят", true, "увидя"}, GerundCase{"скажут", true, ""},
                    GerundCase{"говорит", false, "говоря"},
                    GerundCase{"знает", false, "зная"}, GerundCase{"пишет", false, "пиша"},
                    GerundCase{"надеется", false, "надеясь"}, GerundCase{"размышлял", false, "размышляя"},
                    GerundCase{"служил", false, "служа"}, GerundCase{"навел", true, "наведя"},
                    GerundCase{"развели", true, "разведя"}, GerundCase{"омертвел", true, "омертвев"},
                    GerundCase{"беседовал", false, "беседуя"}, GerundCase{"утешал", false, "утешая"},
                    GerundCase{"пребудет", true, ""}, GerundCase{"скажет", false, ""}, GerundCase{"пьет", false, ""}, GerundCase{"учит", false, "уча"},
                    // Irregular or changing stems are left alone.
                    GerundCase{"пришел", true, ""}, GerundCase{"писал", false, ""}, GerundCase{"может", false, ""},
                    GerundCase{"сказал", false, ""}, GerundCase{"дом", true, ""}));

// The text holds the infinitive страдать, so страдала is settled as a verb. It holds могилу and
// могиле, so могила is settled as a noun.
TEST(RussianWordClass, OtherFormsOfTheTextSettleVerbOrNoun) {
    const std::set<std::string> text = {"страдать", "могилу", "могиле", "пришли", "земли", "землю"};
    auto known = [&](std::string_view form) { return text.count(std::string(form)) != 0; };
    const unsigned suffering = RefineByOtherForms("страдала", GuessRussianClasses("страдала"), known);
    EXPECT_TRUE(suffering & kRuVerb);
    EXPECT_FALSE(suffering & kRuNoun);
    const unsigned grave = RefineByOtherForms("могила", GuessRussianClasses("могила"), known);
    EXPECT_TRUE(grave & kRuNoun);
    EXPECT_FALSE(grave & kRuVerb);
    // Nothing else of the word in the text: both readings stay.
    const unsigned unknown = RefineByOtherForms("стрела", GuessRussianClasses("стрела"), known);
    EXPECT_EQ(unknown & (kRuVerb | kRuNoun), kRuVerb | kRuNoun);
    // A class already settled as verb alone comes back unchanged.
    EXPECT_EQ(RefineByOtherForms("говорит", kRuVerb, known), kRuVerb);
}

// The gerund говоря fits a present participle code fully. An adjective form fits it only partly,
// yet still better than a verb fits a noun code.
TEST(RussianWordClass, ClosedClassesAndFit) {
    for (const char* word : {"тогда", "того", "когда", "ним"}) EXPECT_TRUE(IsClosedClassRussian(word)) << word;
    for (const char* word : {"десять", "свет", "говорит"}) EXPECT_FALSE(IsClosedClassRussian(word)) << word;
    EXPECT_EQ(ClassFit("V-PAP-NSM", false, GuessRussianClasses("говоря")), 1.0);
    EXPECT_LT(ClassFit("V-PAP-NSM", false, GuessRussianClasses("спокойными")), 1.0);
    EXPECT_GT(ClassFit("V-PAP-NSM", false, GuessRussianClasses("спокойными")), ClassFit("N-NSM", false, kRuVerb));
}

// Greedy row-first would take 3.0 for row 0 in column 0, leaving row 1 with only 0.0, for a total
// of 3.0. The swap gives 2.5 + 2.0 = 4.5, hence {1, 0}.
TEST(BestAssignment, TheBestWholeNotTheBestFirst) {
    // Row 0 likes column 0 best, but row 1 can only use column 0: the whole is better swapped.
    EXPECT_EQ(BestAssignment({{3.0, 2.5}, {2.0, 0.0}}, 2), (std::vector<int>{1, 0}));
    // A pair scored 0 is never made; a row may stay without a column.
    EXPECT_EQ(BestAssignment({{0.0, 0.0}, {1.0, 0.0}}, 2), (std::vector<int>{-1, 0}));
    // With one column, row 1 scores 2.0 against row 0's 1.0 and takes it, leaving row 0 at -1.
    EXPECT_EQ(BestAssignment({{1.0}, {2.0}}, 1), (std::vector<int>{-1, 0}));
    EXPECT_TRUE(BestAssignment({}, 3).empty());
    // Equal scores: the same answer every time, by index.
    EXPECT_EQ(BestAssignment({{1.0, 1.0}, {1.0, 1.0}}, 2), BestAssignment({{1.0, 1.0}, {1.0, 1.0}}, 2));
}

// Each pair holds source ids, then target ids, with an empty third part. Word 0 is in verses 0 and
// 1, word 1 in verses 0 and 2, and word 10 in verses 0 and 1. That gives Dice(0,10) = 2·2/(2+2) =
// 1 and Dice(1,10) = 2·1/(2+2).
TEST(Cooccurrence, DiceOverVerses) {
    const std::vector<SentencePair> corpus = {{{0, 1}, {10, 11}, {}}, {{0}, {10}, {}}, {{1, 1}, {12}, {}}};
    const Cooccurrence together(corpus);
    EXPECT_DOUBLE_EQ(together.Dice(0, 10), 1.0);        // both in verses 0 and 1
    EXPECT_DOUBLE_EQ(together.Dice(1, 10), 2.0 / 4);    // 1 shared of 2 + 2
    EXPECT_EQ(together.Together(1, 12), 1);             // a word twice in a verse counts once
    EXPECT_EQ(together.SourceVerses(1), 2);
    // Dice is 0 for words that never share a verse, for an id seen nowhere and for a negative id.
    EXPECT_EQ(together.Dice(0, 12), 0.0);
    EXPECT_EQ(together.Dice(5, 10), 0.0);
    EXPECT_EQ(together.Dice(-1, 10), 0.0);
}


// ὅτι by the sense its source gloss gives: direct speech, a cause, or a content clause.
TEST(SenseOfConjunction, SpeechAndCauseAreNotAContentClause) {
    // An English gloss of "-" marks direct speech, so ὅτι becomes ":". A causal English gloss,
    // even in brackets or with a capital, turns что or потому into "потому что". ибо, the content
    // sense "that" and other English words keep the gloss, and so does any lemma other than ὅτι.
    struct Case {
        const char* lemma;
        const char* english;
        const char* gloss;
        const char* expected;  // "" keeps the gloss
    };
    const Case cases[] = {
        {"ὅτι", "-", "что", ":"},
        {"ὅτι", "-", "потому", ":"},
        {"ὅτι", "-", ":", ""},
        {"ὅτι", "because", "что", "потому что"},
        {"ὅτι", "For", "потому", "потому что"},
        {"ὅτι", "[for]", "что", "потому что"},
        {"ὅτι", "because", "ибо", ""},
        {"ὅτι", "that", "что", ""},
        {"ὅτι", "forasmuch", "что", ""},
        {"γάρ", "-", "ибо", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SenseOfConjunction(c.lemma, c.english, c.gloss), std::string_view(c.expected)) << c.english << " " << c.gloss;
    }
}

// Only listed pairs of preposition and following lemma give an idiom, and the order matters.
TEST(PrepositionIdiom, KnownPhrasesOnly) {
    EXPECT_EQ(PrepositionIdiom("ἐκ", "δεξιός"), "по");
    EXPECT_EQ(PrepositionIdiom("ἐπί", "ὄνομα"), "во");
    EXPECT_EQ(PrepositionIdiom("ἐκ", "οὐρανός"), "");
    EXPECT_EQ(PrepositionIdiom("δεξιός", "ἐκ"), "");
}

// For γίνομαι in the third person singular with English "it came to pass" or "it happened", any
// case, a masculine past gloss becomes "было". A gloss already saying it, a personal sense, a
// plural or another lemma gives "".
TEST(ImpersonalHappening, ItCameToPassIsANeuterPast) {
    struct Case {
        const char* morph;
        const char* english;
        const char* gloss;
        const char* expected;
    };
    const Case cases[] = {
        {"V-2ADI-3S", "it came to pass", "был", "было"},   {"V-2ADI-3S", "It came to pass", "стал", "было"},
        {"V-2ADI-3S", "It happened", "подходил", "было"},  {"V-2ADI-3S", "it came to pass", "случилось", ""},
        {"V-2ADI-3S", "it came to pass", "было", ""},      {"V-2ADI-3S", "he became", "был", ""},
        {"V-2ADI-3P", "it came to pass", "были", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ImpersonalHappening("γίνομαι", c.morph, c.english, c.gloss), std::string_view(c.expected)) << c.english << " " << c.gloss;
    }
    EXPECT_EQ(ImpersonalHappening("εἰμί", "V-IAI-3S", "it came to pass", "был"), "");
}

// Codes that differ in nothing Russian shows share a key; tense, mood, person, case and degree
// keep theirs apart.
TEST(ShapeKey, WhatRussianShowsOfTheCode) {
    struct Case {
        const char* first;
        const char* second;
        bool same;
    };
    const Case cases[] = {
        {"V-2AAI-3S", "V-AAI-3S", true},     {"V-AAI-3S", "V-IAI-3S", true},   {"V-AAM-2P", "V-PAM-2P", true},
        {"V-AAM-2P", "V-AAN", false},        {"V-AAM-2P", "V-AAI-2P", false},  {"V-AAI-3S", "V-PAI-3S", false},
        {"V-AAI-3S", "V-API-3S", false},     {"V-AAI-3S", "V-AAI-3P", false},  {"V-PAP-NSM", "V-PAP-NSF", true},
        {"V-PAP-NSM", "V-PAP-ASM", false},   {"N-NSF", "N-NSM", true},         {"N-NSF", "N-GSF", false},
        {"A-NSM-C", "A-NSM", false},         {"P-1DS", "P-1DP", false},        {"N-NSM", "N-NSM-T", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShapeKey("x", c.first) == ShapeKey("x", c.second), c.same) << c.first << " " << c.second;
        EXPECT_FALSE(ShapeKey("x", c.first).empty()) << c.first;
    }
    // Codes with no inflection, and a verb code with nothing after the dash, get the empty key.
    for (const char* plain : {"CONJ", "ADV", "N-PRI", "V-"}) EXPECT_EQ(ShapeKey("x", plain), "") << plain;
}

}  // namespace
}  // namespace tavrolex
