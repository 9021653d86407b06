// The Russian dictionary in the glosser: classes that bar a neighbour of the wrong class, and
// renderings from other verses put into the form the Greek word asks for.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "GlossForms.h"
#include "GlossText.h"
#include "RussianMorphology.h"

namespace tavrolex {
namespace {

using test::Base;
using test::Text;

struct Lexeme {
    const char* lemma;
    std::vector<std::pair<const char*, const char*>> forms;  // form, OpenCorpora tag
};

// A small dictionary: every form of each lexeme is also a parse of that form.
RussianMorphology Dictionary() {
    const std::vector<Lexeme> lexemes = {
        {"мочь", {{"мочь", "INFN,impf"}, {"могущий", "PRTF,impf,pres,actv masc,sing,nomn"},
                  {"могущего", "PRTF,impf,pres,actv masc,sing,gent"}, {"могущему", "PRTF,impf,pres,actv masc,sing,datv"},
                  {"могущая", "PRTF,impf,pres,actv femn,sing,nomn"}}},
        {"который", {{"который", "ADJF,Apro masc,sing,nomn"}, {"которому", "ADJF,Apro masc,sing,datv"},
                     {"которым", "ADJF,Apro masc,sing,ablt"}, {"котором", "ADJF,Apro masc,sing,loct"}}},
        {"дом", {{"дом", "NOUN,inan,masc sing,nomn"}, {"дом", "NOUN,inan,masc sing,accs"}, {"дома", "NOUN,inan,masc sing,gent"},
                 {"дому", "NOUN,inan,masc sing,datv"}, {"домом", "NOUN,inan,masc sing,ablt"},
                 {"доме", "NOUN,inan,masc sing,loct"}, {"дома", "NOUN,inan,masc plur,nomn"}}},
        {"идти", {{"идти", "INFN,impf,intr"}, {"иду", "VERB,impf,intr sing,1per,pres,indc"},
                  {"идет", "VERB,impf,intr sing,3per,pres,indc"}, {"идут", "VERB,impf,intr plur,3per,pres,indc"},
                  {"идем", "VERB,impf,intr plur,1per,pres,indc"},
                  {"шел", "VERB,impf,intr masc,sing,past,indc"}, {"шла", "VERB,impf,intr femn,sing,past,indc"},
                  {"шли", "VERB,impf,intr plur,past,indc"}, {"иди", "VERB,impf,intr sing,impr,excl"}}},
        {"господь", {{"господь", "NOUN,anim,masc sing,nomn"}, {"господи", "NOUN,anim,masc sing,voct"}}},
        {"строитель", {{"строители", "NOUN,anim,masc plur,nomn"}}},
    };
    RussianMorphology morphology;
    for (const Lexeme& lexeme : lexemes) {
        const int id = morphology.AddLexeme(lexeme.lemma, lexeme.lemma);
        for (const auto& [form, tag] : lexeme.forms) {
            morphology.AddForm(id, form, ParseRussianTags(tag));
            morphology.AddParse(form, id, ParseRussianTags(tag), 1.0);
        }
    }
    return morphology;
}

struct FormCase {
    const char* greek;      // "lemma:CODE ...", the last word is the one glossed
    const char* rendering;  // its usual rendering, printed in another verse
    const char* expected;
};

class InflectTest : public testing::TestWithParam<FormCase> {};

TEST_P(InflectTest, PutsTheRenderingIntoTheGreekWordsForm) {
    static const RussianMorphology morphology = Dictionary();
    const auto verse = test::Verse(GetParam().greek);
    EXPECT_EQ(InflectRendering(morphology, verse.words, verse.words.size() - 1, GetParam().rendering), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InflectTest,
    testing::Values(
        // Case, number and gender of a declined word, a participle keeping its tense and voice.
        FormCase{"δύναμαι:V-PNP-GSM", "могущему", "могущего"}, FormCase{"δύναμαι:V-PNP-NSF", "могущему", "могущая"},
        FormCase{"ὅς:R-DSM", "Которым", "Которому"},  // the capital stays
        FormCase{"ἐν:PREP ὁ:T-DSM οἶκος:N-DSM", "дом", "доме"}, FormCase{"οἶκος:N-DSM", "дом", "дому"},
        FormCase{"οἶκος:N-GSM", "доме", "дома"},
        // A verb's tense, person and number, imperative and infinitive.
        FormCase{"ἔρχομαι:V-2AAI-3P", "шел", "шли"}, FormCase{"ἔρχομαι:V-PNI-3P", "шел", "идут"},
        FormCase{"ἔρχομαι:V-PNI-1S", "идут", "иду"}, FormCase{"ἔρχομαι:V-PNM-2S", "шел", "иди"},
        FormCase{"ἔρχομαι:V-PNN", "шел", "идти"}, FormCase{"ἔρχομαι:V-IAI-3S", "шла", "шла"},
        // What stays: a dative alone said by the instrumental, a vocative, a subjunctive, a phrase,
        // a word the dictionary does not know.
        FormCase{"οἶκος:N-DSM", "домом", "домом"}, FormCase{"κύριος:N-VSM", "Господи", "Господи"},
        FormCase{"ἔρχομαι:V-2AAS-3S", "шел", "шел"}, FormCase{"οἶκος:N-DSM", "в дом", "в дом"},
        FormCase{"ἔρχομαι:V-2AAI-3P", "ходил", "ходил"}));

// The glosser with the small dictionary, on the shared base text.
class GlossMorphology : public testing::Test {
protected:
    void SetUp() override { options.morphology = &morphology; }
    const RussianMorphology morphology = Dictionary();
    GlossOptions options;
    Text text = Base();
};

TEST_F(GlossMorphology, UsualRenderingTakesTheFormOfTheWordAndRestsOnTwoVerses) {
    text.Teach("ὁ:T-NSM οἶκος:N-NSM λέγω:V-PAI-3S | дом говорит");
    // A rendering aligned in one verse only: its misalignment must not gloss another verse.
    text.Add("ὁ:T-NSM θεός:N-NSM λέγω:V-PAI-3S σκηνή:N-ASF | Бог говорит шатер");
    const size_t house = text.Add("ἐν:PREP ὁ:T-DSM οἶκος:N-DSM ἔρχομαι:V-2AAI-3S | пришел");
    const size_t tent = text.Add("σκηνή:N-NSF ἔρχομαι:V-2AAI-3S | пришел");
    const auto results = text.Gloss(options);
    EXPECT_EQ(results[house][2].gloss, "доме");
    EXPECT_EQ(results[house][2].source, GlossSource::LemmaDefault);
    EXPECT_NE(results[tent][0].gloss, "шатер");
    // Without the dictionary the rendering stays as printed.
    EXPECT_EQ(text.Gloss()[house][2].gloss, "дом");
}

TEST_F(GlossMorphology, ClassesFromTheDictionaryBarANeighbourOfAnotherClass) {
    // "строители" ends like a past plural; the dictionary knows it for a noun.
    const size_t verse = text.Add("ὁ:T-NSM θεός:N-NSM οἰκοδομέω:V-AAI-3P | Бог строители шли");
    EXPECT_NE(text.Gloss()[verse][2].gloss.find("строители"), std::string::npos);  // the ending alone misleads
    EXPECT_EQ(text.Gloss(options)[verse][2].gloss, "шли");
}

TEST_F(GlossMorphology, AWordAgainstTheGreekPersonLosesToOneThatAgrees) {
    const size_t verse = text.Add("ὁ:T-NSM θεός:N-NSM πορεύομαι:V-PNI-1P | Бог идут идем");
    EXPECT_NE(text.Gloss()[verse][2].gloss.find("идут"), std::string::npos);  // the nearer word
    EXPECT_EQ(text.Gloss(options)[verse][2].gloss, "идем");
}

}  // namespace
}  // namespace tavrolex
