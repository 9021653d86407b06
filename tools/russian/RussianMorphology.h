#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavrolex {

// The OpenCorpora Russian dictionary as tools/importers/morphology exports it for the word forms of
// the Synodal: each form's parses (lexeme, grammemes, probability) and every form of each lexeme
// met. Forms are lower case with ё written е.

// Grammemes of the OpenCorpora tag set the tools ask about, as bits of a mask.
namespace gr {
enum : uint64_t {
    // Parts of speech.
    Noun = 1ull << 0, Adjf = 1ull << 1, Adjs = 1ull << 2, Comp = 1ull << 3, Verb = 1ull << 4, Infn = 1ull << 5,
    Prtf = 1ull << 6, Prts = 1ull << 7, Grnd = 1ull << 8, Numr = 1ull << 9, Advb = 1ull << 10, Npro = 1ull << 11,
    Pred = 1ull << 12, Prep = 1ull << 13, Conj = 1ull << 14, Prcl = 1ull << 15, Intj = 1ull << 16,
    // Cases (the second genitive, accusative and locative count as the first).
    Nomn = 1ull << 17, Gent = 1ull << 18, Datv = 1ull << 19, Accs = 1ull << 20, Ablt = 1ull << 21,
    Loct = 1ull << 22, Voct = 1ull << 23,
    Sing = 1ull << 24, Plur = 1ull << 25,
    Masc = 1ull << 26, Femn = 1ull << 27, Neut = 1ull << 28,
    Per1 = 1ull << 29, Per2 = 1ull << 30, Per3 = 1ull << 31,
    Pres = 1ull << 32, Past = 1ull << 33, Futr = 1ull << 34,
    Indc = 1ull << 35, Impr = 1ull << 36,
    Actv = 1ull << 37, Pssv = 1ull << 38,
    Perf = 1ull << 39, Impf = 1ull << 40,
    Apro = 1ull << 41,  // a pronoun that declines like an adjective (который, мой, этот)
    Name = 1ull << 42,  // names of persons, places and peoples (Name, Surn, Patr, Geox)
    Anim = 1ull << 43, Inan = 1ull << 44,
    Excl = 1ull << 45, Incl = 1ull << 46,  // an imperative to the hearer (скажи), or with the speaker (скажем)
};
constexpr uint64_t kPartOfSpeech = (1ull << 17) - 1;
constexpr uint64_t kCase = Nomn | Gent | Datv | Accs | Ablt | Loct | Voct;
constexpr uint64_t kNumber = Sing | Plur;
constexpr uint64_t kPerson = Per1 | Per2 | Per3;
constexpr uint64_t kTense = Pres | Past | Futr;
constexpr uint64_t kGender = Masc | Femn | Neut;
}  // namespace gr

// An OpenCorpora tag ("VERB,perf,intr masc,sing,past,indc") as grammeme bits; grammemes the tools
// do not ask about are dropped.
uint64_t ParseRussianTags(std::string_view tag);

struct RussianParse {
    int lexeme = -1;
    uint64_t tags = 0;
    double score = 0;  // the dictionary's probability of this parse for the form
};

struct RussianForm {
    std::string form;
    uint64_t tags = 0;
};

class RussianMorphology {
public:
    // Reads russian-forms.tsv and russian-lexemes.tsv from the folder the exporter wrote.
    bool Load(const std::string& dir, std::string* error);
    // Adds a parse, a lexeme's form and the like by hand: the tests' small dictionaries.
    int AddLexeme(const std::string& id, const std::string& lemma);
    void AddForm(int lexeme, const std::string& form, uint64_t tags);
    void AddParse(const std::string& form, int lexeme, uint64_t tags, double score);

    bool Empty() const { return lemmas_.empty(); }
    // The parses of a lower-case form (ё as е), most probable first; empty when it is unknown.
    const std::vector<RussianParse>& Parses(std::string_view lower) const;
    // The parses a reader would consider: those at least a tenth as probable as the first.
    std::vector<RussianParse> LikelyParses(std::string_view lower) const;
    const std::string& Lemma(int lexeme) const { return lemmas_[lexeme]; }
    const std::vector<RussianForm>& Forms(int lexeme) const { return forms_[lexeme]; }
    // The first form of the lexeme, in the dictionary's order, that has every grammeme of `wanted`;
    // "" when none has.
    std::string Inflect(int lexeme, uint64_t wanted) const;
    // The lemma of a form's most probable parse; "" when the form is unknown.
    std::string LemmaOf(std::string_view lower) const;

private:
    std::unordered_map<std::string, int> lexemeIds_;
    std::vector<std::string> lemmas_;
    std::vector<std::vector<RussianForm>> forms_;
    std::unordered_map<std::string, std::vector<RussianParse>> parses_;
};

// The word classes (RussianWordClass.h) of a form by its likely parses; 0 when it is unknown.
unsigned RussianClassesOf(const RussianMorphology& morphology, std::string_view lower);

// The word classes of one parse's tags.
unsigned RussianClassesOfTags(uint64_t tags);

}  // namespace tavrolex
