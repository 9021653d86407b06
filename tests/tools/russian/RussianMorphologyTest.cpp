// The Russian morphological dictionary as the exporter writes it: tags, parses, classes, forms.
#include <gtest/gtest.h>

#include <string>

#include "RussianMorphology.h"
#include "RussianWordClass.h"
#include "ToolFiles.h"

namespace tavrolex {
namespace {

// A few lexemes as the exporter writes them (forms lower case, ё as е).
const char* const kLexemes =
    "# LEXEME LEMMA FORM TAG\n"
    "идти#1\tидти\tидти\tINFN,impf,intr\n"
    "идти#1\tидти\tшел\tVERB,impf,intr masc,sing,past,indc\n"
    "идти#1\tидти\tшли\tVERB,impf,intr plur,past,indc\n"
    "идти#1\tидти\tидут\tVERB,impf,intr plur,3per,pres,indc\n"
    "идти#1\tидти\tидущий\tPRTF,impf,intr,pres,actv masc,sing,nomn\n"
    "семья#2\tсемья\tсемья\tNOUN,inan,femn sing,nomn\n"
    "семья#2\tсемья\tсемью\tNOUN,inan,femn sing,accs\n"
    "семь#3\tсемь\tсемью\tNUMR ablt\n"
    "семью#4\tсемью\tсемью\tADVB\n"
    "свыше#5\tсвыше\tсвыше\tADVB\n"
    "свыше#6\tсвыше\tсвыше\tPREP\n"
    "и#7\tи\tи\tCONJ\n";
const char* const kForms =
    "# FORM LEXEME TAG SCORE\n"
    "шел\tидти#1\tVERB,impf,intr masc,sing,past,indc\t1.000000\n"
    "идут\tидти#1\tVERB,impf,intr plur,3per,pres,indc\t1.000000\n"
    "семью\tсемья#2\tNOUN,inan,femn sing,accs\t0.768117\n"
    "семью\tсемь#3\tNUMR ablt\t0.217391\n"
    "семью\tсемью#4\tADVB\t0.014492\n"
    "свыше\tсвыше#5\tADVB\t0.600000\n"
    "свыше\tсвыше#6\tPREP\t0.400000\n"
    "и\tи#7\tCONJ\t1.000000\n";

// Before each test, writes both files into a fresh temporary directory and loads them; a failed
// Load ends the test inside SetUp.
class RussianMorphologyTest : public testing::Test {
protected:
    void SetUp() override {
        // These names are what Load looks for in the directory; its error for a missing file names
        // "russian-lexemes.tsv".
        test::WriteFile(dir_ / "russian-lexemes.tsv", kLexemes);
        test::WriteFile(dir_ / "russian-forms.tsv", kForms);
        std::string error;
        ASSERT_TRUE(morphology_.Load(dir_.Path(), &error)) << error;
    }
    test::TempDir dir_;
    RussianMorphology morphology_;
};

// Grammemes outside the tool's interest, such as intr, Subx and Anph, are dropped, while Apro and
// Name are kept. An empty tag gives 0.
TEST(RussianTags, KeepTheGrammemesTheToolsAskAbout) {
    EXPECT_EQ(ParseRussianTags("VERB,perf,intr masc,sing,past,indc"),
              gr::Verb | gr::Perf | gr::Masc | gr::Sing | gr::Past | gr::Indc);
    // "gen2" is folded into the ordinary genitive.
    EXPECT_EQ(ParseRussianTags("NOUN,anim,masc,Name sing,gen2"), gr::Noun | gr::Anim | gr::Masc | gr::Name | gr::Sing | gr::Gent);
    EXPECT_EQ(ParseRussianTags("ADJF,Apro,Subx,Anph plur,datv"), gr::Adjf | gr::Apro | gr::Plur | gr::Datv);
    EXPECT_EQ(ParseRussianTags(""), 0u);
}

TEST_F(RussianMorphologyTest, GivesParsesLemmasAndForms) {
    // All three rows of "семью" in kForms are parses; a form absent from the files has none, and
    // its lemma is the empty string.
    ASSERT_EQ(morphology_.Parses("семью").size(), 3u);
    EXPECT_EQ(morphology_.LikelyParses("семью").size(), 2u);  // the adverb is too improbable
    EXPECT_TRUE(morphology_.Parses("ходил").empty());
    EXPECT_EQ(morphology_.LemmaOf("шел"), "идти");
    EXPECT_EQ(morphology_.LemmaOf("ходил"), "");
    // The lexeme id is taken from a parse rather than written as a number, so the test does not
    // depend on how Load numbers lexemes.
    const int go = morphology_.Parses("шел").front().lexeme;
    // Inflect is expected to give the lexeme's form carrying the asked grammemes. The lexeme file
    // has no gerund of "идти", so that request gives an empty string. Forms counts the five rows
    // of идти#1.
    EXPECT_EQ(morphology_.Inflect(go, gr::Verb | gr::Plur | gr::Past), "шли");
    EXPECT_EQ(morphology_.Inflect(go, gr::Prtf | gr::Nomn), "идущий");
    EXPECT_EQ(morphology_.Inflect(go, gr::Grnd), "");
    EXPECT_EQ(morphology_.Forms(go).size(), 5u);
}

TEST_F(RussianMorphologyTest, GivesTheClassesOfLikelyParses) {
    EXPECT_EQ(RussianClassesOf(morphology_, "шел"), unsigned(kRuVerb));
    // Only likely parses count: the improbable adverb reading of "семью" adds nothing.
    EXPECT_EQ(RussianClassesOf(morphology_, "семью"), unsigned(kRuNoun | kRuNumeral));
    // A word that may be a preposition is still a content word; one that is nothing else is not.
    EXPECT_EQ(RussianClassesOf(morphology_, "свыше"), unsigned(kRuAdverb));
    // "и" has no parse except a conjunction, so it is only a function word.
    EXPECT_EQ(RussianClassesOf(morphology_, "и"), unsigned(kRuFunction));
    EXPECT_EQ(RussianClassesOf(morphology_, "ходил"), 0u);
}

// Reuses one object across failed loads. Each case must be refused: a missing lexeme file, a form
// row naming a lexeme the lexeme file lacks (reported as file:line), a score that is not a number,
// and a row of two fields.
TEST(RussianMorphologyFiles, ReportTheirFaults) {
    test::TempDir dir;
    RussianMorphology morphology;
    std::string error;
    EXPECT_FALSE(morphology.Load(dir.Path(), &error));
    EXPECT_NE(error.find("russian-lexemes.tsv"), std::string::npos);
    test::WriteFile(dir / "russian-lexemes.tsv", kLexemes);
    test::WriteFile(dir / "russian-forms.tsv", "шел\tнет#9\tVERB\t1\n");
    EXPECT_FALSE(morphology.Load(dir.Path(), &error));
    EXPECT_NE(error.find("russian-forms.tsv:1"), std::string::npos) << error;
    test::WriteFile(dir / "russian-forms.tsv", "шел\tидти#1\tVERB\tmuch\n");
    EXPECT_FALSE(morphology.Load(dir.Path(), &error));
    test::WriteFile(dir / "russian-forms.tsv", "шел\tидти#1\n");
    EXPECT_FALSE(morphology.Load(dir.Path(), &error));
    EXPECT_NE(error.find("expected 4 fields"), std::string::npos) << error;
}

}  // namespace
}  // namespace tavrolex
