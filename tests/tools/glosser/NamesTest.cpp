// Greek names and loanwords against the Russian words that spell them.
#include <gtest/gtest.h>

#include <string>

#include "GlossNames.h"

namespace tavrolex {
namespace {

// The cases cover capitals that carry breathing marks (Ἰησοῦς, Ῥόδη), a lower-case lemma, and the
// empty string, which must give false.
TEST(GreekNames, CapitalisedLemmas) {
    EXPECT_TRUE(IsCapitalisedLemma("Ἰησοῦς"));
    EXPECT_TRUE(IsCapitalisedLemma("Ῥόδη"));
    EXPECT_FALSE(IsCapitalisedLemma("θεός"));
    EXPECT_FALSE(IsCapitalisedLemma(""));
}

// Each case pairs a Greek lemma with its lower-case transliteration and with the capitalised gloss
// NameGlossFromGreek makes when nothing better is found.
struct TransliterationCase {
    const char* greek;
    const char* russian;
    const char* gloss;  // as a last-resort gloss
};

class TransliterationTest : public testing::TestWithParam<TransliterationCase> {};

// Both functions run on the same lemma. The gloss is not always the capitalised transliteration:
// "аристархос" becomes "Аристарх" and "андреас" becomes "Андреа", so an ending the transliteration
// keeps is dropped.
TEST_P(TransliterationTest, SpellsGreekInTheOldRussianWay) {
    EXPECT_EQ(TransliterateGreek(GetParam().greek), GetParam().russian);
    EXPECT_EQ(NameGlossFromGreek(GetParam().greek), GetParam().gloss);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransliterationTest,
    testing::Values(TransliterationCase{"Ἰησοῦς", "иисус", "Иисус"}, TransliterationCase{"Ἅβελ", "авел", "Авел"},
                    TransliterationCase{"Βηθλεέμ", "вифлеем", "Вифлеем"},
                    TransliterationCase{"Ἀρίσταρχος", "аристархос", "Аристарх"},
                    TransliterationCase{"Ἀνδρέας", "андреас", "Андреа"}, TransliterationCase{"Ἡρῴδης", "иродис", "Ирод"},
                    TransliterationCase{"Μαθθαῖος", "матфеос", "Матфе"},
                    // A diaeresis keeps two vowels apart: not αι "е".
                    TransliterationCase{"Ἑβραϊστί", "евраисти", "Евраисти"}));

// capitalised says whether the verse writes the Russian word with a capital. matches is whether
// NameMatch must score above zero.
struct MatchCase {
    const char* greek;
    const char* russian;
    bool capitalised;
    bool matches;
};

class NameMatchTest : public testing::TestWithParam<MatchCase> {};

// NameMatch compares the transliteration with the Russian word, and only the sign of its score is
// checked. The cases include pairs whose letters differ, such as Παῦλος against "павел" and
// Ἑβραϊστί against "по-еврейски".
TEST_P(NameMatchTest, ComparesBySounds) {
    const auto& c = GetParam();
    EXPECT_EQ(NameMatch(TransliterateGreek(c.greek), c.russian, c.capitalised) > 0, c.matches)
        << c.greek << " " << c.russian;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NameMatchTest,
    testing::Values(MatchCase{"Ἰησοῦς", "иисуса", true, true}, MatchCase{"Παῦλος", "павел", true, true},
                    MatchCase{"Καφαρναούμ", "капернаум", true, true}, MatchCase{"Ῥόδη", "рода", true, true},
                    MatchCase{"Φαρισαῖος", "фарисеи", false, true}, MatchCase{"Ἑβραϊστί", "по-еврейски", false, true},
                    MatchCase{"Νῶε", "ной", true, true},
                    // A short match counts only for a word the verse capitalises.
                    MatchCase{"Νῶε", "нам", false, false}, MatchCase{"Ἀνδρέας", "том", true, false},
                    MatchCase{"Ἅβελ", "нежели", false, false}, MatchCase{"Ῥωμαῖος", "выдавать", false, false}));

// Here the size of the score matters, with both words capitalised: "иисус" must score above
// "исаака" for the same transliteration.
TEST(GreekNames, IsTheBetterMatchScoredHigher) {
    const std::string jesus = TransliterateGreek("Ἰησοῦς");
    EXPECT_GT(NameMatch(jesus, "иисус", true), NameMatch(jesus, "исаака", true));
}

// A true loanword must score at least 4 from LoanwordMatch.
TEST(Loanwords, ShareTheirConsonants) {
    EXPECT_GE(LoanwordMatch(TransliterateGreek("ὑπόστασις"), "ипостаси"), 4);
    EXPECT_GE(LoanwordMatch(TransliterateGreek("ἀπόστολος"), "апостолы"), 4);
    // The sound classes that find names are too coarse for common words: χάρις is not "гораздо".
    EXPECT_GT(NameMatch(TransliterateGreek("χάρις"), "гораздо", false), 0);
    // χάρις against "гораздо" scores above zero by NameMatch, yet below the loanword threshold of
    // 4.
    EXPECT_LT(LoanwordMatch(TransliterateGreek("χάρις"), "гораздо"), 4);
    // An empty transliteration scores 0.
    EXPECT_EQ(LoanwordMatch("", "ипостаси"), 0);
}

}  // namespace
}  // namespace tavrolex
