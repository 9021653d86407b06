/*
 * Holds a table of Greek function words (conjunctions, particles, negatives, the copula, αὐτός and
 * prepositions). Each row gives a default Russian gloss and the Russian words accepted as saying
 * it. The file also answers small questions about Greek morphology codes. FindFunctionWord picks a
 * row by lemma and code prefix, and IsAcceptedRendering then checks a lowered Russian word against
 * that row's list. The other functions each return a replacement gloss for one narrow case (ὅτι
 * with causal or "-" English, an impersonal γίνομαι, a preposition before a set lemma), or an
 * empty view when the case does not apply; no state is shared and every table is constant.
 */
#include "GlossFunctionWords.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace tavrolex {
namespace {

// Fields in order are the Greek lemma, a prefix the word's code must start with (empty for any),
// the default gloss and the space-separated accepted words. Order matters because lookup takes the
// first match, so each lemma's code-specific rows stand before its catch-all row (εἰμί "V-PAI-3S"
// before "", διά "PREP-A" before ""). A phrase such as "так как" in an accepted list counts only
// as its separate words.
constexpr std::array kFunctionWords = {
    // Conjunctions and particles.
    FunctionWord{"καί", "", "и", "и также тоже даже а но да ни вот"},
    FunctionWord{"δέ", "", "же", "же а но и тогда ж"},
    FunctionWord{"γάρ", "", "ибо", "ибо потому так как ведь же и что"},
    FunctionWord{"οὖν", "", "итак", "итак же так тогда потому посему и"},
    FunctionWord{"τέ", "", "и", "и также же а как"},
    FunctionWord{"μέν", "", "же", "же итак"},
    FunctionWord{"ἄν", "", "бы", "бы б ни"},
    FunctionWord{"ὅτι", "", "что", "что ибо потому так как за то"},
    FunctionWord{"ἵνα", "", "чтобы", "чтобы дабы да чтоб пусть"},
    FunctionWord{"μή", "", "не", "не ни нет разве неужели да чтобы"},
    FunctionWord{"οὐ", "", "не", "не нет ни ли разве"},
    FunctionWord{"οὐχί", "", "не", "не нет ни ли разве"},
    FunctionWord{"οὐδέ", "", "и не", "ни и не также даже"},
    FunctionWord{"μηδέ", "", "и не", "ни и не также даже"},
    FunctionWord{"οὔτε", "", "ни", "ни и не"},
    FunctionWord{"μήτε", "", "ни", "ни и не"},
    FunctionWord{"εἰ", "", "если", "если ли бы когда"},
    FunctionWord{"ἐάν", "", "если", "если когда ли бы ни"},
    FunctionWord{"κἄν", "", "и если", "и если хотя бы хоть даже"},
    FunctionWord{"ὡς", "", "как", "как когда что так около словно будто"},
    FunctionWord{"ὡσεί", "", "как", "как около словно будто"},
    FunctionWord{"ὥσπερ", "", "как", "как подобно так же"},
    FunctionWord{"καθώς", "", "как", "как так"},
    FunctionWord{"καθάπερ", "", "как", "как так"},
    FunctionWord{"ἀλλά", "", "но", "но а однако напротив даже"},
    FunctionWord{"ἤ", "", "или", "или нежели чем ли"},
    FunctionWord{"εἴτε", "", "или", "ли или если"},
    FunctionWord{"ὥστε", "", "так что", "так что итак посему чтобы"},
    FunctionWord{"ὅπως", "", "чтобы", "чтобы дабы как да"},
    FunctionWord{"διό", "", "поэтому", "посему поэтому итак для того"},
    FunctionWord{"διότι", "", "потому что", "потому что ибо так как"},
    FunctionWord{"ἐπεί", "", "так как", "так как ибо иначе потому что поскольку"},
    FunctionWord{"ἄρα", "", "итак", "итак так следовательно поэтому же"},
    FunctionWord{"ἆρα", "", "разве", "разве ли неужели"},
    FunctionWord{"γέ", "", "же", "же даже по крайней мере"},
    FunctionWord{"πλήν", "", "но", "но однако кроме впрочем"},
    FunctionWord{"ὅταν", "", "когда", "когда если"},
    FunctionWord{"ὅτε", "", "когда", "когда"},
    FunctionWord{"ἰδού", "", "вот", "вот се"},
    // ἰδού and ἴδε, filed under ὁράω: "behold", not "see".
    FunctionWord{"ὁράω", "V-2AMM-2S", "вот", "вот се"},
    FunctionWord{"ὁράω", "V-2AAM-2S", "вот", "вот се смотри посмотри"},
    FunctionWord{"ναί", "", "да", "да ей так"},
    FunctionWord{"οὐδείς", "", "никто",
                 "никто ничто ничего никого никому ничем ничему никакой никакого никакая никакое никакую никакими "
                 "ни один одного одной нет"},
    FunctionWord{"οὐθείς", "", "никто",
                 "никто ничто ничего никого никому ничем ничему никакой никакого никакая никакое никакую никакими "
                 "ни один одного одной нет"},
    FunctionWord{"μηθείς", "", "никто",
                 "никто ничто ничего никого никому ничем ничему никакой никакого никакая никакое никакую никакими "
                 "ни один одного одной нет"},
    FunctionWord{"μηδείς", "", "никто",
                 "никто ничто ничего никого никому ничем ничему никакой никакого никакая никакое никакую никакими "
                 "ни один одного одной нет"},
    FunctionWord{"μήτι", "", "разве", "разве неужели не ли"},
    // Negative adverbs: the negation and its "yet", "longer" or "ever" go together.
    FunctionWord{"οὐκέτι", "", "уже не", "уже больше более не ни еще никогда"},
    FunctionWord{"μηκέτι", "", "уже не", "уже больше более не ни еще никогда"},
    FunctionWord{"οὔπω", "", "еще не", "еще не ни никогда"},
    FunctionWord{"μήπω", "", "еще не", "еще не ни никогда"},
    FunctionWord{"οὐδέπω", "", "еще не", "еще не ни никогда"},
    FunctionWord{"μηδέπω", "", "еще не", "еще не ни никогда"},
    FunctionWord{"οὐδέποτε", "", "никогда", "никогда не ни"},
    FunctionWord{"μηδέποτε", "", "никогда", "никогда не ни"},
    FunctionWord{"οὐδαμῶς", "", "нисколько", "нисколько ничем не ни"},
    FunctionWord{"εἰ δὲ μή", "", "а если не", "а если не иначе ли"},
    FunctionWord{"μήποτε", "", "чтобы не", "чтобы не да дабы как может быть ли"},
    // The copula and the personal pronoun: often left out, or said by a verb or a case ending.
    // The copula, by tense, so that a future "будете" elsewhere in the verse is not taken for a present.
    FunctionWord{"εἰμί", "V-PAI-1S", "есмь", "есмь есть"},
    FunctionWord{"εἰμί", "V-PAI-2S", "еси", "еси есть"},
    FunctionWord{"εἰμί", "V-PAI-3S", "есть", "есть бывает находится"},
    FunctionWord{"εἰμί", "V-PAI-1P", "есмы", "есмы есть"},
    FunctionWord{"εἰμί", "V-PAI-2P", "есте", "есте есть"},
    FunctionWord{"εἰμί", "V-PAI-3P", "суть", "суть есть бывают находятся"},
    FunctionWord{"εἰμί", "V-I", "был", "был была было были бывал"},
    FunctionWord{"εἰμί", "V-F", "будет", "буду будешь будет будем будете будут"},
    FunctionWord{"εἰμί", "V-PAN", "быть", "быть"},
    FunctionWord{"εἰμί", "V-PAP", "сущий",
                 "будучи сущий сущая сущее сущие сущего сущей сущих сущим сущему сущими сущую находившиеся"},
    FunctionWord{"εἰμί", "", "будь", "будь будьте будет будут был была было были бы быть"},
    FunctionWord{"αὐτός", "", "он",
                 "он его ему им ним нем него нему она ее ей нее ней нею ею оно они их ими них ними сам сама само "
                 "сами самого самой самому самим самих самом самою самими тот того тому том тем та ту той те тех "
                 "теми свой своя свое свои своего своей своему своим своих своими свою своем"},
    // Prepositions: Russian often says the same with a case ending.
    FunctionWord{"ἐν", "", "в", "в во на при у среди между через посреди с со"},
    FunctionWord{"εἰς", "", "в", "в во на к ко для до"},
    FunctionWord{"ἐκ", "", "из", "из от с со изо"},
    FunctionWord{"ἐπί", "", "на", "на к при над за по в во у против о об"},
    FunctionWord{"πρός", "", "к", "к ко у для с со против на"},
    // διά with the accusative gives the cause (διὰ τὴν φωνήν, "ради голоса"), never the way through.
    FunctionWord{"διά", "PREP-A", "ради", "за ради по от из-за потому поэтому"},
    FunctionWord{"διά", "", "через", "через за для ради по чрез посредством от"},
    FunctionWord{"ἀπό", "", "от", "от с со из ото"},
    FunctionWord{"κατά", "", "по", "по против на в во"},
    FunctionWord{"μετά", "", "с", "с со после по через между спустя"},
    FunctionWord{"περί", "", "о", "о об обо около вокруг за"},
    FunctionWord{"παρά", "", "от", "от у при к ко мимо перед вопреки сверх более"},
    FunctionWord{"ὑπό", "", "от", "от под через"},
    FunctionWord{"ὑπέρ", "", "за", "за о об для ради сверх больше выше нежели"},
    FunctionWord{"σύν", "", "с", "с со вместе"},
    FunctionWord{"πρό", "", "прежде", "прежде перед пред до"},
    FunctionWord{"ἀντί", "", "вместо", "вместо за"},
    FunctionWord{"ἀνά", "", "по", "по среди"},
    FunctionWord{"ἐνώπιον", "", "перед", "перед пред предо передо у"},
    FunctionWord{"ἔμπροσθεν", "", "перед", "перед пред впереди"},
    FunctionWord{"ἕνεκα", "", "ради", "ради за для"},
};

}  // namespace

// This is a linear scan that returns the first row whose lemma is equal and whose prefix starts
// morph. substr clamps when morph is shorter, so "V-PA" cannot match "V-PAN". Example: εἰμί
// "V-FMI-3P" passes the present rows and stops at "V-F", giving "будет". εἰμί "V-PAM-2S" matches
// no coded row and falls to "", giving "будь". The result is nullptr when the lemma has no row.
const FunctionWord* FindFunctionWord(std::string_view lemma, std::string_view morph) {
    for (const auto& entry : kFunctionWords) {
        if (entry.lemma == lemma && morph.substr(0, entry.morph.size()) == entry.morph) return &entry;
    }
    return nullptr;
}

// The list is walked one token at a time, cut at each space, and a match needs exactly the same
// bytes as a whole token. The word must therefore already be lowered, and a word containing a
// space never matches.
bool IsAcceptedRendering(const FunctionWord& entry, std::string_view lowerWord) {
    std::string_view rest = entry.accepted;
    while (!rest.empty()) {
        const size_t space = rest.find(' ');
        if (rest.substr(0, space) == lowerWord) return true;
        // The last token has no space after it, so the loop stops here instead of removing past
        // the end.
        if (space == std::string_view::npos) break;
        rest.remove_prefix(space + 1);
    }
    return false;
}

// Only ὅτι is handled; any other lemma, and any English that fits neither rule, gets an empty
// view.
std::string_view SenseOfConjunction(std::string_view lemma, std::string_view english, std::string_view gloss) {
    if (lemma != "ὅτι") return {};
    // Leading spaces, '[' and '(' are skipped so that "[because]" is read by its first word; input
    // made only of these characters becomes empty.
    const size_t start = english.find_first_not_of(" [(");
    english.remove_prefix(start == std::string_view::npos ? english.size() : start);
    // This is a case-insensitive prefix test that also needs a word boundary: "For" and "for,"
    // match "for", while "forth" and "former" do not.
    auto startsWith = [&](std::string_view word) {
        if (english.size() < word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(english[i])) != word[i]) return false;
        }
        return english.size() == word.size() || !std::isalpha(static_cast<unsigned char>(english[word.size()]));
    };
    // English "-" gives ":", unless the gloss already is ":", in which case nothing changes.
    if (english == "-") return gloss == ":" ? std::string_view{} : std::string_view(":");
    // Causal English with a gloss of "что" or "потому" becomes "потому что", for example "for he
    // said" with "что".
    if ((startsWith("because") || startsWith("for")) && (gloss == "что" || gloss == "потому")) return "потому что";
    return {};
}

// This applies to γίνομαι only with a code ending "-3S" and English containing "it came to pass"
// or "it happened" in any letter case. It returns "было" unless the gloss's first word already
// ends in "ло" or "лось". Example: "случилось так" and "произошло" give an empty view, while
// "стал" gives "было".
std::string_view ImpersonalHappening(std::string_view lemma, std::string_view morph, std::string_view english,
                                     std::string_view gloss) {
    if (lemma != "γίνομαι" || morph.size() < 3 || morph.substr(morph.size() - 3) != "-3S") return {};
    std::string lower(english);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.find("it came to pass") == std::string::npos && lower.find("it happened") == std::string::npos) return {};
    // A neuter past says it already: было, случилось, сделалось.
    for (std::string_view ending : {"ло", "лось"}) {
        // The suffix test works on bytes; each Cyrillic letter is two UTF-8 bytes, so each ending
        // is compared as a whole run of bytes.
        const size_t space = gloss.find(' ');
        const std::string_view first = gloss.substr(0, space);
        if (first.size() >= ending.size() && first.substr(first.size() - ending.size()) == ending) return {};
    }
    return "было";
}

// The preposition and the lemma that follows it are looked up as an exact pair. A hit gives the
// Russian preposition the set phrase takes (ἐν or ἐπί before ὄνομα gives "во"); otherwise the
// result is an empty view.
std::string_view PrepositionIdiom(std::string_view preposition, std::string_view nextLemma) {
    struct Idiom {
        std::string_view preposition, next, gloss;
    };
    static constexpr Idiom kIdioms[] = {
        {"ἐκ", "δεξιός", "по"},  {"ἐκ", "ἀριστερός", "по"}, {"ἐκ", "εὐώνυμος", "по"},  // по правую сторону
        {"ἐπί", "ὄνομα", "во"},  {"ἐν", "ὄνομα", "во"},                                  // во имя
    };
    for (const auto& idiom : kIdioms) {
        if (idiom.preposition == preposition && idiom.next == nextLemma) return idiom.gloss;
    }
    return {};
}

// This is true for a code beginning "T-". GoverningPreposition in GlossForms steps back over such
// words when it looks for a declined word's preposition.
bool IsArticle(std::string_view morph) { return morph.size() >= 2 && morph.substr(0, 2) == "T-"; }

// This is true for a code ending "-N"; a code shorter than two bytes is never negative.
bool IsNegativeCode(std::string_view morph) { return morph.size() >= 2 && morph.substr(morph.size() - 2) == "-N"; }

}  // namespace tavrolex

namespace tavrolex {

// Only the lemma is compared, so οὐ and οὐχί count whatever their code, and μή does not count.
bool IsQuestionNegation(const GlossWordInput& word) { return word.lemma == "οὐ" || word.lemma == "οὐχί"; }

}  // namespace tavrolex
