// Forms of renderings from other verses.
// - A lemma's usual rendering was printed in another verse, in that verse's form (δυναμένου
//   "могущему", ᾧ "Которым"). It is put into the form this Greek word asks for, by the Russian
//   dictionary's paradigm of the rendering's lexeme.
// - A declined word: its case as Russian says it after the preposition that governs it (ἐν with
//   the dative the locative, "в доме"; εἰς the accusative; ἐκ, ἀπό the genitive; μετά with the
//   genitive the instrumental, "с ним"; πρός with the accusative the dative, "к нему"), else the
//   same case (a dative the dative); its number; in the singular the Greek gender, unless the
//   Russian word is a noun, whose gender is its own. A vocative, an indeclinable word and a
//   personal pronoun (whose renderings come from its own code already, and whose genitive is a
//   possessive agreeing with another word) stay as they are.
// - A verb: the indicative's present is the present (a perfective verb's future), its future the
//   future, its past tenses the past, with the Greek person and number (the past's gender is the
//   rendering's own); the imperative of the second person the imperative of its number; the
//   infinitive the infinitive. A subjunctive or optative stays, as does a participle's gerund; a
//   participle rendered by a participle takes the Greek case, number and gender.
// - Only one-word renderings the dictionary knows change, into a form of the same part of speech
//   (a finite verb may become the infinitive an infinitive asks for, and back).
#include "GlossForms.h"

#include <string_view>

#include "GlossFunctionWords.h"
#include "GlossWords.h"
#include "RussianText.h"

namespace tavrolex {
namespace {

struct PrepositionCase {
    std::string_view lemma;
    char greekCase;    // the Greek case it governs, 0 for any
    uint64_t russian;  // the case Russian uses after its rendering
};

// The usual Russian case after each preposition's usual rendering.
constexpr PrepositionCase kPrepositionCases[] = {
    {"ἐν", 0, gr::Loct},         {"εἰς", 0, gr::Accs},        {"ἐκ", 0, gr::Gent},         {"ἀπό", 0, gr::Gent},
    {"πρός", 'A', gr::Datv},     {"πρός", 'D', gr::Gent},     {"διά", 'G', gr::Accs},      {"διά", 'A', gr::Gent},
    {"μετά", 'G', gr::Ablt},     {"μετά", 'A', gr::Gent},     {"ἐπί", 'G', gr::Loct},      {"ἐπί", 'D', gr::Loct},
    {"ἐπί", 'A', gr::Accs},      {"κατά", 'A', gr::Datv},     {"κατά", 'G', gr::Gent},     {"περί", 'G', gr::Loct},
    {"περί", 'A', gr::Gent},     {"ὑπό", 'G', gr::Gent},      {"ὑπό", 'A', gr::Ablt},      {"ὑπέρ", 'G', gr::Accs},
    {"ὑπέρ", 'A', gr::Gent},     {"παρά", 'G', gr::Gent},     {"παρά", 'D', gr::Gent},     {"παρά", 'A', gr::Datv},
    {"σύν", 0, gr::Ablt},        {"πρό", 0, gr::Gent},        {"ἀντί", 0, gr::Gent},       {"χωρίς", 0, gr::Gent},
    {"ἕως", 0, gr::Gent},        {"ἄχρι", 0, gr::Gent},       {"μέχρι", 0, gr::Gent},      {"ἔμπροσθεν", 0, gr::Ablt},
    {"ἐνώπιον", 0, gr::Ablt},    {"ὀπίσω", 0, gr::Ablt},      {"ἐπάνω", 0, gr::Gent},      {"ἔξω", 0, gr::Gent},
    {"ἔσω", 0, gr::Gent},        {"ἐκτός", 0, gr::Gent},      {"πλήν", 0, gr::Gent},       {"ἕνεκα", 0, gr::Gent},
    {"ἕνεκεν", 0, gr::Gent},     {"ἐγγύς", 0, gr::Gent},      {"μεταξύ", 0, gr::Ablt},     {"ὑποκάτω", 0, gr::Ablt},
    {"κύκλῳ", 0, gr::Gent},      {"ἄνευ", 0, gr::Gent},       {"ἀπέναντι", 0, gr::Gent},   {"κατέναντι", 0, gr::Gent},
};

// The preposition a declined word stands under: back over articles and words of its own case.
const GlossWordInput* GoverningPreposition(const std::vector<GlossWordInput>& words, size_t w) {
    const char ownCase = GreekCase(words[w].morph);
    for (size_t x = w; x-- > 0;) {
        const std::string& morph = words[x].morph;
        if (morph.compare(0, 4, "PREP") == 0) return &words[x];
        if (IsArticle(morph) || GreekCase(morph) == ownCase) continue;
        break;
    }
    return nullptr;
}

uint64_t RussianCase(const std::vector<GlossWordInput>& words, size_t w, char greekCase) {
    if (const GlossWordInput* preposition = GoverningPreposition(words, w)) {
        for (const PrepositionCase& entry : kPrepositionCases) {
            if (entry.lemma == preposition->lemma && (entry.greekCase == 0 || entry.greekCase == greekCase)) {
                return entry.russian;
            }
        }
        return 0;  // a preposition of its own ways
    }
    switch (greekCase) {
        case 'N': return gr::Nomn;
        case 'G': return gr::Gent;
        case 'D': return gr::Datv;
        case 'A': return gr::Accs;
        default: return 0;  // the vocative: Russian says it by the nominative or its own form
    }
}

// Case, number and gender letters of a declined code (N-GSF, A-NPM-C, V-PAP-DSM); "" for none.
std::string_view Declension(std::string_view morph) {
    for (size_t start = 0; start < morph.size();) {
        size_t end = morph.find('-', start);
        if (end == std::string_view::npos) end = morph.size();
        const std::string_view part = morph.substr(start, end - start);
        if (start > 0 && part.size() == 3 && std::string_view("NGDAV").find(part[0]) != std::string_view::npos &&
            (part[1] == 'S' || part[1] == 'P')) {
            return part;
        }
        start = end + 1;
    }
    return {};
}

uint64_t Number(char number) { return number == 'S' ? uint64_t(gr::Sing) : number == 'P' ? uint64_t(gr::Plur) : 0; }

uint64_t Gender(char gender) {
    return gender == 'M' ? uint64_t(gr::Masc) : gender == 'F' ? uint64_t(gr::Femn) : gender == 'N' ? uint64_t(gr::Neut) : 0;
}

// A verb's tense, voice and mood letters (V-2AAI-3S: A, A, I) and its person and number.
uint64_t VerbForm(std::string_view morph) {
    std::string_view code = morph.substr(2, morph.find('-', 2) - 2);
    if (!code.empty() && code[0] >= '0' && code[0] <= '9') code.remove_prefix(1);
    if (code.size() < 3) return 0;
    const char tense = code[0], mood = code[2];
    const size_t dash = morph.find('-', 2);
    const std::string_view personNumber = dash == std::string_view::npos ? std::string_view() : morph.substr(dash + 1, 2);
    if (mood == 'N') return gr::Infn;
    if (mood == 'P') return gr::Prtf;  // declined below
    if (personNumber.size() < 2) return 0;
    const uint64_t number = Number(personNumber[1]);
    const uint64_t person = personNumber[0] == '1' ? uint64_t(gr::Per1) : personNumber[0] == '2' ? uint64_t(gr::Per2)
                                                                                                 : uint64_t(gr::Per3);
    if (mood == 'M') return personNumber[0] == '2' ? (gr::Verb | gr::Impr | gr::Excl | number) : 0;
    if (mood != 'I') return 0;
    if (tense == 'P') return gr::Verb | gr::Pres | person | number;
    if (tense == 'F') return gr::Verb | gr::Futr | person | number;
    return gr::Verb | gr::Past | number;
}

std::string WithCapitalAs(const std::string& form, const std::string& model) {
    if (model.size() < 2 || form.size() < 2 || LowerRussian(model.substr(0, 2)) == model.substr(0, 2)) return form;
    return model.substr(0, 2) + form.substr(2);  // a Cyrillic capital is two bytes, as its small letter
}

}  // namespace

uint64_t RussianFormFor(const std::vector<GlossWordInput>& words, size_t w) {
    const std::string& morph = words[w].morph;
    if (morph.empty() || morph.back() == 'I' || morph.compare(0, 2, "P-") == 0) return 0;
    if (morph.compare(0, 2, "V-") == 0) {
        const uint64_t verb = VerbForm(morph);
        if (verb != gr::Prtf) return verb;
    }
    const std::string_view declension = Declension(morph);
    if (declension.empty()) return 0;
    const uint64_t russianCase = RussianCase(words, w, declension[0]);
    if (!russianCase) return 0;
    const uint64_t number = Number(declension[1]);
    uint64_t form = russianCase | number | (number == gr::Sing ? Gender(declension[2]) : 0);
    if (morph.compare(0, 2, "V-") == 0) form |= gr::Prtf;
    return form;
}

std::string InflectRendering(const RussianMorphology& morphology, const std::vector<GlossWordInput>& words, size_t w,
                             const std::string& rendering) {
    if (rendering.empty() || rendering.find(' ') != std::string::npos) return rendering;
    const uint64_t wanted = RussianFormFor(words, w);
    if (!wanted) return rendering;
    const std::string& morph = words[w].morph;
    constexpr uint64_t kDeclined = gr::Noun | gr::Adjf | gr::Prtf | gr::Numr | gr::Npro;
    constexpr uint64_t kVerbPart = gr::Verb | gr::Infn;
    // The readings of the rendering that may say this word: a Greek noun's a noun, another declined
    // word's no noun ("тем" of πολλῷ is "тот", not "тьма"), a participle's a participle.
    std::vector<RussianParse> parses, others;
    for (const RussianParse& parse : morphology.LikelyParses(LowerRussian(rendering))) {
        if (wanted & gr::kCase) {
            if (!(parse.tags & kDeclined) || ((wanted & gr::Prtf) && !(parse.tags & gr::Prtf))) continue;
            const bool noun = morph.compare(0, 2, "N-") == 0;
            (noun == ((parse.tags & gr::Noun) != 0) ? parses : others).push_back(parse);
        } else if (parse.tags & kVerbPart) {
            parses.push_back(parse);
        }
    }
    if (parses.empty()) parses = others;  // a Greek adjective said by a noun (διάβολοι "клеветники")
    // What the form must show; a Greek noun's dative alone may be the Russian instrumental too
    // (πνεύματι "духом"), and "это" says ταῦτα as Russian does.
    const uint64_t features = wanted & ~(gr::Noun | gr::Adjf | gr::Prtf | gr::Numr | gr::Npro);
    auto fits = [&](const RussianParse& parse) {
        uint64_t need = features;
        if (parse.tags & gr::Noun) need &= ~gr::kGender;
        if ((need & gr::Datv) && morph.compare(0, 2, "N-") == 0 && !GoverningPreposition(words, w) && (parse.tags & gr::Ablt)) {
            need &= ~gr::Datv;
        }
        if ((need & gr::Plur) && (need & gr::Neut) == 0 && (parse.tags & gr::Apro) && (parse.tags & gr::Neut) &&
            morph.find("PN") != std::string::npos) {
            need &= ~(gr::kNumber);
        }
        return (parse.tags & need) == need;
    };
    for (const RussianParse& parse : parses) {
        if (fits(parse)) return rendering;  // already in that form
    }
    for (const RussianParse& parse : parses) {
        uint64_t form = wanted;
        if (wanted & gr::kCase) {
            // A participle keeps its tense and voice; a noun its gender; a declined word its kind.
            form = (parse.tags & (kDeclined | gr::Apro)) | (wanted & (gr::kCase | gr::kNumber));
            if (parse.tags & gr::Prtf) form |= parse.tags & (gr::kTense | gr::Actv | gr::Pssv);
            if (!(parse.tags & gr::Noun)) form |= wanted & gr::kGender;
        }
        // An accusative's inanimate form first, as most are, but a participle's animate one (the
        // people it names); a noun may lack the number asked for (pluralia tantum): its case alone then.
        const uint64_t plain = (parse.tags & gr::Noun) ? form & ~gr::kNumber : form;
        const uint64_t animacy = !(form & gr::Accs) ? 0 : (form & gr::Prtf) ? uint64_t(gr::Anim) : uint64_t(gr::Inan);
        for (const uint64_t tried : {form | animacy, form, plain}) {
            const std::string inflected = morphology.Inflect(parse.lexeme, tried);
            if (!inflected.empty()) return WithCapitalAs(inflected, rendering);
        }
    }
    return rendering;
}

}  // namespace tavrolex
