// The word-class guesser for Russian forms, on words whose ending is easy to misread.
#include <gtest/gtest.h>

#include <string>

#include "RussianWordClass.h"

namespace tavrolex {
namespace {

// A word with the classes every one of which must be guessed, and those none of which may be. 0 in
// either field sets no condition.
struct ClassCase {
    const char* word;
    unsigned has;      // every one of these classes is among the guesses
    unsigned hasNot;   // none of these is
};

class RussianWordClassTest : public testing::TestWithParam<ClassCase> {};

// The two masks are tested separately. For example, "сила" needs both the noun and the verb bits,
// and "сказал" must have the verb bit and not the noun bit.
TEST_P(RussianWordClassTest, GuessesFromTheEnding) {
    const auto& c = GetParam();
    const unsigned classes = GuessRussianClasses(c.word);
    EXPECT_EQ(classes & c.has, c.has) << c.word << " gives " << classes;
    EXPECT_EQ(classes & c.hasNot, 0u) << c.word << " gives " << classes;
}

// Verb, infinitive and gerund bits together, for nouns whose endings mimic verbs. "ответ" ends in
// -т like "говорит" but must get none of them.
constexpr unsigned kFinite = kRuVerb | kRuInfinitive | kRuGerund;

// Grouped by the ending each case could be misread by: finite verbs against nouns, infinitives
// against nouns in -ть, participles, gerunds and short forms, noun suffixes, and closed classes.
INSTANTIATE_TEST_SUITE_P(
    Cases, RussianWordClassTest,
    testing::Values(
        // Finite verbs, and nouns that end like them.
        ClassCase{"постучался", kRuVerb, kRuNoun}, ClassCase{"разумеешь", kRuVerb, kRuNoun},
        ClassCase{"сказал", kRuVerb, kRuNoun}, ClassCase{"говорит", kRuVerb, kRuNoun},
        ClassCase{"свидетельствуют", kRuVerb, kRuNoun}, ClassCase{"умолкнут", kRuVerb, kRuNoun},
        ClassCase{"воздаст", kRuVerb, kRuNoun}, ClassCase{"имею", kRuVerb, 0},
        ClassCase{"дремлет", kRuVerb, kRuNoun}, ClassCase{"тащит", kRuVerb, kRuNoun},
        ClassCase{"ответ", kRuNoun, kFinite}, ClassCase{"завет", kRuNoun, kFinite},
        ClassCase{"свете", kRuNoun, kFinite}, ClassCase{"брат", kRuNoun, kFinite},
        ClassCase{"лет", kRuNoun, kFinite}, ClassCase{"ангел", kRuNoun, kFinite},
        ClassCase{"дел", kRuNoun, kFinite}, ClassCase{"городам", kRuNoun, kFinite},
        ClassCase{"надпись", kRuNoun, kFinite}, ClassCase{"престол", kRuNoun, kFinite},
        // Forms the ending cannot settle keep both readings.
        ClassCase{"сила", kRuNoun | kRuVerb, 0}, ClassCase{"пришли", kRuNoun | kRuVerb, 0},
        // Infinitives, and nouns in -ть.
        ClassCase{"сказать", kRuInfinitive, kRuNoun}, ClassCase{"прийти", kRuInfinitive, kRuNoun},
        ClassCase{"спасти", kRuInfinitive, kRuNoun}, ClassCase{"беречь", kRuInfinitive, kRuNoun},
        ClassCase{"впасть", kRuInfinitive, kRuNoun}, ClassCase{"благодать", kRuNoun, kFinite},
        ClassCase{"радость", kRuNoun, kFinite}, ClassCase{"власти", kRuNoun, kFinite},
        ClassCase{"ночь", kRuNoun, kFinite}, ClassCase{"память", kRuNoun, kFinite},
        // Participles, gerunds and short forms.
        ClassCase{"говорящий", kRuParticiple, kRuVerb | kRuNoun}, ClassCase{"сделавшего", kRuParticiple, kRuVerb},
        ClassCase{"посланных", kRuParticiple, kRuVerb}, ClassCase{"называемый", kRuParticiple, kRuVerb},
        ClassCase{"боящиеся", kRuParticiple, kRuVerb}, ClassCase{"сказав", kRuGerund, kRuNoun},
        ClassCase{"взглянув", kRuGerund, kRuNoun}, ClassCase{"пришедши", kRuGerund, kRuNoun},
        ClassCase{"надеясь", kRuGerund, kRuNoun}, ClassCase{"будучи", kRuGerund, kRuNoun},
        ClassCase{"проповедуя", kRuGerund, kRuNoun}, ClassCase{"прося", kRuGerund, kRuVerb},
        ClassCase{"глав", kRuNoun, kRuGerund}, ClassCase{"гневлив", kRuAdjective, 0},
        ClassCase{"неправ", kRuAdjective, kRuGerund}, ClassCase{"дерзок", kRuAdjective, 0},
        ClassCase{"провозглашено", kRuShort, kRuNoun | kRuAdverb}, ClassCase{"последняя", kRuAdjective, kRuGerund},
        // Nouns by their suffixes.
        ClassCase{"спасения", kRuNoun, kFinite}, ClassCase{"царством", kRuNoun, kFinite},
        ClassCase{"учителя", kRuNoun, kFinite}, ClassCase{"фарисеев", kRuNoun, kRuGerund},
        ClassCase{"руками", kRuNoun, kFinite}, ClassCase{"кровью", kRuNoun, kFinite},
        // Closed classes.
        ClassCase{"когда", kRuFunction, kRuVerb | kRuNoun}, ClassCase{"чтобы", kRuFunction, kRuVerb | kRuNoun},
        ClassCase{"ним", kRuPronoun, kRuVerb}, ClassCase{"которого", kRuPronoun, kRuVerb},
        ClassCase{"свои", kRuPronoun, 0}, ClassCase{"десять", kRuNumeral, kRuInfinitive},
        ClassCase{"шестьдесят", kRuNumeral, kRuVerb}, ClassCase{"опять", kRuAdverb, kRuInfinitive},
        ClassCase{"по-еврейски", kRuAdverb, kRuNoun}, ClassCase{"кто-нибудь", kRuPronoun, kRuVerb}));

// An empty word, or one the guesser cannot read such as the Latin "inri", gets every class, so it
// rules nothing out.
TEST(RussianWordClass, UnknownOrEmptyWordsMayBeAnything) {
    EXPECT_EQ(GuessRussianClasses(""), kRuAnyClass);
    EXPECT_EQ(GuessRussianClasses("inri"), kRuAnyClass);
}

// A Greek morphology code, whether the Greek word stands as a noun, the Russian word whose guessed
// classes are tested, and the expected answer.
struct AgreeCase {
    const char* morph;
    bool substantive;
    const char* word;
    bool agrees;
};

class ClassesAgreeTest : public testing::TestWithParam<AgreeCase> {};

// ClassesAgree is given the guessed classes rather than the word, so each case also depends on
// GuessRussianClasses.
TEST_P(ClassesAgreeTest, MorphologyCodeLimitsTheRussianClass) {
    const auto& c = GetParam();
    EXPECT_EQ(ClassesAgree(c.morph, c.substantive, GuessRussianClasses(c.word)), c.agrees)
        << c.morph << " " << c.word;
}

// A noun code refuses the verb "постучался" but takes "сила", which may be a noun. A verb code
// refuses the noun "ответ". A participle used as a noun takes "сеятель". HEB and INJ accept what
// is shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClassesAgreeTest,
    testing::Values(AgreeCase{"N-NSF", false, "постучался", false}, AgreeCase{"N-DPN", false, "провозглашено", false},
                    AgreeCase{"N-NSF", false, "сила", true}, AgreeCase{"V-2AAI-3S", false, "ответ", false},
                    AgreeCase{"V-2ADI-3S", false, "когда", false}, AgreeCase{"V-2ADP-GSF", false, "когда", false},
                    AgreeCase{"V-2AAI-3S", false, "сказал", true}, AgreeCase{"V-AOP-NSM", false, "отвечая", true},
                    AgreeCase{"V-AOP-NSM", false, "ответ", false}, AgreeCase{"V-PAP-NSM", true, "сеятель", true},
                    AgreeCase{"V-PAN", false, "сеяние", true}, AgreeCase{"A-NPM", false, "сказали", true},
                    AgreeCase{"A-NPM", false, "разумеешь", false}, AgreeCase{"ADV", false, "скоро", true},
                    AgreeCase{"ADV", false, "постучался", false}, AgreeCase{"P-GSM", false, "говорит", false},
                    AgreeCase{"HEB", false, "говорит", true}, AgreeCase{"INJ", false, "горе", true}));

// The Greek person, number and voice must fit the Russian verb form. For example, third plural
// "V-INI-3P" refuses "грелся" and takes "грелись", and the passive "V-PPP-GPN" refuses the gerund
// "продавая" while the active "V-PAP-NSM" takes it.
TEST(VerbFormAgrees, PluralAndPassive) {
    struct Case {
        const char* morph;
        const char* russian;
        unsigned classes;
        bool agrees;
    };
    // The classes are given outright rather than guessed, so these cases test VerbFormAgrees
    // alone. A noun code such as "N-NPM" is not refused.
    const Case cases[] = {
        {"V-INI-3P", "грелся", kRuVerb, false},       {"V-INI-3P", "грелись", kRuVerb, true},
        {"V-AAI-3S", "пришли", kRuVerb, true},        {"V-AAI-1P", "видел", kRuVerb, false},
        {"V-PAI-3P", "говорят", kRuVerb, true},       {"V-AAM-2P", "пошел", kRuVerb, false},
        {"V-PPP-GPN", "продавая", kRuGerund, false},  {"V-PPP-NPM", "собравшись", kRuGerund, true},
        {"V-PPP-GPN", "проданного", kRuParticiple, true}, {"V-PAP-NSM", "продавая", kRuGerund, true},
        {"V-PNP-NSM", "отвечая", kRuGerund, true},    {"N-NPM", "стол", kRuNoun, true},
        {"V-AAI-3P", "мал", kRuVerb | kRuShort, true},     {"V-APP-NSM", "встав", kRuGerund, true},
    };
    for (const auto& c : cases) EXPECT_EQ(VerbFormAgrees(c.morph, c.russian, c.classes), c.agrees) << c.morph << " " << c.russian;
}

}  // namespace
}  // namespace tavrolex
