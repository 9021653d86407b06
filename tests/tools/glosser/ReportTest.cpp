// The report's checks over the whole output, on a few glossed verses written for each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GlossReport.h"

namespace tavrolex {
namespace {

// One glossed word as a test writes it: its verse reference, the Greek lemma and morphology code,
// the chosen gloss and where that gloss came from.
struct Word {
    const char* reference;
    const char* lemma;
    const char* morph;
    const char* gloss;
    GlossSource source;
};

// Owns the inputs, results and verse texts that each GlossedWord points into, so those pointers
// stay valid throughout the CheckGlosses call inside Check.
class ChecksTest : public testing::Test {
protected:
    GlossChecks Check(const std::vector<Word>& words, const std::vector<std::string>& verses) {
        inputs_.clear();
        results_.clear();
        synodal_ = verses;
        for (const auto& w : words) {
            inputs_.push_back({w.lemma, w.morph, "english", w.lemma});
            results_.push_back({w.gloss, w.source});
        }
        // Pointers are taken only after both vectors are filled, because a push_back that grows a
        // vector moves its elements and would leave earlier pointers dangling.
        std::vector<GlossedWord> glossed;
        for (size_t i = 0; i < words.size(); ++i) {
            // Only two verses are told apart. A word at "MAT 1:1" reads the first verse text, and
            // any other reference reads the second. A test with such a word must therefore pass
            // two verse strings.
            const size_t verse = std::string(words[i].reference) == "MAT 1:1" ? 0 : 1;
            glossed.push_back({words[i].reference, &inputs_[i], &results_[i], &synodal_[verse]});
        }
        return CheckGlosses(glossed);
    }

    std::vector<GlossWordInput> inputs_;
    std::vector<GlossResult> results_;
    std::vector<std::string> synodal_;
};

// Word 0 is listed because its verse spells it "Есром" with a capital. Word 1's verse has
// "фарисеи" in small letters, so it is not listed.
TEST_F(ChecksTest, CapitalLoweredOnlyWhereTheVerseHasTheCapital) {
    const auto checks = Check({{"MAT 1:1", "Ἑσρώμ", "N-PRI", "есром", GlossSource::Aligned},
                               {"MAT 1:2", "Φαρισαῖος", "N-NPM", "фарисеи", GlossSource::Aligned}},
                              {"Есром родил Арама;", "и фарисеи сказали"});
    EXPECT_EQ(checks.capitalLowered, (std::vector<size_t>{0}));
    EXPECT_EQ(checks.names, 2u);
    EXPECT_TRUE(checks.nameUnlike.empty());
}

// Word 0 is listed: it glosses μή with "чтобы" while its verse still holds an unclaimed "не". Word
// 4 makes the same choice but is not listed.
TEST_F(ChecksTest, NegationLostOnlyWhileTheVerseHasOneToSpare) {
    const auto checks = Check({{"MAT 1:1", "μή", "PRT-N", "чтобы", GlossSource::Aligned},
                               {"MAT 1:1", "λιθάζω", "V-APS-3P", "побили", GlossSource::Aligned},
                               {"MAT 1:2", "οὐ", "PRT-N", "иначе", GlossSource::Aligned},
                               {"MAT 1:2", "οὐ", "PRT-N", "не", GlossSource::Aligned},
                               {"MAT 1:2", "μή", "PRT-N", "чтобы", GlossSource::Aligned}},
                              {"чтобы не побили их", "иначе не пришел чтобы"});
    // In the second verse the one "не" went to the other οὐ; "иначе" says "if not" itself.
    EXPECT_EQ(checks.negationLost, (std::vector<size_t>{0}));
}

// The article is left out of nonArticle, giving 5. The two V-PAP words are the participles, and
// only "сказал" is listed as finite. The noun glossed "провозглашено" is a class mismatch, and
// Ἀνδρέας glossed "том" is listed in nameUnlike.
TEST_F(ChecksTest, CoverageEnglishParticiplesClassesAndNames) {
    const auto checks = Check({{"MAT 1:1", "ὁ", "T-NSM", "", GlossSource::Article},
                               {"MAT 1:1", "ταμεῖον", "N-DPN", "провозглашено", GlossSource::Aligned},
                               {"MAT 1:1", "λέγω", "V-PAP-NSM", "сказал", GlossSource::Aligned},
                               {"MAT 1:1", "λέγω", "V-PAP-NSM", "говоря", GlossSource::LemmaDefault},
                               {"MAT 1:1", "χαίρω", "V-PAI-1S", "I rejoice", GlossSource::English},
                               {"MAT 1:2", "Ἀνδρέας", "N-NSM", "том", GlossSource::Aligned}},
                              {"сказал", "том"});
    EXPECT_EQ(checks.nonArticle, 5u);
    EXPECT_EQ(checks.covered, 4u);
    EXPECT_EQ(checks.english, 1u);
    EXPECT_EQ(checks.participles, 2u);
    EXPECT_EQ(checks.participleFinite, (std::vector<size_t>{2}));
    EXPECT_EQ(checks.classMismatch, (std::vector<size_t>{1}));
    EXPECT_EQ(checks.nameUnlike, (std::vector<size_t>{5}));
}

// 289 of 300 gives 0.936 to 0.979 around the rate of 0.963. With no trials at all, the interval
// spans the whole range from 0 to 1.
TEST(WilsonInterval, KnownFigures) {
    double low = 0, high = 0;
    WilsonInterval(289, 300, &low, &high);  // 96.3 %
    EXPECT_NEAR(low, 0.936, 0.001);
    EXPECT_NEAR(high, 0.979, 0.001);
    WilsonInterval(0, 0, &low, &high);
    EXPECT_EQ(low, 0.0);
    EXPECT_EQ(high, 1.0);
}

}  // namespace
}  // namespace tavrolex
