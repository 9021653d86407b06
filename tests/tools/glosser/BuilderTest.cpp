// Glosses chosen from a small parallel text: alignment first, then the fallbacks in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GlossBuilder.h"

namespace tavrolex {
namespace {

GlossVerseInput Verse(const std::vector<std::vector<std::string>>& words, const std::string& synodal) {
    GlossVerseInput verse;
    for (const auto& word : words) verse.words.push_back({word[0], word[1], word[2], word[0]});
    verse.synodal = synodal;
    return verse;
}

const std::vector<std::string> kThe = {"ὁ", "T-NSM", "the"};
const std::vector<std::string> kGod = {"θεός", "N-NSM", "God"};
const std::vector<std::string> kMan = {"ἄνθρωπος", "N-NSM", "man"};
const std::vector<std::string> kSays = {"λέγω", "V-PAI-3S", "says"};
const std::vector<std::string> kBut = {"δέ", "CONJ", "but"};
const std::vector<std::string> kWord = {"λόγος", "N-ASM", "word"};
const std::vector<std::string> kWordNom = {"λόγος", "N-NSM", "word"};

std::vector<GlossVerseInput> Text() {
    return {
        Verse({kThe, kGod, kSays}, "Бог говорит."),
        Verse({kThe, kMan, kSays}, "Человек говорит."),
        Verse({kThe, kGod, kBut, kSays, kWord}, "Бог же говорит слово."),
        Verse({kThe, kMan, kBut, kSays, kWord}, "Человек говорит слово."),
        Verse({kWordNom, kGod}, "Слово Бога."),
        Verse({kThe, kWordNom, kSays}, "И слово говорит."),
        Verse({kThe, kGod, kSays}, ""),                   // no Synodal text
        Verse({{"χαίρω", "V-PAI-1S", "I rejoice"}}, ""),  // a lemma nothing else has
    };
}

std::vector<std::string> Glosses(const std::vector<GlossResult>& verse) {
    std::vector<std::string> glosses;
    for (const auto& result : verse) glosses.push_back(result.gloss);
    return glosses;
}

TEST(BuildGlosses, AlignedWordsKeepTheirFormInTheVerse) {
    const auto results = BuildGlosses(Text());
    ASSERT_EQ(results.size(), 8u);
    EXPECT_EQ(Glosses(results[0]), (std::vector<std::string>{"", "Бог", "говорит"}));
    EXPECT_EQ(Glosses(results[2]), (std::vector<std::string>{"", "Бог", "же", "говорит", "слово"}));
    // The capital of a sentence start goes, the one Бог keeps everywhere stays.
    EXPECT_EQ(Glosses(results[1]), (std::vector<std::string>{"", "человек", "говорит"}));
    EXPECT_EQ(Glosses(results[4]), (std::vector<std::string>{"слово", "Бога"}));
    for (const auto& result : results[2]) {
        EXPECT_EQ(result.source, result.gloss.empty() ? GlossSource::Article : GlossSource::Aligned);
    }
}

TEST(BuildGlosses, TheArticleStaysEmptyEvenWhenTheVerseHasAWordLeft) {
    const auto results = BuildGlosses(Text());
    EXPECT_EQ(results[5][0].gloss, "");
    EXPECT_EQ(results[5][0].source, GlossSource::Article);
}

TEST(BuildGlosses, FallbacksInOrder) {
    const auto results = BuildGlosses(Text());
    // δέ without a counterpart: its usual rendering.
    EXPECT_EQ(results[3][2].gloss, "же");
    EXPECT_EQ(results[3][2].source, GlossSource::FunctionWord);
    // No Synodal text: each lemma's most frequent rendering elsewhere.
    EXPECT_EQ(Glosses(results[6]), (std::vector<std::string>{"", "Бог", "говорит"}));
    EXPECT_EQ(results[6][1].source, GlossSource::LemmaDefault);
    EXPECT_EQ(results[6][2].source, GlossSource::LemmaDefault);
    // Nothing Russian known at all: the English gloss, marked as such.
    EXPECT_EQ(results[7][0].gloss, "I rejoice");
    EXPECT_EQ(results[7][0].source, GlossSource::English);
    // With a dictionary, its first word for the English gloss comes before that.
    EnglishRussianWords dictionary;
    dictionary.Add("rejoice", {"радоваться", "веселиться"});
    GlossOptions options;
    options.dictionary = &dictionary;
    const auto withDictionary = BuildGlosses(Text(), options);
    EXPECT_EQ(withDictionary[7][0].gloss, "радоваться");
    EXPECT_EQ(withDictionary[7][0].source, GlossSource::Dictionary);
}

TEST(BuildGlosses, EmptyInputAndEmptyVerses) {
    EXPECT_TRUE(BuildGlosses({}).empty());
    const auto results = BuildGlosses({Verse({}, "Слово без греческого."), Verse({kGod}, "")});
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].empty());
    ASSERT_EQ(results[1].size(), 1u);
    EXPECT_EQ(results[1][0].gloss, "God");
}

}  // namespace
}  // namespace tavrolex
