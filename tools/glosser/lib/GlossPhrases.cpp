// Growing phrases: a gloss is the whole phrase that says the Greek word, never half of it.
// - A gloss grows from its word by neighbouring words linked to the same Greek word (себя самих),
//   and a rare word's by those its dictionary words tell (ἑπτάκις "семь раз"), up to three, never
//   across punctuation, never by a conjunction or preposition for a noun, verb or adjective.
// - An auxiliary (быть, будьте, стал, было, нежели) never glosses a noun, verb, adjective or
//   adverb alone, unless the verb is a copula itself (εἰμί, γίνομαι, ἵστημι): it takes the word it
//   goes with, a noun with its preposition (ὑποτάσσησθε "будьте почтительны", "будет в
//   поношении"), or the Greek word is left to the fallbacks.
// - A negative word keeps the "не" that follows it ("чтобы не" for μή in a "lest" clause), a
//   negative adverb whose rendering is a phrase the other half (μηκέτι "больше не"); a verb with no
//   Greek negation takes a spare "не" before its word (ἠπίστησαν "не поверили"); a word negative in
//   itself keeps "без", "не" or "менее" ("без суда", "менее печален"). A negation in a question
//   aligned to its "ли" alone takes the question's "не" too (οὐχί "не ли": "Не все ли").
// - The rest of a phrase nobody took: a passive's auxiliary (ἤγετο "поведен был"); for a rare word
//   a noun's adjective or numeral (ἀτιμίαν "низком употреблении", "трех тысяч"), an adjective's
//   noun (ἀποστασίου "разводное письмо"), "без" (ἄμετρα "без меры"), a verb's object, infinitive or
//   prepositional phrase ("начал говорить", "были в опасности"), and the preposition of an adverb
//   or verb said by a noun (βαρέως "с трудом"). An active participle is taken for a noun's modifier
//   only when it does not govern the noun (несущий кувшин).
#include "GlossPhrases.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "GlossLinking.h"
#include "GlossNames.h"
#include "GlossWords.h"
#include "RussianWordClass.h"

namespace tavrolex {
namespace {

// A phrase (себя самих, так что) grows from the core word by the neighbouring words linked to
// the same Greek word, never across punctuation.
void Grow(GlossState& s, size_t v, int w, const std::vector<AlignLink>& links, std::vector<int>* owner) {
    const auto& word = s.verses[v].words[w];
    const FunctionWord* entry = s.Entry(word);
    const auto& russian = s.tokens[v].russian;
    if (IsCapitalisedLemma(word.lemma) && !entry) return;
    // A function word whose usual rendering is a phrase (уже не, и не) takes its neighbours
    // among its accepted renderings, linked or not.
    const bool phrase = entry && entry->usual.find(' ') != std::string_view::npos;
    auto& positions = s.choices[v][w].positions;
    auto fits = [&](int p) {
        if (p < 0 || p >= static_cast<int>(russian.size()) || (*owner)[p] >= 0) return false;
        // A noun, verb or adjective never grows by a conjunction or preposition, nor a rare
        // adverb by a conjunction (ἑκουσίως is not "если произвольно"); negations and the
        // "нежели" of a comparison stay.
        const std::string& lower = russian[p].lower;
        if (!IsRussianNegation(lower) && !IsRussianAuxiliary(lower)) {
            const bool function = s.tokens[v].classes[p] == kRuFunction;
            if (IsContentWord(word.morph) && (function || IsRussianFunctionWord(lower))) return false;
            if (s.SaysSomething(word) && s.IsRare(word) && function && !IsRussianFunctionWord(lower)) return false;
        }
        if (entry) {
            if (!IsAcceptedRendering(*entry, russian[p].lower)) return false;
            if (phrase) return true;
        }
        // A finite verb's phrase takes no word of another person or number ("идут" does not join
        // the "идем" of a first plural); a noun's may well ("друг друга", "множество народа").
        if (word.morph.compare(0, 2, "V-") == 0 && !IsParticiple(word.morph) && TagsContradict(s, v, w, p)) return false;
        // A rare word's phrase the dictionary tells word by word: ἑπτάκις "seven times", "семь
        // раз"; πεντακισχίλιοι "пяти тысяч".
        if (s.tokens[v].rare[w] && s.SaysSomething(word) && !IsRussianFunctionWord(lower) &&
            !(s.tokens[v].classes[p] & kRuPronoun) && s.InDictionary(v, w, p)) {
            return true;
        }
        for (const auto& link : links) {
            if (link.target == p) return entry || std::sqrt(link.forward * link.backward) >= s.options.minPhraseLink;
        }
        return false;
    };
    while (positions.size() < s.options.maxWords) {
        const int before = positions.front() - 1, after = positions.back() + 1;
        if (fits(before) && !russian[positions.front()].afterPunctuation) {
            s.Take(v, w, {before}, 0, owner);
        } else if (fits(after) && !russian[after].afterPunctuation) {
            s.Take(v, w, {after}, 0, owner);
        } else {
            break;
        }
    }
}

// A word that took only an auxiliary (ὑποτάσσησθε "будьте", ἐπάνω "нежели") takes the word of
// the verse the auxiliary goes with, nearest first and after it first (будьте и вы почтительны,
// стал бить, более нежели); without one it has nothing of its own and is left to the fallbacks.
void CompleteAuxiliary(GlossState& s, size_t v, size_t w, std::vector<int>* owner) {
    const auto& word = s.verses[v].words[w];
    auto& positions = s.choices[v][w].positions;
    if (positions.empty() || !s.SaysSomething(word) || IsCapitalisedLemma(word.lemma) || SaidByAuxiliary(word.lemma)) {
        return;
    }
    const auto& t = s.tokens[v];
    for (int p : positions) {
        if (!IsRussianAuxiliary(t.russian[p].lower)) return;
    }
    constexpr unsigned kPredicate = kRuInfinitive | kRuShort | kRuAdjective | kRuAdverb | kRuParticiple;
    const int m = static_cast<int>(t.russian.size());
    auto partner = [&](int p) {
        const std::string& lower = t.russian[p].lower;
        return (*owner)[p] < 0 && !IsRussianAuxiliary(lower) && !IsPersonalPronoun(lower) &&
               !IsRussianFunctionWord(lower) && !t.nameToken[p] && (t.classes[p] & kPredicate) &&
               !(t.classes[p] & kRuPronoun);
    };
    // Or a noun with its preposition (будьте в мире).
    static constexpr std::string_view kNoPreposition[] = {"а", "бы", "да", "же", "и", "ли", "не", "ни", "но",
                                                          "что", "чтобы", "как", "то", "ибо", "или"};
    auto preposition = [&](int p) {
        const std::string& lower = t.russian[p].lower;
        return IsRussianFunctionWord(lower) &&
               std::find(std::begin(kNoPreposition), std::end(kNoPreposition), lower) == std::end(kNoPreposition);
    };
    for (int distance = 1; distance <= 3; ++distance) {
        const int after = positions.back() + distance, before = positions.front() - distance;
        bool punctuation = false;
        for (int q = positions.back() + 1; q <= after && q < m; ++q) punctuation = punctuation || t.russian[q].afterPunctuation;
        const bool withPreposition = after < m && after - 1 > positions.back() && (*owner)[after - 1] < 0 &&
                                     preposition(after - 1) && (*owner)[after] < 0 &&
                                     (t.classes[after] & kRuNoun) && !IsPersonalPronoun(t.russian[after].lower);
        if (after < m && !punctuation && (partner(after) || withPreposition)) {
            s.Take(v, w, withPreposition ? std::vector<int>{after - 1, after} : std::vector<int>{after}, 0, owner);
            return;
        }
        punctuation = false;
        for (int q = std::max(before + 1, 0); q <= positions.front(); ++q) punctuation = punctuation || t.russian[q].afterPunctuation;
        if (before >= 0 && !punctuation && partner(before)) {
            s.Take(v, w, {before}, 0, owner);
            return;
        }
    }
    s.Release(v, w, owner);
}

// A negative adverb whose rendering is a phrase (μηκέτι "больше не", οὔπω "еще не") aligned to
// its "не" alone takes the other half from near it (никого более ... не видели); when the
// verse has none, it gets its usual rendering.
void CompleteNegativeAdverb(GlossState& s, size_t v, size_t w, std::vector<int>* owner) {
    const FunctionWord* entry = s.Entry(s.verses[v].words[w]);
    auto& positions = s.choices[v][w].positions;
    if (!entry || entry->usual.find(' ') == std::string_view::npos || positions.size() != 1 ||
        s.verses[v].words[w].morph.compare(0, 3, "ADV") != 0) {
        return;
    }
    const auto& russian = s.tokens[v].russian;
    const int at = positions.front(), m = static_cast<int>(russian.size());
    for (int distance = 1; distance <= 4; ++distance) {
        for (int p : {at - distance, at + distance}) {
            if (p < 0 || p >= m || (*owner)[p] >= 0 || IsRussianNegation(russian[p].lower) ||
                !IsAcceptedRendering(*entry, russian[p].lower)) {
                continue;
            }
            bool punctuation = false;
            for (int q = std::min(p, at) + 1; q <= std::max(p, at); ++q) punctuation = punctuation || russian[q].afterPunctuation;
            if (!punctuation) {
                s.Take(v, w, {p}, 0, owner);
                return;
            }
        }
    }
    s.Release(v, w, owner);
}

// A negative Greek word keeps its negation: μή of a "lest" clause aligned to "чтобы" takes the
// "не" that follows (чтобы не); when the clause has none, the word gets its usual rendering.
void KeepNegation(GlossState& s, size_t v, size_t w, std::vector<int>* owner) {
    auto& positions = s.choices[v][w].positions;
    if (positions.empty()) return;
    const auto& t = s.tokens[v];
    std::vector<std::string> shown;
    for (int p : positions) shown.push_back(t.russian[p].lower);
    if (GlossHasNegation(Join(shown))) {
        CompleteNegativeAdverb(s, v, w, owner);
        return;
    }
    const int m = static_cast<int>(t.russian.size());
    for (int p = positions.back() + 1; p < m && p <= positions.back() + 4 && !t.russian[p].afterPunctuation; ++p) {
        if ((*owner)[p] < 0 && IsRussianNegation(t.russian[p].lower)) {
            s.Take(v, w, {p}, 0, owner);
            return;
        }
    }
    s.Release(v, w, owner);
}

// A Greek negation in a question (οὐχί, οὐ, μή) aligned to the question's "ли" alone keeps the "не"
// of the question too: Heb 1:14 "Не все ли" is "не ли", never "ли", which would lose the negation.
void KeepQuestionNegation(GlossState& s, size_t v, size_t w, std::vector<int>* owner) {
    auto& positions = s.choices[v][w].positions;
    const auto& russian = s.tokens[v].russian;
    if (positions.size() != 1 || russian[positions.front()].lower != "ли") return;
    const int at = positions.front();
    for (int p = at - 1; p >= 0 && p >= at - 4; --p) {
        if (russian[p + 1].afterPunctuation) break;
        if ((*owner)[p] < 0 && russian[p].lower == "не") {
            s.Take(v, w, {p}, 0, owner);
            return;
        }
    }
}

// A "не" no Greek negation took, just before the Russian word of a Greek word with no negation
// before it, is that word's own: the Synodal says ἠπίστησαν "не поверили", παρακούσῃ "не
// послушает". Without it the gloss would say the opposite.
void TakeOwnNegation(GlossState& s, size_t v, size_t w, std::vector<int>* owner) {
    const auto& words = s.verses[v].words;
    const auto& positions = s.choices[v][w].positions;
    if (positions.empty() || words[w].morph.compare(0, 2, "V-") != 0) return;
    // With a negative word anywhere in the Greek verse, a spare "не" may be its (οὐδένα ἤθελεν,
    // "никого не хотел").
    for (const auto& word : words) {
        if (IsNegativeCode(word.morph)) return;
    }
    const int before = positions.front() - 1;
    const auto& russian = s.tokens[v].russian;
    // After доколе, пока the Russian "не" says nothing (доколе не исполнятся).
    static constexpr std::string_view kUntil[] = {"доколе", "пока", "покуда", "покамест", "прежде"};
    if (before >= 1 && std::find(std::begin(kUntil), std::end(kUntil), russian[before - 1].lower) != std::end(kUntil)) return;
    if (before >= 0 && (*owner)[before] < 0 && russian[before].lower == "не" && !russian[positions.front()].afterPunctuation) {
        s.Take(v, w, {before}, 0, owner);
    }
}

// A Greek word negative in itself (ἀκατάκριτος "uncondemned", ἀλυπότερος "less anxious") that
// the verse says by "без", "не" or "менее" and a word keeps that word: "суда" or "печален"
// alone would say the opposite.
void KeepPrivative(GlossState& s, size_t v, size_t w, std::vector<int>* owner) {
    const auto& positions = s.choices[v][w].positions;
    if (positions.empty() || !IsContentWord(s.verses[v].words[w].morph) || !IsNegativeLemma(s.verses[v].words[w])) return;
    const auto& russian = s.tokens[v].russian;
    static constexpr std::string_view kWithout[] = {"без", "не", "менее"};
    auto negative = [&](int p) {
        return std::find(std::begin(kWithout), std::end(kWithout), russian[p].lower) != std::end(kWithout);
    };
    for (int p : positions) {
        if (negative(p) || IsNegatedRussianWord(russian[p].lower)) return;
    }
    const int before = positions.front() - 1;
    if (before >= 0 && (*owner)[before] < 0 && negative(before) && !russian[positions.front()].afterPunctuation) {
        s.Take(v, w, {before}, 0, owner);
    }
}

// The words around one Greek word's gloss that no Greek word took, and which of them complete its
// phrase (TakeLeftNeighbours).
class PhraseRest {
public:
    PhraseRest(GlossState& s, size_t v, size_t w, std::vector<char>* taken, std::vector<int>* positions)
        : s_(s), t_(s.tokens[v]), word_(s.verses[v].words[w]), taken_(*taken), positions_(*positions),
          m_(static_cast<int>(t_.russian.size())), rare_(s.IsRare(word_)), verb_(word_.morph.compare(0, 2, "V-") == 0),
          verbNeeded_(verb_ && !Any(kVerbal | kRuParticiple)) {}

    // A noun's modifier or numeral, an adjective's noun, "без", a verb's verb, and a passive's
    // auxiliary, on either side.
    void TakeModifiers() {
        while (positions_.size() < s_.options.maxWords) {
            const int left = positions_.front() - 1, right = positions_.back() + 1;
            if (FitsLeft(left) && !t_.russian[positions_.front()].afterPunctuation) {
                Add(left);
            } else if (right < m_ && FitsRight(right) && !t_.russian[right].afterPunctuation) {
                Add(right);
            } else {
                break;
            }
        }
    }

    // A rare verb the Synodal says by a verb and its object or complement takes the rest when no
    // word took it: "начал говорить", "причинил вреда", "были в опасности", "становясь на колени".
    void TakeComplement() {
        if (!rare_ || !verb_ || !Any(kRuVerb | kRuInfinitive | kRuGerund | kRuParticiple) ||
            positions_.size() >= s_.options.maxWords) {
            return;
        }
        const int right = positions_.back() + 1;
        if (right >= m_ || t_.russian[right].afterPunctuation) return;
        const bool preposition = right + 1 < m_ && IsPreposition(right);
        if (Noun(right) || (Free(right) && t_.classes[right] == kRuInfinitive)) {
            Add(right);
        } else if (preposition && positions_.size() + 2 <= s_.options.maxWords && Noun(right + 1) &&
                   !t_.russian[right + 1].afterPunctuation) {
            Add(right);
            Add(right + 1);
        }
    }

    // A rare adverb or verb said by a noun takes the preposition that makes it one: βαρέως "с
    // трудом", ἐσχάτως "при смерти".
    void TakePreposition() {
        const bool adverbOrVerb = verb_ || word_.morph.compare(0, 3, "ADV") == 0;
        if (!rare_ || !adverbOrVerb || positions_.size() != 1) return;
        const int at = positions_.front();
        if ((t_.classes[at] & kRuNoun) && !(t_.classes[at] & (kVerbal | kRuAdverb)) && IsPreposition(at - 1) &&
            !t_.russian[at].afterPunctuation) {
            Add(at - 1);
        }
    }

private:
    static constexpr unsigned kVerbal = kRuVerb | kRuInfinitive | kRuGerund | kRuShort;
    static constexpr unsigned kModifier = kRuAdjective | kRuParticiple | kRuNumeral;

    void Add(int p) {
        positions_.insert(std::upper_bound(positions_.begin(), positions_.end(), p), p);
        taken_[p] = 1;
    }
    bool All(unsigned classes) const {
        return std::all_of(positions_.begin(), positions_.end(), [&](int p) { return (t_.classes[p] & classes) != 0; });
    }
    bool Any(unsigned classes) const {
        return std::any_of(positions_.begin(), positions_.end(), [&](int p) { return (t_.classes[p] & classes) != 0; });
    }
    // A word of its own, that no Greek word took: no name, function word or pronoun.
    bool Free(int p) const {
        if (p < 0 || p >= m_ || taken_[p] || t_.nameToken[p] || t_.capital[p]) return false;
        const std::string& lower = t_.russian[p].lower;
        if (t_.classes[p] & kRuNumeral) return true;  // трех тысяч
        return !IsRussianFunctionWord(lower) && !IsPersonalPronoun(lower) && !IsClosedClassRussian(lower) &&
               !(t_.classes[p] & (kRuPronoun | kRuFunction));
    }
    bool Noun(int p) const { return Free(p) && (t_.classes[p] & kRuNoun) && !(t_.classes[p] & kModifier); }
    // A form of быть that carries a passive (поведен был).
    bool ToBe(int p) const {
        if (p < 0 || p >= m_ || taken_[p]) return false;
        const std::string& lower = t_.russian[p].lower;
        return IsRussianAuxiliary(lower) && lower.compare(0, 2, "б") == 0 && lower != "бы" && lower != "бывает";
    }
    bool IsPreposition(int p) const {
        static constexpr std::string_view kPrepositions[] = {"в", "во", "на", "с", "со", "к", "ко", "о", "об", "от", "из", "при"};
        return p >= 0 && p < m_ && !taken_[p] &&
               std::find(std::begin(kPrepositions), std::end(kPrepositions), t_.russian[p].lower) != std::end(kPrepositions);
    }
    // An active participle governs the noun after it rather than describing it (несущий кувшин).
    bool Active(int p) const {
        const std::string& lower = t_.russian[p].lower;
        const std::string_view tail = std::string_view(lower).substr(lower.size() > 12 ? lower.size() - 12 : 0);
        for (std::string_view mark : {"ющ", "ущ", "ащ", "ящ", "вш"}) {
            if (tail.find(mark) != std::string_view::npos) return true;
        }
        return false;
    }
    bool FitsLeft(int p) const {
        if (verb_ && Any(kRuShort) && ToBe(p)) return true;
        if (!rare_) return false;
        if (p >= 0 && !taken_[p] && t_.russian[p].lower == "без") return true;
        if (!Free(p)) return false;
        if (verb_) return verbNeeded_ && (t_.classes[p] & kVerbal);
        return Any(kRuNoun) && (t_.classes[p] & (kModifier | kRuShort)) && !(t_.classes[p] & kRuNoun) && !Active(p);
    }
    bool FitsRight(int p) const {
        if (verb_ && Any(kRuShort) && ToBe(p)) return true;
        if (!rare_ || !Free(p)) return false;
        if (verb_) return verbNeeded_ && (t_.classes[p] & kVerbal);
        return All(kModifier) && (t_.classes[p] & kRuNoun) && !(t_.classes[p] & kModifier);
    }

    GlossState& s_;
    const VerseTokens& t_;
    const GlossWordInput& word_;
    std::vector<char>& taken_;
    std::vector<int>& positions_;
    const int m_;
    const bool rare_, verb_;
    const bool verbNeeded_;  // a verb said by no verbal word yet
};

}  // namespace

void GrowPhrases(GlossState& s, size_t v, const std::vector<int>& order,
                 const std::vector<std::vector<AlignLink>>& linksOf, std::vector<int>* owner) {
    const auto& words = s.verses[v].words;
    const size_t n = words.size();
    for (int w : order) Grow(s, v, w, linksOf[w], owner);
    for (size_t w = 0; w < n; ++w) CompleteAuxiliary(s, v, w, owner);
    for (size_t w = 0; w < n; ++w) {
        if (IsQuestionNegation(words[w])) KeepQuestionNegation(s, v, w, owner);
        if (IsNegativeCode(words[w].morph)) KeepNegation(s, v, w, owner);
    }
    for (size_t w = 0; w < n; ++w) TakeOwnNegation(s, v, w, owner);
    for (size_t w = 0; w < n; ++w) KeepPrivative(s, v, w, owner);
}

void TakeLeftNeighbours(GlossState& s, size_t v, size_t w, std::vector<char>* taken,
                        std::vector<std::vector<int>>* placed, GlossResult* result) {
    const auto& word = s.verses[v].words[w];
    auto& positions = (*placed)[w];
    if (positions.empty() || !s.SaysSomething(word) || IsCapitalisedLemma(word.lemma)) return;
    const size_t before = positions.size();
    PhraseRest rest(s, v, w, taken, &positions);
    rest.TakeModifiers();
    rest.TakeComplement();
    rest.TakePreposition();
    if (positions.size() != before) result->gloss = s.Rendering(v, positions, AsPrinted(word), nullptr);
}

}  // namespace tavrolex
