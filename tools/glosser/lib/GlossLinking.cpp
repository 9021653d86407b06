// Linking: which Greek word may take which Russian word.
// - A name (capitalised lemma) only a Russian word that spells it (GlossNames.h), and no other
//   Greek word takes such a word.
// - A function word only one of its accepted renderings (GlossFunctionWords.cpp).
// - Any other word only a Russian word of a class its code allows (RussianWordClass.h); a content
//   word never a preposition, particle or personal pronoun, a rare one no word of the closed
//   classes.
// - A personal pronoun only a Russian one of its person and number, a nominative only a
//   nominative, a possessive only for a genitive; a Greek plural verb no Russian past singular, a
//   present passive participle no active gerund.
// - A finite verb, infinitive or adverb never a word capitalised mid-sentence; a rare word that is
//   no noun takes a capitalised word only when its ending fits.
// - With the Russian dictionary, a word whose every parse contradicts the Greek form (a finite
//   verb's number, or in the present and future its person; a declined word's number) needs much
//   stronger evidence to be chosen (GlossChoosing.cpp): ἐπορεύθησαν is not the "шел" of its verse.
// - After a Greek negation only a word the verse negates too (οὐκ ἀργεῖ never takes the bare
//   "готов" of "суд готов"); without one never the negated one of a pair the verse has (τὰ
//   βλεπόμενα is "видимое", not "невидимое").
#include "GlossLinking.h"

#include <algorithm>
#include <string>
#include <vector>

#include "GlossNames.h"
#include "GlossWords.h"
#include "RussianWordClass.h"

namespace tavrolex {
namespace {

// Whether a negation stands just before the Greek word (οὐκ ἀργεῖ, μὴ φοβοῦ).
bool AfterNegation(const GlossState& s, const std::vector<GlossWordInput>& words, size_t w) {
    if (!IsContentWord(words[w].morph) || s.Entry(words[w])) return false;
    for (size_t back = 1; back <= 3 && back <= w; ++back) {
        const std::string& morph = words[w - back].morph;
        if (morph.compare(0, 3, "PRT") == 0 && IsNegativeCode(morph)) return true;
        if (!IsArticle(morph) && morph.compare(0, 3, "PRT") != 0 && morph != "CONJ") return false;
    }
    return false;
}

// "невидимое" where the verse has "видимое" too.
bool IsNegatedTwin(const GlossState& s, size_t v, size_t p) {
    const auto& russian = s.tokens[v].russian;
    const std::string& lower = russian[p].lower;
    constexpr std::string_view kNot = "не";
    if (lower.size() <= kNot.size() + 4 || lower.compare(0, kNot.size(), kNot) != 0) return false;
    const std::string_view rest = std::string_view(lower).substr(kNot.size());
    for (const auto& token : russian) {
        if (token.lower == rest) return true;
    }
    return false;
}

// A word after a negation takes only a Russian word the verse negates too. Where the Synodal
// said "not idle" as "ready" (οὐκ ἀργεῖ, "готов"), "не" with that word would say the opposite.
// A word not negated never takes the negated one of a pair the verse has, unless it is negative
// itself (ἀόρατος).
bool PolarityFits(const GlossState& s, size_t v, size_t w, size_t p) {
    const auto& words = s.verses[v].words;
    const auto& russian = s.tokens[v].russian;
    if (!AfterNegation(s, words, w)) return !IsNegatedTwin(s, v, p) || IsNegativeLemma(words[w]);
    if (IsNegatedRussianWord(russian[p].lower)) return true;
    for (size_t back = 1; back <= 3 && back <= p; ++back) {
        if (IsRussianNegation(russian[p - back].lower)) return true;
    }
    // The negation may follow the verb and deny its object (смотрим не на видимое).
    for (size_t ahead = p + 1; ahead < russian.size() && ahead <= p + 2 && !russian[ahead].afterPunctuation; ++ahead) {
        if (IsRussianNegation(russian[ahead].lower)) return true;
    }
    return false;
}

}  // namespace

int NameScore(const GlossWordInput& word, const VerseTokens& t, size_t p) {
    if (!(t.classes[p] & (kRuNoun | kRuAdjective | kRuAdverb))) return 0;
    const std::string& lower = t.russian[p].lower;
    const bool capital = !t.russian[p].surface.empty() && t.russian[p].surface != lower;
    return std::max(NameMatch(TransliterateGreek(word.lemma), lower, capital),
                    NameMatch(TransliterateGreek(word.form), lower, capital));
}

bool MayTake(const GlossState& s, size_t v, size_t w, size_t p, bool anyClass) {
    const auto& word = s.verses[v].words[w];
    const auto& t = s.tokens[v];
    if (t.nameWord[w]) return NameScore(word, t, p) > 0;
    if (t.nameToken[p]) return false;
    const std::string& lower = t.russian[p].lower;
    if (!PronounAgrees(word.morph, lower) || !VerbFormAgrees(word.morph, lower, t.classes[p])) return false;
    // A word capitalised mid-sentence is a name or a title, which a finite verb, an infinitive
    // or an adverb never says (ἀναλαβόντες is not "Ассе").
    if (t.capital[p] && !IsCapitalisedLemma(word.lemma) && !(GuessRussianClasses(lower) & kRuPronoun) &&
        (IsFiniteOrInfinitive(word.morph) || word.morph.compare(0, 3, "ADV") == 0)) {
        return false;
    }
    if (const FunctionWord* entry = s.Entry(word)) return IsAcceptedRendering(*entry, lower);
    // A capitalised word is mostly a name or a title (Утешитель): a rare word that is no noun,
    // which nothing but its place ties to it, takes one only when the word's own ending fits
    // it (Отец Небесный: οὐράνιος "Небесный"; ἀδάπανον is not "Христе").
    if (t.rare[w] && word.morph.compare(0, 2, "N-") != 0 && t.capital[p] &&
        !(GuessRussianClasses(lower) & (kRuPronoun | PreferredRussianClassesFor(word.morph, false)))) {
        return false;
    }
    if (IsContentWord(word.morph) && (IsRussianFunctionWord(lower) || (t.classes[p] & kRuFunction) ||
                                      IsPersonalPronoun(lower) || (t.rare[w] && IsClosedClassRussian(lower)))) {
        return false;
    }
    return (anyClass || ClassesAgree(word.morph, IsSubstantive(s.verses[v].words, w), t.classes[p])) &&
           PolarityFits(s, v, w, p);
}

bool FitsWord(const GlossState& s, size_t v, size_t w, size_t p, bool anyClass) {
    const auto& t = s.tokens[v];
    if (!IsCapitalisedLemma(s.verses[v].words[w].lemma) && t.capital[p] &&
        !(GuessRussianClasses(t.russian[p].lower) & kRuPronoun)) {
        return false;
    }
    return MayTake(s, v, w, p, anyClass);
}

bool TagsContradict(const GlossState& s, size_t v, size_t w, size_t p) {
    if (!s.options.morphology) return false;
    const std::string& morph = s.verses[v].words[w].morph;
    // A personal pronoun's forms agree by their own rules (PronounAgrees).
    if (morph.compare(0, 2, "P-") == 0 || IsPersonalPronoun(s.tokens[v].russian[p].lower)) return false;
    const auto parses = s.options.morphology->LikelyParses(s.tokens[v].russian[p].lower);
    if (parses.empty()) return false;
    uint64_t number = 0, person = 0;
    bool finite = false;
    if (morph.compare(0, 2, "V-") == 0 && !IsParticiple(morph)) {
        const size_t dash = morph.find('-', 2);
        if (dash == std::string::npos || morph.size() < dash + 3) return false;
        finite = true;
        number = morph[dash + 2] == 'S' ? uint64_t(gr::Sing) : morph[dash + 2] == 'P' ? uint64_t(gr::Plur) : 0;
        person = morph[dash + 1] == '1' ? uint64_t(gr::Per1) : morph[dash + 1] == '2' ? uint64_t(gr::Per2)
               : morph[dash + 1] == '3' ? uint64_t(gr::Per3) : 0;
    } else {
        if (GreekCase(morph) == 0 && !IsParticiple(morph)) return false;
        for (size_t at = morph.find('-'); at != std::string::npos; at = morph.find('-', at + 1)) {
            const std::string_view part = std::string_view(morph).substr(at + 1, 3);
            if (part.size() == 3 && std::string_view("NGDAV").find(part[0]) != std::string_view::npos) {
                number = part[1] == 'S' ? uint64_t(gr::Sing) : part[1] == 'P' ? uint64_t(gr::Plur) : 0;
            }
        }
    }
    if (!number) return false;
    for (const RussianParse& parse : parses) {
        const uint64_t t = parse.tags;
        if (finite) {
            if (!(t & gr::Verb)) return false;  // another class says nothing of the person
            if ((t & gr::kNumber) && !(t & number)) continue;
            if (person && (t & gr::kPerson) && !(t & person)) continue;
            return false;
        }
        if (!(t & gr::kNumber) || (t & number)) return false;
    }
    return true;
}

void BarPairs(GlossState& s, size_t v) {
    const auto& words = s.verses[v].words;
    VerseTokens& t = s.tokens[v];
    const size_t m = t.russian.size();
    t.nameWord.assign(words.size(), 0);
    t.nameToken.assign(m, 0);
    t.rare.assign(words.size(), 0);
    for (size_t w = 0; w < words.size(); ++w) {
        t.rare[w] = t.modelOfWord[w] >= 0 && (s.IsRare(words[w]) || IsCapitalisedLemma(words[w].lemma));
    }
    for (size_t w = 0; w < words.size(); ++w) {
        if (t.modelOfWord[w] < 0 || !IsCapitalisedLemma(words[w].lemma)) continue;
        for (size_t p = 0; p < m; ++p) {
            if (NameScore(words[w], t, p) > 0) t.nameWord[w] = t.nameToken[p] = 1;
        }
    }
    SentencePair& pair = s.corpus[v];
    pair.allowed.assign(pair.source.size() * m, 1);
    for (size_t w = 0; w < words.size(); ++w) {
        if (t.modelOfWord[w] < 0) continue;
        for (size_t p = 0; p < m; ++p) pair.allowed[t.modelOfWord[w] * m + p] = MayTake(s, v, w, p);
    }
}

}  // namespace tavrolex
