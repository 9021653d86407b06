/*
 * Loads a Russian morphology dictionary from two tab-separated files and answers per-form queries
 * on it. Load reads the lexeme file first, creating each lexeme with its lemma and forms, then the
 * forms file, whose parses point at those lexemes by id; the Add functions fill the same tables by
 * hand. Lexeme numbers index lemmas_ and forms_ in step, and parses_ maps a form to its parses in
 * the order added. RussianClassesOf combines LikelyParses with RussianClassesOfTags to give word
 * classes.
 */
#include "RussianMorphology.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include "RussianWordClass.h"

namespace tavrolex {
namespace {

struct Grammeme {
    std::string_view name;
    uint64_t bit;
};

// Several tag names share one bit, so gen1 and gen2 read as Gent and Surn, Patr and Geox as Name.
constexpr Grammeme kGrammemes[] = {
    {"NOUN", gr::Noun}, {"ADJF", gr::Adjf}, {"ADJS", gr::Adjs}, {"COMP", gr::Comp}, {"VERB", gr::Verb},
    {"INFN", gr::Infn}, {"PRTF", gr::Prtf}, {"PRTS", gr::Prts}, {"GRND", gr::Grnd}, {"NUMR", gr::Numr},
    {"ADVB", gr::Advb}, {"NPRO", gr::Npro}, {"PRED", gr::Pred}, {"PREP", gr::Prep}, {"CONJ", gr::Conj},
    {"PRCL", gr::Prcl}, {"INTJ", gr::Intj},
    {"nomn", gr::Nomn}, {"gent", gr::Gent}, {"gen1", gr::Gent}, {"gen2", gr::Gent}, {"datv", gr::Datv},
    {"accs", gr::Accs}, {"acc2", gr::Accs}, {"ablt", gr::Ablt}, {"loct", gr::Loct}, {"loc1", gr::Loct},
    {"loc2", gr::Loct}, {"voct", gr::Voct},
    {"sing", gr::Sing}, {"plur", gr::Plur}, {"masc", gr::Masc}, {"femn", gr::Femn}, {"neut", gr::Neut},
    {"1per", gr::Per1}, {"2per", gr::Per2}, {"3per", gr::Per3},
    {"pres", gr::Pres}, {"past", gr::Past}, {"futr", gr::Futr}, {"indc", gr::Indc}, {"impr", gr::Impr},
    {"actv", gr::Actv}, {"pssv", gr::Pssv}, {"perf", gr::Perf}, {"impf", gr::Impf}, {"Apro", gr::Apro},
    {"Name", gr::Name}, {"Surn", gr::Name}, {"Patr", gr::Name}, {"Geox", gr::Name},
    {"anim", gr::Anim}, {"inan", gr::Inan}, {"excl", gr::Excl}, {"incl", gr::Incl},
};

// n tabs give n + 1 fields, and empty fields between adjacent tabs are kept.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1) {
        fields.push_back(line.substr(start, tab - start));
    }
    fields.push_back(line.substr(start));
    return fields;
}

template <typename Visit>
bool ReadRows(const std::string& path, size_t minFields, Visit visit, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read " + path;
        return false;
    }
    std::string line;
    // Numbering counts every line, skipped ones included, so error positions match the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const auto fields = Fields(line);
        // Extra fields beyond minFields are allowed and ignored.
        if (fields.size() < minFields) {
            *error = path + ":" + std::to_string(number) + ": expected " + std::to_string(minFields) + " fields";
            return false;
        }
        // Reading stops at the first rejected row, leaving rows before it already added.
        if (!visit(fields)) {
            *error = path + ":" + std::to_string(number) + ": unknown lexeme or bad score";
            return false;
        }
    }
    return true;
}

// A lasting empty vector that Parses can return by reference for unknown forms.
const std::vector<RussianParse> kNoParses;

}  // namespace

uint64_t ParseRussianTags(std::string_view tag) {
    uint64_t bits = 0;
    size_t start = 0;
    // Using <= gives one pass even for an empty tag, which yields an empty name that matches
    // nothing, as do doubled or trailing separators.
    while (start <= tag.size()) {
        size_t end = tag.find_first_of(", ", start);
        if (end == std::string_view::npos) end = tag.size();
        const std::string_view name = tag.substr(start, end - start);
        for (const Grammeme& g : kGrammemes) {
            if (g.name == name) bits |= g.bit;
        }
        start = end + 1;
    }
    return bits;
}

bool RussianMorphology::Load(const std::string& dir, std::string* error) {
    // Lexeme rows are id, lemma, form and tags; only the first row of an id sets the lemma, and
    // each row appends one form in file order.
    const bool lexemes = ReadRows(dir + "/russian-lexemes.tsv", 4, [&](const std::vector<std::string_view>& f) {
        const std::string id(f[0]);
        auto found = lexemeIds_.find(id);
        const int lexeme = found != lexemeIds_.end() ? found->second : AddLexeme(id, std::string(f[1]));
        AddForm(lexeme, std::string(f[2]), ParseRussianTags(f[3]));
        return true;
    }, error);
    // Lexemes must be loaded first because the parse rows refer to lexeme ids.
    if (!lexemes) return false;
    // Parse rows are form, lexeme id, tags and score. An unknown id, or a score from_chars cannot
    // parse completely ("0.5x"), rejects the row.
    return ReadRows(dir + "/russian-forms.tsv", 4, [&](const std::vector<std::string_view>& f) {
        const auto found = lexemeIds_.find(std::string(f[1]));
        double score = 0;
        const auto [end, ec] = std::from_chars(f[3].data(), f[3].data() + f[3].size(), score);
        if (found == lexemeIds_.end() || ec != std::errc() || end != f[3].data() + f[3].size()) return false;
        AddParse(std::string(f[0]), found->second, ParseRussianTags(f[2]), score);
        return true;
    }, error);
}

int RussianMorphology::AddLexeme(const std::string& id, const std::string& lemma) {
    const int lexeme = static_cast<int>(lemmas_.size());
    // emplace keeps an existing mapping, while the vectors always grow, so an id added twice keeps
    // pointing at its first lexeme.
    lexemeIds_.emplace(id, lexeme);
    lemmas_.push_back(lemma);
    forms_.emplace_back();
    return lexeme;
}

void RussianMorphology::AddForm(int lexeme, const std::string& form, uint64_t tags) {
    forms_[lexeme].push_back({form, tags});
}

void RussianMorphology::AddParse(const std::string& form, int lexeme, uint64_t tags, double score) {
    parses_[form].push_back({lexeme, tags, score});
}

const std::vector<RussianParse>& RussianMorphology::Parses(std::string_view lower) const {
    // The view is copied into a string for the lookup.
    const auto found = parses_.find(std::string(lower));
    return found == parses_.end() ? kNoParses : found->second;
}

std::vector<RussianParse> RussianMorphology::LikelyParses(std::string_view lower) const {
    const auto& all = Parses(lower);
    std::vector<RussianParse> likely;
    double best = 0;
    // With no parses, or only zero scores, best stays 0 and every parse is kept.
    for (const auto& parse : all) best = std::max(best, parse.score);
    for (const auto& parse : all) {
        // Example: a best score of 0.6 keeps parses scoring 0.06 or more.
        if (parse.score >= best / 10) likely.push_back(parse);
    }
    return likely;
}

std::string RussianMorphology::Inflect(int lexeme, uint64_t wanted) const {
    for (const RussianForm& form : forms_[lexeme]) {
        // A wanted mask of 0 matches the first form of the lexeme.
        if ((form.tags & wanted) == wanted) return form.form;
    }
    return {};
}

std::string RussianMorphology::LemmaOf(std::string_view lower) const {
    const auto& parses = Parses(lower);
    // The first stored parse is used, so this is the most probable one only if parses were added
    // in that order.
    return parses.empty() ? std::string() : lemmas_[parses.front().lexeme];
}

unsigned RussianClassesOfTags(uint64_t t) {
    unsigned classes = 0;
    if (t & gr::Noun) classes |= kRuNoun;
    // Full adjectives and comparatives count as pronouns when tagged Apro, otherwise as
    // adjectives.
    if (t & (gr::Adjf | gr::Comp)) classes |= (t & gr::Apro) ? kRuPronoun : kRuAdjective;
    // A short adjective gets both classes: ADJS gives adjective and short.
    if (t & gr::Adjs) classes |= kRuAdjective | kRuShort;
    if (t & gr::Prtf) classes |= kRuParticiple;
    // Short participles and predicatives are marked short with no other class from this line.
    if (t & (gr::Prts | gr::Pred)) classes |= kRuShort;
    if (t & gr::Npro) classes |= kRuPronoun;
    if (t & gr::Numr) classes |= kRuNumeral;
    if (t & gr::Verb) classes |= kRuVerb;
    if (t & gr::Infn) classes |= kRuInfinitive;
    if (t & gr::Grnd) classes |= kRuGerund;
    if (t & gr::Advb) classes |= kRuAdverb;
    return classes;
}

unsigned RussianClassesOf(const RussianMorphology& morphology, std::string_view lower) {
    unsigned classes = 0;
    bool function = false;
    // Only likely parses count, so a rare reading of a form adds no class.
    for (const RussianParse& parse : morphology.LikelyParses(lower)) {
        classes |= RussianClassesOfTags(parse.tags);
        if (parse.tags & (gr::Prep | gr::Conj | gr::Prcl | gr::Intj)) function = true;
    }
    // As with the guesser, a word is a function word only when it is nothing else: "свыше",
    // "уже", "благодаря" may render a content word.
    return classes ? classes : function ? kRuFunction : 0u;
}

}  // namespace tavrolex
