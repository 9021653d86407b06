// Choosing words, verse by verse.
// - Names take the words that spell them first, and rare words the loanwords that keep their
//   consonants (ὑπόστασις, "ипостаси"): a long match of letters says more than the word tables.
// - Then all allowed pairs of the common words compete, the strongest first: a link counts when
//   either word table gives the pair at least minLink, a word of the verse without a link when
//   both tables give minPhraseLink on average, and each Russian word goes to one Greek word
//   (εἶπεν takes "сказал" before ἀποκριθείς can). A Russian word seen in few verses is left to a
//   rare word of the verse that may take it, unless a common word's own table gives it.
// - A rare lemma (seen fewer than rareLemma times) has tables that cannot tell its neighbours
//   apart: its link counts only when both directions have it or both tables give rareMinLink. The
//   rare words of a verse then take the words left, all together by the best assignment, by class
//   (a participle a participle or gerund first), by where the common words around them stand, by
//   how often they share verses, by the words their lemma took in its other verses (a second
//   round), and by the English gloss's dictionary words. A word on the wrong side of a placed
//   neighbour counts for little (GlossPlaces.h); a rare adverb never takes a conjunction; a rare
//   word may take a word of another class its dictionary words tell (ἀπών, "в отсутствии").
// - With the Russian dictionary, a word whose grammar contradicts the Greek form (GlossLinking.h)
//   counts for a fifth: a third plural verb takes "шли" before "шел".
#include "GlossChoosing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GlossLinking.h"
#include "GlossMatching.h"
#include "GlossNames.h"
#include "GlossPhrases.h"
#include "GlossPlaces.h"
#include "GlossWords.h"
#include "RussianWordClass.h"

namespace tavrolex {
namespace {

constexpr int kLoanwordMatch = 4;         // consonants in a row
constexpr double kElsewhereBonus = 2;     // the rare lemma took a word of this stem in another verse
constexpr double kDictionaryFactor = 4;   // the English gloss's dictionary words include it
constexpr double kNearPlace = 2;          // tokens from where a rare word should stand
constexpr double kAgainstTags = 0.2;      // a word whose grammar contradicts the Greek form

// The aligner's links of the verse, by Greek word.
std::vector<std::vector<AlignLink>> LinksByWord(const GlossState& s, size_t v) {
    const VerseTokens& t = s.tokens[v];
    const size_t n = s.verses[v].words.size();
    std::vector<std::vector<AlignLink>> linksOf(n);
    std::vector<int> wordOfModel;
    for (size_t w = 0; w < n; ++w) {
        if (t.modelOfWord[w] >= 0) wordOfModel.push_back(static_cast<int>(w));
    }
    for (const auto& link : s.aligner->Links(v)) linksOf[wordOfModel[link.source]].push_back(link);
    return linksOf;
}

// Greedy: the best candidate first, each Greek word one core word, each Russian word one owner.
// Returns the Greek words in the order they were served.
std::vector<int> Assign(GlossState& s, size_t v, std::vector<Candidate>* candidates, std::vector<int>* owner) {
    std::sort(candidates->begin(), candidates->end(), [](const Candidate& a, const Candidate& b) {
        if (a.score != b.score) return a.score > b.score;
        if (a.distance != b.distance) return a.distance < b.distance;
        if (a.word != b.word) return a.word < b.word;
        return a.position < b.position;
    });
    std::vector<int> order;
    for (const auto& c : *candidates) {
        if (!s.choices[v][c.word].positions.empty() || (*owner)[c.position] >= 0) continue;
        s.Take(v, c.word, {c.position}, c.strength, owner);
        order.push_back(c.word);
    }
    return order;
}

// The rare words of a verse take their Russian words together, so that the assignment is the
// best as a whole: σιτευτὸν μόσχον gives the adjective "откормленного" and the noun "теленка",
// where one at a time the adjective might take the noun first.
std::vector<int> AssignTogether(GlossState& s, size_t v, const std::vector<Candidate>& candidates, std::vector<int>* owner) {
    std::vector<int> words;
    for (const auto& c : candidates) {
        if (c.score > 0 && std::find(words.begin(), words.end(), c.word) == words.end()) words.push_back(c.word);
    }
    std::sort(words.begin(), words.end());
    const size_t m = owner->size();
    std::vector<std::vector<double>> scores(words.size(), std::vector<double>(m, 0.0));
    for (const auto& c : candidates) {
        if (c.score <= 0 || (*owner)[c.position] >= 0 || !s.choices[v][c.word].positions.empty()) continue;
        const size_t row = std::lower_bound(words.begin(), words.end(), c.word) - words.begin();
        scores[row][c.position] = std::max(scores[row][c.position], c.score);
    }
    const std::vector<int> columns = BestAssignment(scores, m);
    std::vector<int> served;
    for (size_t row = 0; row < words.size(); ++row) {
        if (columns[row] < 0) continue;
        s.Take(v, words[row], {columns[row]}, 0, owner);
        served.push_back(words[row]);
    }
    return served;
}

// Names and the loanwords of rare words, by how many letters they share.
std::vector<Candidate> NameCandidates(GlossState& s, size_t v) {
    const auto& words = s.verses[v].words;
    const VerseTokens& t = s.tokens[v];
    const size_t n = words.size(), m = t.russian.size();
    std::vector<Candidate> names;
    for (size_t w = 0; w < n; ++w) {
        if (t.modelOfWord[w] < 0) continue;
        if (t.nameWord[w]) {
            for (size_t p = 0; p < m; ++p) {
                const int score = NameScore(words[w], t, p);
                if (score > 0) names.push_back({1000.0 + score, Distance(w, n, p, m), static_cast<int>(w), static_cast<int>(p), 1.0});
            }
        } else if (IsContentWord(words[w].morph) && !s.Entry(words[w]) && s.IsRare(words[w])) {
            const std::string translit = TransliterateGreek(words[w].lemma);
            for (size_t p = 0; p < m; ++p) {
                const int shared = LoanwordMatch(translit, t.russian[p].lower);
                if (shared < kLoanwordMatch || !s.corpus[v].Allows(t.modelOfWord[w], p)) continue;
                names.push_back({static_cast<double>(shared), Distance(w, n, p, m), static_cast<int>(w), static_cast<int>(p), 1.0});
            }
        }
    }
    return names;
}

// Whether the rare lemma took a word of the same stem in another verse.
bool RenderedElsewhere(GlossState& s, size_t v, const std::string& lemma, const std::string& lower) {
    auto found = s.elsewhere.find(lemma);
    if (found == s.elsewhere.end()) return false;
    for (const auto& [verse, word] : found->second) {
        if (verse != v && SharesRussianStem(word, lower, s.stemmer)) return true;
    }
    return false;
}

// A Russian word seen in few verses "explains" nearly any Greek word of its verse by the
// Russian-to-Greek table; a common word may then take it only on its own table's word, else
// it is left to a rare word of the verse that may take it (ἀσθενεῖ does not take
// "воспламенялся" from πυροῦμαι).
bool LeftForRareWord(const GlossState& s, size_t v, size_t p) {
    const auto& t = s.tokens[v];
    if (s.cooccurrence->TargetVerses(s.corpus[v].target[p]) >= static_cast<int>(s.options.rareLemma)) return false;
    for (size_t x = 0; x < t.rare.size(); ++x) {
        if (t.rare[x] && !t.nameWord[x] && s.corpus[v].Allows(t.modelOfWord[x], p)) return true;
    }
    return false;
}

// The pairs of the verse's other words, by their links and both word tables: common words go to
// `common`, scored by the tables, rare ones to `rare`, scored by their evidence and placed later.
// A table is trusted only on the side of the common word (a Russian word seen in one verse is
// "explained" by anything there).
void PairCandidates(GlossState& s, size_t v, const std::vector<std::vector<AlignLink>>& linksOf,
                    std::vector<Candidate>* common, std::vector<Candidate>* rare) {
    const auto& words = s.verses[v].words;
    const VerseTokens& t = s.tokens[v];
    const size_t n = words.size(), m = t.russian.size();
    for (size_t w = 0; w < n; ++w) {
        if (t.modelOfWord[w] < 0 || t.nameWord[w]) continue;
        const auto& word = words[w];
        const FunctionWord* entry = s.Entry(word);
        // A name the verse does not spell out may still be rendered (Ῥωμαῖος, Римлянин), but
        // only as a rare word is.
        const bool strict = !entry && (s.IsRare(word) || IsCapitalisedLemma(word.lemma));
        const int lemma = s.corpus[v].source[t.modelOfWord[w]];
        for (size_t p = 0; p < m; ++p) {
            const bool allowed = s.corpus[v].Allows(t.modelOfWord[w], p);
            // A rare word may take a word of another class that its dictionary words tell
            // (ἀπών "being absent", "в отсутствии").
            const bool otherClass = !allowed && strict && s.SaysSomething(word) && !IsCapitalisedLemma(word.lemma) &&
                                    !IsNegativeLemma(word) && MayTake(s, v, w, p, true) && s.InDictionary(v, w, p);
            if (!allowed && !otherClass) continue;
            const AlignLink* link = nullptr;
            for (const auto& l : linksOf[w]) {
                if (l.target == static_cast<int>(p)) link = &l;
            }
            const int stem = s.corpus[v].target[p];
            const double forward = link ? link->forward : s.aligner->Forward(lemma, stem);
            const double backward = link ? link->backward : s.aligner->Backward(lemma, stem);
            const double both = std::sqrt(forward * backward);
            const double strength = std::max(forward, backward);
            const bool linkHolds = link && strength >= s.options.minLink;
            const bool accepted = link ? (strict ? (link->both && linkHolds) || both >= s.options.rareMinLink : linkHolds)
                                       : both >= (strict ? s.options.rareMinUnlinked : s.options.minPhraseLink);
            // A word against the Greek form's number or person needs much stronger evidence.
            const double agreement = TagsContradict(s, v, w, p) ? kAgainstTags : 1.0;
            if (!strict) {
                if (accepted && !(forward < s.options.minLink && !entry && LeftForRareWord(s, v, p))) {
                    common->push_back({both * (link ? 2 : 1) * agreement, Distance(w, n, p, m), static_cast<int>(w),
                                       static_cast<int>(p), strength});
                }
                continue;
            }
            // Tables cannot tell two rare words of a verse apart, nor can shared verses (every
            // word of a single verse shares all its verses with it): the class and the place
            // among the common words around it do, later (ἀποβάντες "выйдя", ἔπλυνον
            // "вымывали"). A link or some support in the tables counts too. Nor does a rare
            // adverb take a conjunction (ἑκουσίως is not "если").
            if (s.SaysSomething(word) && (IsRussianFunctionWord(t.russian[p].lower) || t.classes[p] == kRuFunction)) continue;
            const double fit = otherClass ? 0.3 : ClassFit(word.morph, IsSubstantive(words, w), t.classes[p]);
            const bool inDictionary = s.InDictionary(v, w, p);
            // The dictionary outweighs a link: a single verse gives its rare words links by their
            // places alone.
            const double evidence = (1 + both + 0.5 * s.cooccurrence->Dice(lemma, stem) +
                                     (RenderedElsewhere(s, v, word.lemma, t.russian[p].lower) ? kElsewhereBonus : 0)) *
                                    (link ? 1.5 : 1) * (inDictionary ? kDictionaryFactor : 1);
            rare->push_back({fit * evidence * agreement, accepted || inDictionary ? 0.0 : -1.0, static_cast<int>(w),
                             static_cast<int>(p), strength, inDictionary});
        }
    }
}

// Neither tables nor shared verses place a rare word among other rare ones (every word of a
// single verse shares all its verses with it); where the common words around it stand does. A
// candidate far from that place, or across a placed neighbour, loses its score.
void ScoreRareByPlace(const GlossState& s, size_t v, std::vector<Candidate>* rare) {
    const auto& words = s.verses[v].words;
    std::vector<std::vector<int>> placed(words.size());
    for (size_t w = 0; w < words.size(); ++w) placed[w] = s.choices[v][w].positions;
    for (auto& c : *rare) {
        const bool supported = c.distance == 0;  // accepted by its link or tables
        c.distance = PlaceDistance(words, c.word, c.position, placed, s.tokens[v].russian.size());
        // The dictionary's word may stand off the place the neighbours leave (σαργάνῃ "корзине"
        // where ἐν took another "в" of the verse), but not on the wrong side of them: it shares
        // a stem with a wrong word often enough.
        const double away = c.dictionary ? std::min(c.distance, kNearPlace) / 2 : c.distance;
        c.score = supported || c.distance <= kNearPlace ? c.score * (supported ? 1.5 : 1) / (1 + away) : 0;
        c.score /= 1 + 2 * Crossings(words, c.word, c.position, placed);
    }
}

}  // namespace

void ChooseWords(GlossState& s, size_t v) {
    const size_t n = s.verses[v].words.size(), m = s.tokens[v].russian.size();
    s.choices[v].assign(n, {});
    if (m == 0 || n == 0) return;
    std::vector<int> owner(m, -1);
    const auto linksOf = LinksByWord(s, v);
    std::vector<Candidate> names = NameCandidates(s, v);
    Assign(s, v, &names, &owner);
    std::vector<Candidate> common, rare;
    PairCandidates(s, v, linksOf, &common, &rare);
    std::vector<int> order = Assign(s, v, &common, &owner);
    ScoreRareByPlace(s, v, &rare);
    for (int w : AssignTogether(s, v, rare, &owner)) order.push_back(w);
    GrowPhrases(s, v, order, linksOf, &owner);
    for (size_t w = 0; w < n; ++w) {
        Choice& choice = s.choices[v][w];
        for (const AlignLink& link : linksOf[w]) {
            const bool own = std::find(choice.positions.begin(), choice.positions.end(), link.target) != choice.positions.end();
            choice.twoWay = choice.twoWay || (own && link.both);
        }
    }
}

void CollectRareRenderings(GlossState& s) {
    for (size_t v = 0; v < s.verses.size(); ++v) {
        const auto& words = s.verses[v].words;
        for (size_t w = 0; w < words.size(); ++w) {
            if (!s.tokens[v].rare[w] || !IsContentWord(words[w].morph)) continue;
            for (int p : s.choices[v][w].positions) {
                const std::string& lower = s.tokens[v].russian[p].lower;
                if (!IsRussianFunctionWord(lower)) s.elsewhere[words[w].lemma].push_back({v, lower});
            }
        }
    }
}

}  // namespace tavrolex
