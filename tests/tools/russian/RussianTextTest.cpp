// The Russian side: words of a Synodal verse, their stems and how a gloss shows them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RussianText.h"

namespace tavrolex {
namespace {

std::string Describe(const std::vector<RussianToken>& tokens) {
    std::string out;
    for (const auto& token : tokens) {
        if (!out.empty()) out += ' ';
        if (token.sentenceStart) out += '^';
        if (token.afterPunctuation) out += ',';
        out += token.surface;
    }
    return out;
}

struct TokenizeCase {
    const char* verse;
    const char* expected;  // ^ marks a sentence start, , a word after punctuation
};

class TokenizeTest : public testing::TestWithParam<TokenizeCase> {};

TEST_P(TokenizeTest, SplitsWordsAndNotesPunctuation) {
    EXPECT_EQ(Describe(TokenizeRussian(GetParam().verse)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TokenizeTest,
    testing::Values(
        TokenizeCase{"В начале было Слово, и Слово было у Бога.", "^В начале было Слово ,и Слово было у Бога"},
        TokenizeCase{"Он сказал: иди! Кто-нибудь из-за него.", "^Он сказал ^,иди ^,Кто-нибудь из-за него"},
        // A dash between spaces and a hyphen at a word's end are punctuation, not part of a word.
        TokenizeCase{"я - медь звенящая; слово-", "^я ,медь звенящая ^,слово"},
        TokenizeCase{"“Слово Божие” (и проводивши их)", "^Слово Божие ^,и проводивши их"},
        TokenizeCase{"1 Ин 5 INRI", "^1 Ин 5 INRI"},
        TokenizeCase{"", ""}, TokenizeCase{" ,.;", ""}));

TEST(RussianText, LowerCaseMeetsЁAndЕ) {
    EXPECT_EQ(LowerRussian("ЕЁ Её Ѐ"), "ее ее ѐ");
    EXPECT_EQ(LowerRussian("Слово INRI"), "слово inri");
    EXPECT_EQ(TokenizeRussian("Её").front().lower, "ее");
}

TEST(RussianText, StemmerJoinsFormsOfAWord) {
    RussianStemmer stemmer;
    EXPECT_EQ(stemmer.Stem("родил"), stemmer.Stem("родила"));
    EXPECT_EQ(stemmer.Stem("слово"), stemmer.Stem("слова"));
    EXPECT_NE(stemmer.Stem("слово"), stemmer.Stem("дом"));
    EXPECT_EQ(stemmer.Stem("слово"), stemmer.Stem("слово"));  // from the cache
    EXPECT_FALSE(stemmer.Stem("и").empty());
}

TEST(RussianText, FunctionWords) {
    for (const char* word : {"в", "на", "и", "же", "не", "через"}) EXPECT_TRUE(IsRussianFunctionWord(word)) << word;
    for (const char* word : {"слово", "бог", "иди", ""}) EXPECT_FALSE(IsRussianFunctionWord(word)) << word;
}

TEST(RussianCasing, DropsOnlyTheCapitalOfASentenceStart) {
    RussianStemmer stemmer;
    RussianCasing casing(stemmer);
    const auto counted = TokenizeRussian("Он пришел к Богу; и сказал, и слово было у Бога, а слова вышли.");
    for (const auto& token : counted) casing.Count(token);
    const auto shown = TokenizeRussian("Слово было. Бог есть. Родословие Иисуса. И Он");
    std::vector<std::string> display;
    for (const auto& token : shown) display.push_back(casing.Display(token));
    EXPECT_EQ(display, (std::vector<std::string>{"слово", "было", "Бог", "есть", "родословие", "Иисуса", "и", "Он"}));
}

// A Greek personal pronoun takes a Russian one of its person and number; a nominative only a
// nominative, while oblique cases may be said by a clause's subject.
TEST(PronounAgrees, PersonNumberAndTheNominative) {
    struct Case {
        const char* morph;
        const char* russian;
        bool agrees;
    };
    const Case cases[] = {
        {"P-APM", "их", true},    {"P-APM", "они", true},   {"P-APM", "его", false},  {"P-NSM", "он", true},
        {"P-NSM", "его", false},  {"P-NPM", "им", false},   {"P-DPM", "им", true},    {"P-DSM", "им", true},
        {"P-2AP", "вас", true},   {"P-2AP", "нас", false},  {"P-1NS", "мне", false},  {"P-1DS", "я", true},
        {"P-GSM", "он", true},    {"P-1NS-K", "я", true},   {"P-ASF", "ее", true},    {"P-ASM", "себя", true},
        {"D-NSM", "его", true},   {"N-NSM", "они", true},   {"P-2AS", "твою", false}, {"P-2GS", "твою", true},
        {"P-1DP", "нашему", false}, {"P-1GP", "нашего", true}, {"P-2AS", "тебя", true}, {"P-ASM", "море", true},
    };
    for (const auto& c : cases) EXPECT_EQ(PronounAgrees(c.morph, c.russian), c.agrees) << c.morph << " " << c.russian;
}

}  // namespace
}  // namespace tavrolex
