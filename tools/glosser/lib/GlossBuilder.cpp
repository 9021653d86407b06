#include "GlossBuilder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "GlossCooccurrence.h"
#include "GlossFunctionWords.h"
#include "GlossMatching.h"
#include "GlossNames.h"
#include "GlossRenderings.h"
#include "RussianText.h"
#include "GlossWords.h"
#include "RussianWordClass.h"

namespace tavrolex {
namespace {

class Vocabulary {
public:
    int Id(const std::string& word) { return ids_.emplace(word, static_cast<int>(ids_.size())).first->second; }

private:
    std::unordered_map<std::string, int> ids_;
};

struct VerseTokens {
    std::vector<RussianToken> russian;
    std::vector<std::string> display;  // as a gloss shows it
    std::vector<std::string> stems;
    std::vector<unsigned> classes;     // RussianClass bits
    std::vector<char> capital;         // a capital the text keeps inside sentences too
    std::vector<int> modelOfWord;      // Greek word -> position in the aligner's pair, -1 for the article
    std::vector<char> nameWord;        // a capitalised Greek word the verse spells out
    std::vector<char> nameToken;       // a Russian word that spells a Greek name of the verse
    std::vector<char> rare;            // a Greek word of a rare lemma, or a capitalised one
};

// The Russian words one Greek word took from its verse, in verse order.
struct Choice {
    std::vector<int> positions;
    double strength = 0;
};

double Distance(size_t w, size_t words, size_t p, size_t tokens) {
    return std::fabs((w + 0.5) / words - (p + 0.5) / tokens);
}

class Glosser {
public:
    Glosser(const std::vector<GlossVerseInput>& verses, const GlossOptions& options)
        : verses_(WithPrepositionCases(verses)), options_(options), tokens_(verses.size()), corpus_(verses.size()),
          choices_(verses.size()) {}

    // The Russian each verse was glossed from, for the report.
    std::vector<std::string> AlignedTexts() const {
        std::vector<std::string> texts;
        for (size_t v = 0; v < verses_.size(); ++v) {
            const std::string& own = verses_[v].synodal;
            const auto& edges = edges_[v];
            std::string text = Trimmed(own.substr(edges.keptFrom, edges.keptTo - edges.keptFrom));
            if (!edges.before.empty()) text = edges.before + " | " + text;
            if (!edges.after.empty()) text += " | " + edges.after;
            texts.push_back(std::move(text));
        }
        return texts;
    }

    std::vector<std::vector<GlossResult>> Run() {
        Tokenize();
        for (size_t v = 0; v < verses_.size(); ++v) BarPairs(v);
        aligner_.emplace(corpus_, options_.aligner);
        aligner_->Train();
        if (MoveEdgeClauses()) {
            aligner_.emplace(corpus_, options_.aligner);
            aligner_->Train();
        }
        cooccurrence_.emplace(corpus_);
        for (size_t v = 0; v < verses_.size(); ++v) Choose(v);
        // A rare lemma's choices in its other verses tell which word of this one renders it
        // (παραχειμάσαι is "перезимовать" where Tit 3:12 has "перезимовать" too): a second round.
        CollectRareRenderings();
        for (size_t v = 0; v < verses_.size(); ++v) {
            if (std::find(tokens_[v].rare.begin(), tokens_[v].rare.end(), 1) != tokens_[v].rare.end()) Choose(v);
        }
        CountRenderings();
        std::vector<std::vector<GlossResult>> results(verses_.size());
        for (size_t v = 0; v < verses_.size(); ++v) results[v] = GlossVerse(v);
        return results;
    }

private:
    struct Candidate {
        double score;
        double distance;
        int word;
        int position;
        double strength;
        bool dictionary = false;  // the dictionary's words for its English gloss include it
    };

    const FunctionWord* Entry(const GlossWordInput& word) const { return FindFunctionWord(word.lemma, word.morph); }

    bool IsRare(const GlossWordInput& word) {
        return lemmaCounts_[lemmas_.Id(word.lemma)] < options_.rareLemma;
    }

    void Tokenize() {
        RussianCasing casing(stemmer_);
        for (size_t v = 0; v < verses_.size(); ++v) {
            tokens_[v].russian = TokenizeRussian(verses_[v].synodal);
            for (const auto& token : tokens_[v].russian) casing.Count(token);
        }
        std::unordered_set<std::string> forms;
        for (const auto& verse : tokens_) {
            for (const auto& token : verse.russian) forms.insert(token.lower);
        }
        std::unordered_map<std::string, unsigned> refined;
        auto classesOf = [&](const std::string& lower) {
            auto found = refined.find(lower);
            if (found != refined.end()) return found->second;
            const unsigned classes = RefineByOtherForms(lower, GuessRussianClasses(lower),
                                                        [&](std::string_view form) { return forms.count(std::string(form)) != 0; });
            return refined.emplace(lower, classes).first->second;
        };
        Vocabulary stems;
        for (size_t v = 0; v < verses_.size(); ++v) {
            VerseTokens& verse = tokens_[v];
            for (const auto& token : verse.russian) {
                verse.display.push_back(casing.Display(token));
                verse.stems.push_back(stemmer_.Stem(token.lower));
                corpus_[v].target.push_back(stems.Id(verse.stems.back()));
                // A capital kept inside sentences marks a name or a word of reverence: a noun
                // or a pronoun whatever its ending says (Павел, Пилат).
                const bool capital = verse.display.back() != token.lower && verse.display.back() == token.surface;
                verse.capital.push_back(capital);
                verse.classes.push_back(classesOf(token.lower) | (capital ? kRuNoun | kRuPronoun : 0u));
            }
            // The article has no Russian counterpart; left in, it would only draw links.
            for (const auto& word : verses_[v].words) {
                if (IsArticle(word.morph)) {
                    verse.modelOfWord.push_back(-1);
                    continue;
                }
                verse.modelOfWord.push_back(static_cast<int>(corpus_[v].source.size()));
                const int lemma = lemmas_.Id(word.lemma);
                corpus_[v].source.push_back(lemma);
                if (lemmaCounts_.size() <= static_cast<size_t>(lemma)) lemmaCounts_.resize(lemma + 1, 0);
                ++lemmaCounts_[lemma];
            }
        }
    }

    // The best name match of a capitalised Greek word with a Russian word, by its lemma or its form
    // (the lemma Ῥαιφάν is printed Ῥομφά, the Synodal has Ремфан).
    int NameScore(const GlossWordInput& word, const VerseTokens& t, size_t p) const {
        if (!(t.classes[p] & (kRuNoun | kRuAdjective | kRuAdverb))) return 0;
        const std::string& lower = t.russian[p].lower;
        const bool capital = !t.russian[p].surface.empty() && t.russian[p].surface != lower;
        return std::max(NameMatch(TransliterateGreek(word.lemma), lower, capital),
                        NameMatch(TransliterateGreek(word.form), lower, capital));
    }

    // Which Greek word may render which Russian word, for the aligner and every later choice: a
    // name only a word spelled like it, and no other word that one; a function word only its
    // accepted renderings; any other word only a Russian word of a class its code allows, and one
    // the verse negates when the Greek word is negated.
    // `anyClass` leaves out the class: the very last try before the English gloss, where a
    // predicate adjective said by a verb (περίλυπος, "скорбит") is still better than English.
    bool MayTake(size_t v, size_t w, size_t p, bool anyClass = false) const {
        const auto& word = verses_[v].words[w];
        const auto& t = tokens_[v];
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
        if (const FunctionWord* entry = Entry(word)) return IsAcceptedRendering(*entry, lower);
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
        return (anyClass || ClassesAgree(word.morph, IsSubstantive(verses_[v].words, w), t.classes[p])) &&
               PolarityFits(v, w, p);
    }

    // What moving tokens [begin, end) of verse `from` to verse `to` gains, by the word table
    // t(Russian | Greek): the log of how much better each moved Russian word is explained there,
    // and of how much better or worse each Greek word of the two verses finds its best Russian
    // word. Both sides count, so that a phrase the two verses share (первая из всех заповедей)
    // stays where the words only it renders are. Function words and pronouns say nothing, nor do
    // rare words, whose tables favour any word of their few verses; a word's
    // share is bounded.
    double MoveGain(size_t from, size_t begin, size_t end, size_t to) const {
        constexpr double kFloor = 1e-4, kBound = 4;
        auto ratio = [&](double after, double before) {
            return std::clamp(std::log((after + kFloor) / (before + kFloor)), -kBound, kBound);
        };
        auto counts = [&](size_t v, size_t p) {
            const std::string& lower = tokens_[v].russian[p].lower;
            return !IsRussianFunctionWord(lower) && !IsClosedClassRussian(lower) &&
                   !(tokens_[v].classes[p] & (kRuPronoun | kRuFunction)) && stemVerses_[corpus_[v].target[p]] >= static_cast<int>(options_.rareLemma);
        };
        auto best = [&](int lemma, size_t v, size_t low, size_t high, size_t skipBegin, size_t skipEnd) {
            double found = 0;
            for (size_t p = low; p < high; ++p) {
                if ((p < skipBegin || p >= skipEnd) && counts(v, p)) {
                    found = std::max(found, aligner_->Forward(lemma, corpus_[v].target[p]));
                }
            }
            return found;
        };
        double gain = 0;
        for (size_t p = begin; p < end; ++p) {
            if (!counts(from, p)) continue;
            const int stem = corpus_[from].target[p];
            double there = 0, here = 0;
            for (int lemma : corpus_[to].source) there = std::max(there, aligner_->Forward(lemma, stem));
            for (int lemma : corpus_[from].source) here = std::max(here, aligner_->Forward(lemma, stem));
            gain += ratio(there, here);
        }
        auto greekSide = [&](size_t v, bool losing) {
            const auto& words = verses_[v].words;
            for (size_t w = 0; w < words.size(); ++w) {
                if (tokens_[v].modelOfWord[w] < 0 || Entry(words[w]) || !IsContentWord(words[w].morph)) continue;
                const int lemma = corpus_[v].source[tokens_[v].modelOfWord[w]];
                if (lemmaCounts_[lemma] < options_.rareLemma) continue;
                const size_t own = tokens_[v].russian.size();
                const double before = best(lemma, v, 0, own, own, own);
                const double after = losing ? best(lemma, v, 0, own, begin, end)
                                            : std::max(before, best(lemma, from, begin, end, 0, 0));
                gain += ratio(after, before);
            }
        };
        greekSide(from, true);
        greekSide(to, false);
        return gain;
    }

    // Tokens [begin, end) of verse `from` go to the front or the back of verse `to`.
    void MoveTokens(size_t from, size_t begin, size_t end, size_t to, bool toFront) {
        VerseTokens& a = tokens_[from];
        VerseTokens& b = tokens_[to];
        auto move = [&](auto& source, auto& target) {
            using Vector = std::remove_reference_t<decltype(source)>;
            Vector part(source.begin() + begin, source.begin() + end);
            source.erase(source.begin() + begin, source.begin() + end);
            target.insert(toFront ? target.begin() : target.end(), part.begin(), part.end());
        };
        const size_t moved = end - begin;
        move(a.russian, b.russian);
        move(a.display, b.display);
        move(a.stems, b.stems);
        move(a.classes, b.classes);
        move(a.capital, b.capital);
        move(corpus_[from].target, corpus_[to].target);
        // A verse's edge is a clause's edge.
        if (!a.russian.empty()) a.russian.front().afterPunctuation = false;
        b.russian.front().afterPunctuation = false;
        if (b.russian.size() > moved) b.russian[toFront ? moved : b.russian.size() - moved].afterPunctuation = true;
    }

    // The Synodal ends some verses earlier or later than the Greek (Jas 4:8-9, Eph 3:17-18): a
    // clause at the edge of one verse renders the Greek words at the edge of its neighbour. Such a
    // clause moves to the verse whose Greek explains it much better by the word tables, so that it
    // is aligned with its own words. Returns whether anything moved.
    bool MoveEdgeClauses() {
        constexpr double kMinGain = 8;  // two words at least, each far likelier there
        bool movedAny = false;
        stemVerses_.clear();
        for (const auto& pair : corpus_) {
            std::unordered_set<int> seen(pair.target.begin(), pair.target.end());
            for (int stem : seen) {
                if (stemVerses_.size() <= static_cast<size_t>(stem)) stemVerses_.resize(stem + 1, 0);
                ++stemVerses_[stem];
            }
        }
        edges_.assign(verses_.size(), {});
        for (size_t v = 0; v < verses_.size(); ++v) edges_[v].keptTo = verses_[v].synodal.size();
        for (size_t v = 0; v + 1 < verses_.size(); ++v) {
            if (verses_[v].chapter.empty() || verses_[v].chapter != verses_[v + 1].chapter) continue;
            const auto& a = tokens_[v].russian;
            const auto& b = tokens_[v + 1].russian;
            if (a.size() < 2 || b.size() < 2) continue;
            // Either the head of the next verse comes back, or the tail of this one goes on; each
            // verse keeps a word at least.
            double best = kMinGain;
            size_t bestEnd = 0, bestBegin = 0;
            for (size_t p = 1; p < b.size(); ++p) {
                if (!b[p].afterPunctuation) continue;
                const double gain = MoveGain(v + 1, 0, p, v);
                if (gain > best) {
                    best = gain;
                    bestEnd = p;
                    bestBegin = 0;
                }
            }
            for (size_t p = std::max<size_t>(1, edges_[v].received); p < a.size(); ++p) {
                if (!a[p].afterPunctuation) continue;
                const double gain = MoveGain(v, p, a.size(), v + 1);
                if (gain > best) {
                    best = gain;
                    bestBegin = p;
                    bestEnd = 0;
                }
            }
            if (bestEnd > 0) {
                const size_t cut = b[bestEnd].offset;
                edges_[v].after = Trimmed(verses_[v + 1].synodal.substr(0, cut));
                edges_[v + 1].keptFrom = cut;
                MoveTokens(v + 1, 0, bestEnd, v, false);
            } else if (bestBegin > 0) {
                const size_t cut = a[bestBegin].offset;
                edges_[v + 1].before = Trimmed(verses_[v].synodal.substr(cut, edges_[v].keptTo - cut));
                edges_[v + 1].received = a.size() - bestBegin;
                edges_[v].keptTo = cut;
                MoveTokens(v, bestBegin, a.size(), v + 1, true);
            } else {
                continue;
            }
            BarPairs(v);
            BarPairs(v + 1);
            movedAny = true;
        }
        return movedAny;
    }

    static std::string Trimmed(std::string text) {
        while (!text.empty() && (text.back() == ' ' || text.back() == ',')) text.pop_back();
        return text;
    }

    static bool IsFiniteOrInfinitive(const std::string& morph) {
        if (morph.compare(0, 2, "V-") != 0) return false;
        std::string_view code = std::string_view(morph).substr(2, morph.find('-', 2) - 2);
        if (!code.empty() && code[0] >= '0' && code[0] <= '9') code.remove_prefix(1);
        return code.size() >= 3 && code[2] != 'P' && code[2] != 'R';
    }

    void BarPairs(size_t v) {
        const auto& words = verses_[v].words;
        VerseTokens& t = tokens_[v];
        const size_t m = t.russian.size();
        t.nameWord.assign(words.size(), 0);
        t.nameToken.assign(m, 0);
        t.rare.assign(words.size(), 0);
        for (size_t w = 0; w < words.size(); ++w) {
            t.rare[w] = t.modelOfWord[w] >= 0 && (IsRare(words[w]) || IsCapitalisedLemma(words[w].lemma));
        }
        for (size_t w = 0; w < words.size(); ++w) {
            if (t.modelOfWord[w] < 0 || !IsCapitalisedLemma(words[w].lemma)) continue;
            for (size_t p = 0; p < m; ++p) {
                if (NameScore(words[w], t, p) > 0) t.nameWord[w] = t.nameToken[p] = 1;
            }
        }
        SentencePair& pair = corpus_[v];
        pair.allowed.assign(pair.source.size() * m, 1);
        for (size_t w = 0; w < words.size(); ++w) {
            if (t.modelOfWord[w] < 0) continue;
            for (size_t p = 0; p < m; ++p) pair.allowed[t.modelOfWord[w] * m + p] = MayTake(v, w, p);
        }
    }

    void Take(size_t v, size_t w, const std::vector<int>& positions, double strength, std::vector<int>* owner) {
        Choice& choice = choices_[v][w];
        for (int p : positions) {
            choice.positions.push_back(p);
            (*owner)[p] = static_cast<int>(w);
        }
        std::sort(choice.positions.begin(), choice.positions.end());
        choice.strength = std::max(choice.strength, strength);
    }

    void Release(size_t v, size_t w, std::vector<int>* owner) {
        for (int p : choices_[v][w].positions) (*owner)[p] = -1;
        choices_[v][w] = {};
    }

    // Which Russian words each Greek word renders in its verse. Names take the words spelled like
    // them first; then all pairs compete, the strongest first, so that a word goes to the Greek word
    // that both word tables tie it to most (εἶπεν takes "сказал" before ἀποκριθείς can).
    void Choose(size_t v) {
        const auto& words = verses_[v].words;
        const VerseTokens& t = tokens_[v];
        const size_t n = words.size(), m = t.russian.size();
        choices_[v].assign(n, {});
        if (m == 0 || n == 0) return;
        std::vector<int> owner(m, -1);
        std::vector<std::vector<AlignLink>> linksOf(n);
        std::vector<int> wordOfModel;
        for (size_t w = 0; w < n; ++w) {
            if (t.modelOfWord[w] >= 0) wordOfModel.push_back(static_cast<int>(w));
        }
        for (const auto& link : aligner_->Links(v)) linksOf[wordOfModel[link.source]].push_back(link);

        // Names first, and rare Greek words the Synodal keeps as loanwords (ὑπόστασις, "ипостаси"):
        // a long match of letters says more than their tables.
        std::vector<Candidate> names;
        for (size_t w = 0; w < n; ++w) {
            if (t.modelOfWord[w] < 0) continue;
            if (t.nameWord[w]) {
                for (size_t p = 0; p < m; ++p) {
                    const int score = NameScore(words[w], t, p);
                    if (score > 0) names.push_back({1000.0 + score, Distance(w, n, p, m), static_cast<int>(w), static_cast<int>(p), 1.0});
                }
            } else if (IsContentWord(words[w].morph) && !Entry(words[w]) && IsRare(words[w])) {
                const std::string translit = TransliterateGreek(words[w].lemma);
                for (size_t p = 0; p < m; ++p) {
                    const int shared = LoanwordMatch(translit, t.russian[p].lower);
                    if (shared < kLoanwordMatch || !corpus_[v].Allows(t.modelOfWord[w], p)) continue;
                    names.push_back({static_cast<double>(shared), Distance(w, n, p, m), static_cast<int>(w), static_cast<int>(p), 1.0});
                }
            }
        }
        Assign(v, &names, &owner);

        // Common words first, by their links and both word tables; a table is trusted only on the
        // side of the common word (a Russian word seen in one verse is "explained" by anything
        // there). Rare words then take what is left, by how often they share verses with it.
        std::vector<Candidate> common, rare;
        for (size_t w = 0; w < n; ++w) {
            if (t.modelOfWord[w] < 0 || t.nameWord[w]) continue;
            const auto& word = words[w];
            const FunctionWord* entry = Entry(word);
            // A name the verse does not spell out may still be rendered (Ῥωμαῖος, Римлянин), but
            // only as a rare word is.
            const bool strict = !entry && (IsRare(word) || IsCapitalisedLemma(word.lemma));
            const int lemma = corpus_[v].source[t.modelOfWord[w]];
            for (size_t p = 0; p < m; ++p) {
                // A rare word may take a word of another class that its dictionary words tell
                // (ἀπών "being absent", "в отсутствии").
                const bool otherClass = !corpus_[v].Allows(t.modelOfWord[w], p) && strict && SaysSomething(word) &&
                                        !IsCapitalisedLemma(word.lemma) && !IsNegativeLemma(word) && MayTake(v, w, p, true) &&
                                        InDictionary(v, w, p);
                if (!corpus_[v].Allows(t.modelOfWord[w], p) && !otherClass) continue;
                const AlignLink* link = nullptr;
                for (const auto& l : linksOf[w]) {
                    if (l.target == static_cast<int>(p)) link = &l;
                }
                const int stem = corpus_[v].target[p];
                const double forward = link ? link->forward : aligner_->Forward(lemma, stem);
                const double backward = link ? link->backward : aligner_->Backward(lemma, stem);
                const double both = std::sqrt(forward * backward);
                const double trusted = std::max(forward, backward);
                const bool linkHolds = link && trusted >= options_.minLink;
                const bool accepted = link ? (strict ? (link->both && linkHolds) || both >= options_.rareMinLink : linkHolds)
                                           : both >= (strict ? options_.rareMinUnlinked : options_.minPhraseLink);
                const double strength = std::max(forward, backward);
                if (strict) {
                    // Tables cannot tell two rare words of a verse apart, nor can shared verses
                    // (every word of a single verse shares all its verses with it): the class and
                    // the place among the common words around it do, below (ἀποβάντες "выйдя",
                    // ἔπλυνον "вымывали"). A link or some support in the tables counts too.
                    // Nor does a rare adverb take a conjunction (ἑκουσίως is not "если").
                    if (SaysSomething(word) && (IsRussianFunctionWord(t.russian[p].lower) || t.classes[p] == kRuFunction)) continue;
                    const double fit = otherClass ? 0.3 : ClassFit(word.morph, IsSubstantive(words, w), t.classes[p]);
                    const bool inDictionary = InDictionary(v, w, p);
                    // The dictionary outweighs a link: a single verse gives its rare words links
                    // by their places alone.
                    const double evidence = (1 + both + 0.5 * cooccurrence_->Dice(lemma, stem) +
                                             (RenderedElsewhere(v, word.lemma, t.russian[p].lower) ? kElsewhereBonus : 0)) *
                                            (link ? 1.5 : 1) * (inDictionary ? kDictionaryFactor : 1);
                    rare.push_back({fit * evidence, accepted || inDictionary ? 0.0 : -1.0, static_cast<int>(w),
                                    static_cast<int>(p), strength, inDictionary});
                } else if (accepted && !(forward < options_.minLink && !entry && LeftForRareWord(v, p))) {
                    common.push_back({both * (link ? 2 : 1), Distance(w, n, p, m), static_cast<int>(w),
                                      static_cast<int>(p), strength});
                }
            }
        }
        std::vector<int> order = Assign(v, &common, &owner);
        // Neither tables nor shared verses place a rare word among other rare ones (every word of a
        // single verse shares all its verses with it); where the common words around it stand does.
        std::vector<std::vector<int>> placed(n);
        for (size_t w = 0; w < n; ++w) placed[w] = choices_[v][w].positions;
        for (auto& c : rare) {
            const bool supported = c.distance == 0;  // accepted by its link or tables
            c.distance = PlaceDistance(v, c.word, c.position, placed);
            // The dictionary's word may stand off the place the neighbours leave (σαργάνῃ "корзине"
            // where ἐν took another "в" of the verse), but not on the wrong side of them: it shares
            // a stem with a wrong word often enough.
            const double away = c.dictionary ? std::min(c.distance, kNearPlace) / 2 : c.distance;
            c.score = supported || c.distance <= kNearPlace ? c.score * (supported ? 1.5 : 1) / (1 + away) : 0;
            c.score /= 1 + 2 * Crossings(v, c.word, c.position, placed);
        }
        for (int w : AssignTogether(v, rare, &owner)) order.push_back(w);
        for (int w : order) Grow(v, w, linksOf[w], &owner);
        for (size_t w = 0; w < n; ++w) CompleteAuxiliary(v, w, &owner);
        for (size_t w = 0; w < n; ++w) {
            if (IsNegativeCode(words[w].morph)) KeepNegation(v, w, &owner);
        }
        for (size_t w = 0; w < n; ++w) TakeOwnNegation(v, w, &owner);
        for (size_t w = 0; w < n; ++w) KeepPrivative(v, w, &owner);
    }

    // A Greek word negative in itself (ἀκατάκριτος "uncondemned", ἀλυπότερος "less anxious") that
    // the verse says by "без", "не" or "менее" and a word keeps that word: "суда" or "печален"
    // alone would say the opposite.
    void KeepPrivative(size_t v, size_t w, std::vector<int>* owner) {
        const auto& positions = choices_[v][w].positions;
        if (positions.empty() || !IsContentWord(verses_[v].words[w].morph) || !IsNegativeLemma(verses_[v].words[w])) return;
        const auto& russian = tokens_[v].russian;
        static constexpr std::string_view kWithout[] = {"без", "не", "менее"};
        auto negative = [&](int p) {
            return std::find(std::begin(kWithout), std::end(kWithout), russian[p].lower) != std::end(kWithout);
        };
        for (int p : positions) {
            if (negative(p) || IsNegatedRussianWord(russian[p].lower)) return;
        }
        const int before = positions.front() - 1;
        if (before >= 0 && (*owner)[before] < 0 && negative(before) && !russian[positions.front()].afterPunctuation) {
            Take(v, w, {before}, 0, owner);
        }
    }

    // A "не" no Greek negation took, just before the Russian word of a Greek word with no negation
    // before it, is that word's own: the Synodal says ἠπίστησαν "не поверили", παρακούσῃ "не
    // послушает". Without it the gloss would say the opposite.
    void TakeOwnNegation(size_t v, size_t w, std::vector<int>* owner) {
        const auto& words = verses_[v].words;
        const auto& positions = choices_[v][w].positions;
        if (positions.empty() || words[w].morph.compare(0, 2, "V-") != 0) return;
        // With a negative word anywhere in the Greek verse, a spare "не" may be its (οὐδένα ἤθελεν,
        // "никого не хотел").
        for (const auto& word : words) {
            if (IsNegativeCode(word.morph)) return;
        }
        const int before = positions.front() - 1;
        const auto& russian = tokens_[v].russian;
        // After доколе, пока the Russian "не" says nothing (доколе не исполнятся).
        static constexpr std::string_view kUntil[] = {"доколе", "пока", "покуда", "покамест", "прежде"};
        if (before >= 1 && std::find(std::begin(kUntil), std::end(kUntil), russian[before - 1].lower) != std::end(kUntil)) return;
        if (before >= 0 && (*owner)[before] < 0 && russian[before].lower == "не" && !russian[positions.front()].afterPunctuation) {
            Take(v, w, {before}, 0, owner);
        }
    }

    static constexpr int kLoanwordMatch = 4;  // consonants in a row

    void CollectRareRenderings() {
        for (size_t v = 0; v < verses_.size(); ++v) {
            const auto& words = verses_[v].words;
            for (size_t w = 0; w < words.size(); ++w) {
                if (!tokens_[v].rare[w] || !IsContentWord(words[w].morph)) continue;
                for (int p : choices_[v][w].positions) {
                    const std::string& lower = tokens_[v].russian[p].lower;
                    if (!IsRussianFunctionWord(lower)) elsewhere_[words[w].lemma].push_back({v, lower});
                }
            }
        }
    }

    // Whether the rare lemma took a word of the same stem in another verse.
    bool RenderedElsewhere(size_t v, const std::string& lemma, const std::string& lower) {
        auto found = elsewhere_.find(lemma);
        if (found == elsewhere_.end()) return false;
        for (const auto& [verse, word] : found->second) {
            if (verse != v && SharesRussianStem(word, lower, stemmer_)) return true;
        }
        return false;
    }
    static constexpr double kElsewhereBonus = 2;

    // The dictionary's words for the word's English gloss, once per gloss.
    const std::vector<std::string>& DictionaryWords(const GlossWordInput& word) {
        auto found = dictionaryWords_.find(word.english);
        if (found != dictionaryWords_.end()) return found->second;
        std::vector<std::string> words;
        if (options_.dictionary) words = options_.dictionary->ForGloss(word.english);
        return dictionaryWords_.emplace(word.english, std::move(words)).first->second;
    }

    // Whether a word of the verse shares a stem with a dictionary word for the Greek word's gloss.
    bool InDictionary(size_t v, size_t w, size_t p) {
        const std::string& lower = tokens_[v].russian[p].lower;
        for (const auto& russian : DictionaryWords(verses_[v].words[w])) {
            if (SharesRussianStem(russian, lower, stemmer_)) return true;
        }
        return false;
    }
    static constexpr double kDictionaryFactor = 4;

    // A Russian word seen in few verses "explains" nearly any Greek word of its verse by the
    // Russian-to-Greek table; a common word may then take it only on its own table's word, else
    // it is left to a rare word of the verse that may take it (ἀσθενεῖ does not take
    // "воспламенялся" from πυροῦμαι).
    bool LeftForRareWord(size_t v, size_t p) const {
        const auto& t = tokens_[v];
        if (cooccurrence_->TargetVerses(corpus_[v].target[p]) >= static_cast<int>(options_.rareLemma)) return false;
        for (size_t x = 0; x < t.rare.size(); ++x) {
            if (t.rare[x] && !t.nameWord[x] && corpus_[v].Allows(t.modelOfWord[x], p)) return true;
        }
        return false;
    }

    static constexpr double kNearPlace = 2;  // tokens from where a rare word should stand

    // The rare words of a verse take their Russian words together, so that the assignment is the
    // best as a whole: σιτευτὸν μόσχον gives the adjective "откормленного" and the noun "теленка",
    // where one at a time the adjective might take the noun first.
    std::vector<int> AssignTogether(size_t v, const std::vector<Candidate>& candidates, std::vector<int>* owner) {
        std::vector<int> words;
        for (const auto& c : candidates) {
            if (c.score > 0 && std::find(words.begin(), words.end(), c.word) == words.end()) words.push_back(c.word);
        }
        std::sort(words.begin(), words.end());
        const size_t m = owner->size();
        std::vector<std::vector<double>> scores(words.size(), std::vector<double>(m, 0.0));
        for (const auto& c : candidates) {
            if (c.score <= 0 || (*owner)[c.position] >= 0 || !choices_[v][c.word].positions.empty()) continue;
            const size_t row = std::lower_bound(words.begin(), words.end(), c.word) - words.begin();
            scores[row][c.position] = std::max(scores[row][c.position], c.score);
        }
        const std::vector<int> columns = BestAssignment(scores, m);
        std::vector<int> served;
        for (size_t row = 0; row < words.size(); ++row) {
            if (columns[row] < 0) continue;
            Take(v, words[row], {columns[row]}, 0, owner);
            served.push_back(words[row]);
        }
        return served;
    }

    // Greedy: the best candidate first, each Greek word one core word, each Russian word one owner.
    // Returns the Greek words in the order they were served.
    std::vector<int> Assign(size_t v, std::vector<Candidate>* candidates, std::vector<int>* owner) {
        std::sort(candidates->begin(), candidates->end(), [](const Candidate& a, const Candidate& b) {
            if (a.score != b.score) return a.score > b.score;
            if (a.distance != b.distance) return a.distance < b.distance;
            if (a.word != b.word) return a.word < b.word;
            return a.position < b.position;
        });
        std::vector<int> order;
        for (const auto& c : *candidates) {
            if (!choices_[v][c.word].positions.empty() || (*owner)[c.position] >= 0) continue;
            Take(v, c.word, {c.position}, c.strength, owner);
            order.push_back(c.word);
        }
        return order;
    }

    // A phrase (себя самих, так что) grows from the core word by the neighbouring words linked to
    // the same Greek word, never across punctuation.
    void Grow(size_t v, int w, const std::vector<AlignLink>& links, std::vector<int>* owner) {
        const auto& word = verses_[v].words[w];
        const FunctionWord* entry = Entry(word);
        const auto& russian = tokens_[v].russian;
        if (IsCapitalisedLemma(word.lemma) && !entry) return;
        // A function word whose usual rendering is a phrase (уже не, и не) takes its neighbours
        // among its accepted renderings, linked or not.
        const bool phrase = entry && entry->usual.find(' ') != std::string_view::npos;
        auto& positions = choices_[v][w].positions;
        auto fits = [&](int p) {
            if (p < 0 || p >= static_cast<int>(russian.size()) || (*owner)[p] >= 0) return false;
            // A noun, verb or adjective never grows by a conjunction or preposition, nor a rare
            // adverb by a conjunction (ἑκουσίως is not "если произвольно"); negations and the
            // "нежели" of a comparison stay.
            const std::string& lower = russian[p].lower;
            if (!IsRussianNegation(lower) && !IsRussianAuxiliary(lower)) {
                const bool function = tokens_[v].classes[p] == kRuFunction;
                if (IsContentWord(word.morph) && (function || IsRussianFunctionWord(lower))) return false;
                if (SaysSomething(word) && IsRare(word) && function && !IsRussianFunctionWord(lower)) return false;
            }
            if (entry) {
                if (!IsAcceptedRendering(*entry, russian[p].lower)) return false;
                if (phrase) return true;
            }
            // A rare word's phrase the dictionary tells word by word: ἑπτάκις "seven times", "семь
            // раз"; πεντακισχίλιοι "пяти тысяч".
            if (tokens_[v].rare[w] && SaysSomething(word) && !IsRussianFunctionWord(lower) &&
                !(tokens_[v].classes[p] & kRuPronoun) && InDictionary(v, w, p)) {
                return true;
            }
            for (const auto& link : links) {
                if (link.target == p) return entry || std::sqrt(link.forward * link.backward) >= options_.minPhraseLink;
            }
            return false;
        };
        while (positions.size() < options_.maxWords) {
            const int before = positions.front() - 1, after = positions.back() + 1;
            if (fits(before) && !russian[positions.front()].afterPunctuation) {
                Take(v, w, {before}, 0, owner);
            } else if (fits(after) && !russian[after].afterPunctuation) {
                Take(v, w, {after}, 0, owner);
            } else {
                break;
            }
        }
    }

    // Verbs whose Russian is a copula or an auxiliary itself (ἐγένετο "было", ἔστη "стал").
    static bool SaidByAuxiliary(const std::string& lemma) {
        static constexpr std::string_view kLemmas[] = {"εἰμί", "γίνομαι", "ὑπάρχω", "μέλλω", "ἔχω"};
        if (std::find(std::begin(kLemmas), std::end(kLemmas), lemma) != std::end(kLemmas)) return true;
        constexpr std::string_view kStand = "στημι";  // ἵστημι and its compounds
        return lemma.size() >= kStand.size() && lemma.compare(lemma.size() - kStand.size(), kStand.size(), kStand) == 0;
    }

    // Nouns, verbs, adjectives and the adverbs that are no function word: words with a sense of
    // their own (a pronoun may well be "чем").
    bool SaysSomething(const GlossWordInput& word) const {
        return !Entry(word) && (IsContentWord(word.morph) || word.morph == "ADV");
    }

    // Whether a rendering is only auxiliaries, which say nothing of this word.
    bool AuxiliaryOnly(const GlossWordInput& word, const std::string& display) const {
        if (!SaysSomething(word) || SaidByAuxiliary(word.lemma)) return false;
        const auto words = Words(display);
        return !words.empty() && std::all_of(words.begin(), words.end(), [](const std::string& x) { return IsRussianAuxiliary(x); });
    }

    // A word that took only an auxiliary (ὑποτάσσησθε "будьте", ἐπάνω "нежели") takes the word of
    // the verse the auxiliary goes with, nearest first and after it first (будьте и вы почтительны,
    // стал бить, более нежели); without one it has nothing of its own and is left to the fallbacks.
    void CompleteAuxiliary(size_t v, size_t w, std::vector<int>* owner) {
        const auto& word = verses_[v].words[w];
        auto& positions = choices_[v][w].positions;
        if (positions.empty() || !SaysSomething(word) || IsCapitalisedLemma(word.lemma) || SaidByAuxiliary(word.lemma)) {
            return;
        }
        const auto& t = tokens_[v];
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
        for (int distance = 1; distance <= 3; ++distance) {
            const int after = positions.back() + distance, before = positions.front() - distance;
            bool punctuation = false;
            for (int q = positions.back() + 1; q <= after && q < m; ++q) punctuation = punctuation || t.russian[q].afterPunctuation;
            // Or a noun with its preposition (будьте в мире).
            static constexpr std::string_view kNoPreposition[] = {"а", "бы", "да", "же", "и", "ли", "не", "ни", "но",
                                                                  "что", "чтобы", "как", "то", "ибо", "или"};
            auto preposition = [&](int p) {
                const std::string& lower = t.russian[p].lower;
                return IsRussianFunctionWord(lower) &&
                       std::find(std::begin(kNoPreposition), std::end(kNoPreposition), lower) == std::end(kNoPreposition);
            };
            const bool withPreposition = after < m && after - 1 > positions.back() && (*owner)[after - 1] < 0 &&
                                         preposition(after - 1) && (*owner)[after] < 0 &&
                                         (t.classes[after] & kRuNoun) && !IsPersonalPronoun(t.russian[after].lower);
            if (after < m && !punctuation && (partner(after) || withPreposition)) {
                Take(v, w, withPreposition ? std::vector<int>{after - 1, after} : std::vector<int>{after}, 0, owner);
                return;
            }
            punctuation = false;
            for (int q = std::max(before + 1, 0); q <= positions.front(); ++q) punctuation = punctuation || t.russian[q].afterPunctuation;
            if (before >= 0 && !punctuation && partner(before)) {
                Take(v, w, {before}, 0, owner);
                return;
            }
        }
        Release(v, w, owner);
    }

    // A negative Greek word keeps its negation: μή of a "lest" clause aligned to "чтобы" takes the
    // "не" that follows (чтобы не); when the clause has none, the word gets its usual rendering.
    void KeepNegation(size_t v, size_t w, std::vector<int>* owner) {
        auto& positions = choices_[v][w].positions;
        if (positions.empty()) return;
        const auto& t = tokens_[v];
        std::vector<std::string> shown;
        for (int p : positions) shown.push_back(t.russian[p].lower);
        if (GlossHasNegation(Join(shown))) {
            CompleteNegativeAdverb(v, w, owner);
            return;
        }
        const int m = static_cast<int>(t.russian.size());
        for (int p = positions.back() + 1; p < m && p <= positions.back() + 4 && !t.russian[p].afterPunctuation; ++p) {
            if ((*owner)[p] < 0 && IsRussianNegation(t.russian[p].lower)) {
                Take(v, w, {p}, 0, owner);
                return;
            }
        }
        Release(v, w, owner);
    }

    // A negative adverb whose rendering is a phrase (μηκέτι "больше не", οὔπω "еще не") aligned to
    // its "не" alone takes the other half from near it (никого более ... не видели); when the
    // verse has none, it gets its usual rendering.
    void CompleteNegativeAdverb(size_t v, size_t w, std::vector<int>* owner) {
        const FunctionWord* entry = Entry(verses_[v].words[w]);
        auto& positions = choices_[v][w].positions;
        if (!entry || entry->usual.find(' ') == std::string_view::npos || positions.size() != 1 ||
            verses_[v].words[w].morph.compare(0, 3, "ADV") != 0) {
            return;
        }
        const auto& russian = tokens_[v].russian;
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
                    Take(v, w, {p}, 0, owner);
                    return;
                }
            }
        }
        Release(v, w, owner);
    }

    // Whether a negation stands just before the Greek word (οὐκ ἀργεῖ, μὴ φοβοῦ).
    bool AfterNegation(const std::vector<GlossWordInput>& words, size_t w) const {
        if (!IsContentWord(words[w].morph) || Entry(words[w])) return false;
        for (size_t back = 1; back <= 3 && back <= w; ++back) {
            const std::string& morph = words[w - back].morph;
            if (morph.compare(0, 3, "PRT") == 0 && IsNegativeCode(morph)) return true;
            if (!IsArticle(morph) && morph.compare(0, 3, "PRT") != 0 && morph != "CONJ") return false;
        }
        return false;
    }

    // A word after a negation takes only a Russian word the verse negates too. Where the Synodal
    // said "not idle" as "ready" (οὐκ ἀργεῖ, "готов"), "не" with that word would say the opposite.
    // A word not negated never takes the negated one of a pair the verse has (τὰ βλεπόμενα is
    // "видимое", not "невидимое"), unless it is negative itself (ἀόρατος).
    bool PolarityFits(size_t v, size_t w, size_t p) const {
        const auto& words = verses_[v].words;
        const auto& russian = tokens_[v].russian;
        if (!AfterNegation(words, w)) return !IsNegatedTwin(v, p) || IsNegativeLemma(words[w]);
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

    // "невидимое" where the verse has "видимое" too.
    bool IsNegatedTwin(size_t v, size_t p) const {
        const auto& russian = tokens_[v].russian;
        const std::string& lower = russian[p].lower;
        constexpr std::string_view kNot = "не";
        if (lower.size() <= kNot.size() + 4 || lower.compare(0, kNot.size(), kNot) != 0) return false;
        const std::string_view rest = std::string_view(lower).substr(kNot.size());
        for (const auto& token : russian) {
            if (token.lower == rest) return true;
        }
        return false;
    }

    // A Greek word negative in itself, by the α- of its lemma and its English gloss (ἀόρατος,
    // "invisible"; ἀπιστέω, "disbelieve").
    static bool IsNegativeLemma(const GlossWordInput& word) {
        std::string english = word.english;
        for (char& c : english) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const size_t start = english.find_first_not_of("[(' ");
        if (start == std::string::npos) return false;
        const std::string_view gloss = std::string_view(english).substr(start);
        for (std::string_view prefix : {"un", "in", "im", "ir", "il", "dis", "non", "not ", "without", "less "}) {
            if (gloss.substr(0, prefix.size()) == prefix) return TransliterateGreek(word.lemma).compare(0, 2, "а") == 0;
        }
        return false;
    }

    std::string Rendering(size_t v, const std::vector<int>& positions, bool asPrinted, std::string* stemKey) const {
        std::vector<std::string> shown, keys;
        for (int p : positions) {
            shown.push_back(asPrinted ? tokens_[v].russian[p].surface : tokens_[v].display[p]);
            keys.push_back(tokens_[v].stems[p]);
        }
        if (stemKey) *stemKey = Join(keys);
        return Join(shown);
    }

    // A name shows as the verse prints it: with its capital even at a sentence start, and in lower
    // case where the Synodal writes it so (фарисеи, сатана).
    bool AsPrinted(const GlossWordInput& word) const { return IsCapitalisedLemma(word.lemma); }

    void CountRenderings() {
        for (size_t v = 0; v < verses_.size(); ++v) {
            for (size_t w = 0; w < verses_[v].words.size(); ++w) {
                const auto& word = verses_[v].words[w];
                const Choice& choice = choices_[v][w];
                if (choice.positions.empty()) continue;
                std::string key;
                const std::string shown = Rendering(v, choice.positions, AsPrinted(word), &key);
                counts_.Add(FormKey(word.lemma, word.morph), key, shown, choice.strength);
                for (const std::string& broader : {ShapeKey(word.lemma, word.morph), VoiceMoodKey(word.lemma, word.morph),
                                                   VoiceKey(word.lemma, word.morph)}) {
                    if (!broader.empty()) counts_.Add(broader, key, shown, choice.strength);
                }
                counts_.Add(LemmaKey(word.lemma), key, shown, choice.strength);
            }
        }
    }

    // The lemma's usual rendering, from the most particular key to the least: its code, what of
    // the code Russian shows, its voice and mood, the lemma. Only renderings that fit the word's class count, and for a participle
    // a participle or gerund rendering goes first.
    const std::string* UsualRendering(const std::vector<GlossWordInput>& words, size_t w) const {
        const auto& word = words[w];
        const bool substantive = IsSubstantive(words, w);
        const bool name = IsCapitalisedLemma(word.lemma);
        const std::string translit = TransliterateGreek(word.lemma);
        auto fits = [&](const std::string& display) {
            if (name) return LowerRussian(display) != display || NameMatch(translit, LowerRussian(display), false) > 0;
            return Entry(word) || (RenderingAgrees(word.morph, substantive, display) && !AuxiliaryOnly(word, display));
        };
        auto participle = [&](const std::string& display) { return fits(display) && HasParticipleOrGerund(display); };
        // An active verb's rendering from another voice is a reflexive one (вознесся for ἀνελάβετε).
        const bool active = VoiceKey(word.lemma, word.morph) == LemmaKey(word.lemma) + "\t\ta";
        auto sameVoice = [&](const std::string& display) { return fits(display) && !(active && IsReflexive(display)); };
        const std::string keys[] = {FormKey(word.lemma, word.morph), ShapeKey(word.lemma, word.morph),
                                    VoiceMoodKey(word.lemma, word.morph), VoiceKey(word.lemma, word.morph),
                                    LemmaKey(word.lemma)};
        if (IsParticiple(word.morph) && !substantive) {
            for (const auto& key : keys) {
                if (const std::string* best = key.empty() ? nullptr : counts_.Best(key, participle)) return best;
            }
        }
        for (const auto& key : keys) {
            if (const std::string* best = key.empty() ? nullptr : counts_.Best(key, sameVoice)) return best;
        }
        if (const std::string* best = counts_.Best(LemmaKey(word.lemma), fits)) return best;
        return nullptr;
    }

    // A word of the verse a fallback may give: as the aligner may, but a capitalised word that is no
    // pronoun of reverence (a name, a title) only the alignment gives to a common word.
    bool FitsWord(const std::vector<GlossWordInput>& words, size_t w, size_t v, size_t p, bool anyClass = false) const {
        const auto& t = tokens_[v];
        if (!IsCapitalisedLemma(words[w].lemma) && t.capital[p] && !(GuessRussianClasses(t.russian[p].lower) & kRuPronoun)) {
            return false;
        }
        return MayTake(v, w, p, anyClass);
    }

    // The renderings of the lemma that make up a fair share of its most particular key, and for a
    // content word of its broader ones too.
    std::vector<std::string> KnownWords(const GlossWordInput& word) const {
        static constexpr double kMinShare = 0.05;
        std::vector<std::string> known;
        for (const std::string& key : {FormKey(word.lemma, word.morph), VoiceMoodKey(word.lemma, word.morph),
                                       LemmaKey(word.lemma)}) {
            if (key.empty() || !counts_.Has(key)) continue;
            int total = 0;
            counts_.ForEach(key, [&](const std::string&, int count) { total += count; });
            counts_.ForEach(key, [&](const std::string& display, int count) {
                if (count < kMinShare * total) return;
                for (const auto& part : Words(display)) {
                    if (!IsRussianFunctionWord(part) && LetterCount(part) >= 3) known.push_back(part);
                }
            });
            // A pronoun's other forms are other words (μου is not "я"); a content word's are the
            // same word in another form (ἐκτείνας "простер" where the participle was never aligned
            // so).
            if (!IsContentWord(word.morph)) break;
        }
        return known;
    }

    // A word the aligner left alone may still have in its verse, on a word nothing else took, a
    // rendering it has elsewhere (sharing the stem: увидел, увидев), one both word tables favour,
    // or, for a rare lemma, one the dictionary gives for its English gloss. When the same form was aligned elsewhere, only its usual renderings there count by
    // the tables, so that a pronoun does not take the wrong case (μου is not "я").
    static constexpr double kMinFormShare = 0.05;
    int FindInVerse(size_t v, size_t w, const std::vector<char>& taken, bool participleOnly) {
        const auto& words = verses_[v].words;
        const auto& word = words[w];
        const auto& t = tokens_[v];
        const int lemma = lemmas_.Id(word.lemma);
        const std::string form = FormKey(word.lemma, word.morph);
        const bool formSeen = counts_.Has(form);
        const std::vector<std::string> known = KnownWords(word);
        const double minTables = IsRare(word) ? options_.rareMinUnlinked : options_.minPhraseLink;
        int best = -1;
        double bestScore = 0;
        for (size_t p = 0; p < taken.size(); ++p) {
            if (taken[p] || AuxiliaryOnly(word, t.russian[p].lower)) continue;
            // For a rare lemma, whose renderings elsewhere rest on a verse or two, a word of the
            // verse in another class that shares a stem with the dictionary's word for its English
            // gloss says it better (πεῖραν ἔλαβον "trial", "испытали"); neither its renderings
            // elsewhere nor the tables are evidence enough for that.
            const bool inClass = FitsWord(words, w, v, p);
            if (!inClass && !(IsRare(word) && !IsNegativeLemma(word) && FitsWord(words, w, v, p, true) && InDictionary(v, w, p))) {
                continue;
            }
            if (participleOnly && !(t.classes[p] & (kRuParticiple | kRuGerund))) continue;
            const std::string& lower = t.russian[p].lower;
            bool stemShared = false;
            for (const auto& k : known) stemShared = stemShared || (inClass && SharesRussianStem(k, lower, stemmer_));
            const int stem = corpus_[v].target[p];
            const double tables = std::sqrt(aligner_->Forward(lemma, stem) * aligner_->Backward(lemma, stem));
            const bool byTables = inClass && tables >= minTables && (!formSeen || counts_.Share(form, t.stems[p]) >= kMinFormShare);
            // A common word's English gloss ("come") has too many translations to point at one
            // word; its renderings elsewhere do better.
            const bool byDictionary = IsRare(word) && InDictionary(v, w, p);
            if (!stemShared && !byTables && !byDictionary) continue;
            const double score = ((stemShared ? 1.0 : 0.0) + (byDictionary ? 0.5 : 0.0) + tables) * (inClass ? 1.0 : 0.5);
            if (score > bestScore) {
                best = static_cast<int>(p);
                bestScore = score;
            }
        }
        return best;
    }

    // Where a word should stand in the Russian verse, judged by the nearest neighbours on either
    // side that have their Russian words.
    double ExpectedPosition(size_t w, const std::vector<std::vector<int>>& placed, size_t tokens) const {
        const int count = static_cast<int>(placed.size());
        int left = -1, right = -1;
        for (int x = static_cast<int>(w) - 1; x >= 0 && left < 0; --x) {
            if (!placed[x].empty()) left = x;
        }
        for (int x = static_cast<int>(w) + 1; x < count && right < 0; ++x) {
            if (!placed[x].empty()) right = x;
        }
        const int at = static_cast<int>(w);
        if (left >= 0 && right >= 0) {
            const double low = placed[left].back(), high = placed[right].front();
            return low + (high - low) * (at - left) / (right - left);
        }
        if (left >= 0) return placed[left].back() + (at - left);
        if (right >= 0) return placed[right].front() - (right - at);
        return (at + 0.5) / count * tokens;
    }

    // How far a Russian word stands from where the Greek word should: from the point between its
    // placed neighbours, or from beside one of them, whichever is nearer, since Russian often
    // swaps a word with its neighbour (ἐργάται δόλιοι, "лукавые делатели").
    double PlaceDistance(size_t v, size_t w, int p, const std::vector<std::vector<int>>& placed) const {
        const auto& words = verses_[v].words;
        double best = std::fabs(p - ExpectedPosition(w, placed, tokens_[v].russian.size()));
        auto beside = [&](int x) {
            int between = 0;  // Greek words between, articles aside
            for (int y = std::min<int>(x, w) + 1; y < std::max<int>(x, w); ++y) between += !IsArticle(words[y].morph);
            const int first = placed[x].front(), last = placed[x].back();
            const int gap = p < first ? first - p - 1 : p > last ? p - last - 1 : 0;
            best = std::min(best, static_cast<double>(gap + between));
        };
        for (int x = static_cast<int>(w) - 1; x >= 0; --x) {
            if (!placed[x].empty()) {
                beside(x);
                break;
            }
        }
        for (size_t x = w + 1; x < placed.size(); ++x) {
            if (!placed[x].empty()) {
                beside(static_cast<int>(x));
                break;
            }
        }
        return best;
    }

    // How many placed words the Russian word would stand on the wrong side of: a rare word between
    // καὶ πολλὰ and ἐξῆλθεν does not take a word before that "и" (σπαράξας is not "вскрикнув" of
    // "И, вскрикнув и сильно сотрясши"). Russian may move a word over the phrase next to it
    // (ἐργάται δόλιοι, "лукавые делатели"; γναφεὺς ἐπὶ τῆς γῆς, "на земле белильщик"): crossed words
    // that all stand next to it in Greek, with a content word among them, and the Russian word just
    // beyond them do not count.
    int Crossings(size_t v, size_t w, int p, const std::vector<std::vector<int>>& placed) const {
        const auto& words = verses_[v].words;
        int crossings = 0;
        for (const bool left : {true, false}) {
            std::vector<size_t> crossed;
            for (size_t x = 0; x < placed.size(); ++x) {
                if (x == w || placed[x].empty() || (x < w) != left) continue;
                if (left ? p < placed[x].front() : p > placed[x].back()) crossed.push_back(x);
            }
            if (crossed.empty()) continue;
            const size_t from = std::min(crossed.front(), w), to = std::max(crossed.back(), w);
            bool next = true, content = false;
            int edge = left ? placed[crossed.front()].front() : placed[crossed.back()].back();
            for (size_t y = from + 1; y < to; ++y) {
                if (IsArticle(words[y].morph)) continue;
                const bool isCrossed = std::find(crossed.begin(), crossed.end(), y) != crossed.end();
                next = next && isCrossed;
                if (!isCrossed) continue;
                content = content || IsContentWord(words[y].morph);
                edge = left ? std::min(edge, placed[y].front()) : std::max(edge, placed[y].back());
            }
            const bool moved = next && content && p == (left ? edge - 1 : edge + 1);
            if (!moved) crossings += static_cast<int>(crossed.size());
        }
        return crossings;
    }

    // Words no table links and no rendering elsewhere places: each takes the unclaimed word of the
    // verse whose class fits it best, nearest to where it should stand; the best fits go first.
    void PlaceByClass(size_t v, const std::vector<size_t>& open, std::vector<char>* taken,
                      std::vector<std::vector<int>>* placed, std::vector<GlossResult>* results, bool anyClass = false,
                      double maxDistance = kMaxPlaceDistance, double minFit = 0) {
        const auto& words = verses_[v].words;
        const auto& t = tokens_[v];
        std::vector<Candidate> candidates;
        for (size_t w : open) {
            const bool substantive = IsSubstantive(words, w);
            const unsigned preferred = PreferredRussianClassesFor(words[w].morph, substantive);
            for (size_t p = 0; p < taken->size(); ++p) {
                if ((*taken)[p] || !FitsWord(words, w, v, p, anyClass)) continue;
                if (IsRussianFunctionWord(t.russian[p].lower) || (t.classes[p] & (kRuPronoun | kRuFunction)) ||
                    AuxiliaryOnly(words[w], t.russian[p].lower)) {
                    continue;
                }
                const unsigned classes = t.classes[p];
                const double fit = (classes & preferred) == classes ? 1.0 : (classes & preferred) ? 0.6 : 0.3;
                const double distance = PlaceDistance(v, w, static_cast<int>(p), *placed);
                if (distance > maxDistance || fit < minFit) continue;
                candidates.push_back({fit / (1 + distance), distance, static_cast<int>(w), static_cast<int>(p), 0});
            }
        }
        std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
            if (a.score != b.score) return a.score > b.score;
            if (a.word != b.word) return a.word < b.word;
            return a.position < b.position;
        });
        for (const auto& c : candidates) {
            if (!(*placed)[c.word].empty() || (*taken)[c.position]) continue;
            (*taken)[c.position] = 1;
            (*placed)[c.word] = {c.position};
            (*results)[c.word] = {Rendering(v, {c.position}, false, nullptr), GlossSource::VerseGap};
        }
    }
    static constexpr double kMaxPlaceDistance = 4;
    static constexpr double kGapPlace = 1;  // tokens: the very place the neighbours leave

    // The verse's own words first, then renderings from elsewhere, the English gloss last. A rare
    // lemma's renderings elsewhere rest on few verses, so for it a fitting word in the gap its
    // neighbours leave comes before them.
    std::vector<GlossResult> GlossVerse(size_t v) {
        const auto& words = verses_[v].words;
        const auto& t = tokens_[v];
        const size_t n = words.size();
        std::vector<char> taken(t.russian.size(), 0);
        std::vector<std::vector<int>> placed(n);
        for (size_t w = 0; w < n; ++w) {
            placed[w] = choices_[v][w].positions;
            for (int p : placed[w]) taken[p] = 1;
        }
        std::vector<GlossResult> results(n);
        std::vector<char> open(n, 0);
        auto fromVerse = [&](size_t w, int p, GlossSource source) {
            open[w] = 0;
            taken[p] = 1;
            placed[w] = {p};
            results[w] = {Rendering(v, {p}, AsPrinted(words[w]), nullptr), source};
        };
        for (size_t w = 0; w < n; ++w) {
            const auto& word = words[w];
            const bool participle = IsParticiple(word.morph) && !IsSubstantive(words, w);
            int found = -1;
            if (IsArticle(word.morph)) {
                results[w].source = GlossSource::Article;
            } else if (!placed[w].empty()) {
                results[w] = {Rendering(v, placed[w], AsPrinted(word), nullptr), GlossSource::Aligned};
            } else if (const FunctionWord* entry = Entry(word)) {
                const std::string* usual = counts_.Best(FormKey(word.lemma, word.morph));
                size_t next = w + 1;
                while (next < n && IsArticle(words[next].morph)) ++next;
                const std::string_view idiom = next < n ? PrepositionIdiom(word.lemma, words[next].lemma) : std::string_view();
                results[w] = {!idiom.empty() ? std::string(idiom) : usual ? *usual : std::string(entry->usual),
                              GlossSource::FunctionWord};
            } else if ((participle && (found = FindInVerse(v, w, taken, true)) >= 0) ||
                       (found = FindInVerse(v, w, taken, false)) >= 0) {
                fromVerse(w, found, GlossSource::LemmaInVerse);
            } else {
                open[w] = 1;
            }
            if (participle && results[w].source != GlossSource::Article && IsFiniteOnly(results[w].gloss)) {
                PreferParticiple(v, w, &taken, &placed, &results[w]);
            }
        }
        auto stillOpen = [&](bool rareOnly) {
            std::vector<size_t> list;
            for (size_t w = 0; w < n; ++w) {
                if (open[w] && placed[w].empty() && !IsCapitalisedLemma(words[w].lemma) && (!rareOnly || IsRare(words[w]))) {
                    list.push_back(w);
                }
            }
            return list;
        };
        PlaceByClass(v, stillOpen(true), &taken, &placed, &results);
        // A word of the right class just where a common word should stand says it in this verse
        // better than the lemma's usual rendering elsewhere (εὐλογίας "красноречием", not
        // "благословения").
        std::vector<size_t> openContent;
        // Not a word negative in itself (ἀγνοοῦσιν), which the gap's "понимают" would reverse.
        for (size_t w : stillOpen(false)) {
            if (IsContentWord(words[w].morph) && !IsNegativeLemma(words[w])) openContent.push_back(w);
        }
        PlaceByClass(v, openContent, &taken, &placed, &results, false, kGapPlace, 1.0);
        for (size_t w = 0; w < n; ++w) {
            if (!open[w] || !placed[w].empty()) continue;
            if (const std::string* usual = UsualRendering(words, w)) {
                results[w] = {*usual, GlossSource::LemmaDefault};
                open[w] = 0;
            }
        }
        PlaceByClass(v, stillOpen(false), &taken, &placed, &results);
        std::vector<size_t> content;
        for (size_t w : stillOpen(false)) {
            if (IsContentWord(words[w].morph)) content.push_back(w);
        }
        PlaceByClass(v, content, &taken, &placed, &results, true);
        for (size_t w = 0; w < n; ++w) {
            if (!open[w] || !placed[w].empty()) continue;
            const auto& word = words[w];
            // The dictionary's first word only (later ones may come from its examples), of the
            // class that says the code most plainly, a verb by its infinitive, and no auxiliary
            // ("быть" for "owe").
            const std::string* fromDictionary = nullptr;
            if (const auto& russian = DictionaryWords(word); !russian.empty()) {
                const bool verb = word.morph.compare(0, 2, "V-") == 0;
                const unsigned plain = verb ? kRuInfinitive : PreferredRussianClassesFor(word.morph, IsSubstantive(words, w));
                const std::string& first = russian.front();
                if (!IsRussianAuxiliary(first) && !IsRussianFunctionWord(first) && !IsClosedClassRussian(first) &&
                    (GuessRussianClasses(first) & plain)) {
                    fromDictionary = &first;
                }
            }
            results[w] = IsCapitalisedLemma(word.lemma) ? GlossResult{NameGlossFromGreek(word.lemma), GlossSource::Transliteration}
                         : fromDictionary               ? GlossResult{*fromDictionary, GlossSource::Dictionary}
                                                        : GlossResult{word.english, GlossSource::English};
        }
        for (size_t w = 0; w < n; ++w) {
            if (results[w].source == GlossSource::Aligned || results[w].source == GlossSource::LemmaInVerse ||
                results[w].source == GlossSource::VerseGap) {
                TakeLeftNeighbours(v, w, &taken, &placed, &results[w]);
            }
            std::string_view sense = SenseOfConjunction(words[w].lemma, words[w].english, results[w].gloss);
            if (sense.empty()) sense = ImpersonalHappening(words[w].lemma, words[w].morph, words[w].english, results[w].gloss);
            if (!sense.empty()) results[w].gloss = std::string(sense);
            if ((results[w].source == GlossSource::FunctionWord || results[w].source == GlossSource::LemmaDefault) &&
                !IsCapitalisedLemma(words[w].lemma)) {
                CaseAsTheVerse(v, &results[w].gloss);
            }
        }
        return results;
    }

    // A gloss from other verses cannot tell whom a pronoun of reverence means here: where the verse
    // has the same word, it is written as the verse writes it (Моисей's "его", not Christ's "Его").
    void CaseAsTheVerse(size_t v, std::string* gloss) const {
        const std::string first = gloss->substr(0, gloss->find(' '));
        const std::string lower = LowerRussian(first);
        const auto& t = tokens_[v];
        for (size_t p = 0; p < t.russian.size(); ++p) {
            if (t.russian[p].lower != lower || t.russian[p].sentenceStart) continue;
            gloss->replace(0, first.size(), t.display[p]);
            return;
        }
    }

    // Words of the verse no Greek word took, right next to a rare word's own Russian, may be the
    // rest of its phrase: a noun's adjective (ἀτιμίαν "низком употреблении", ἐπαύριον "другой
    // день"), an adjective's noun (ἀποστασίου "разводное письмо"), "без" (ἄμετρα "без меры"), a
    // verb's verb (ηὐκαίρουν "проводили время"); alone, "употреблении", "день", "меры" or "время"
    // would say something else. Other neighbours are more often words the Synodal adds. A common
    // word takes only the auxiliary of its passive (ἤγετο "поведен был").
    void TakeLeftNeighbours(size_t v, size_t w, std::vector<char>* taken, std::vector<std::vector<int>>* placed,
                            GlossResult* result) {
        const auto& word = verses_[v].words[w];
        auto& positions = (*placed)[w];
        if (positions.empty() || !SaysSomething(word) || IsCapitalisedLemma(word.lemma)) return;
        const auto& t = tokens_[v];
        const int m = static_cast<int>(t.russian.size());
        const bool rare = IsRare(word), verb = word.morph.compare(0, 2, "V-") == 0;
        constexpr unsigned kVerbal = kRuVerb | kRuInfinitive | kRuGerund | kRuShort;
        constexpr unsigned kModifier = kRuAdjective | kRuParticiple | kRuNumeral;
        auto all = [&](unsigned classes) {
            return std::all_of(positions.begin(), positions.end(), [&](int p) { return (t.classes[p] & classes) != 0; });
        };
        auto any = [&](unsigned classes) {
            return std::any_of(positions.begin(), positions.end(), [&](int p) { return (t.classes[p] & classes) != 0; });
        };
        auto free = [&](int p) {
            if (p < 0 || p >= m || (*taken)[p] || t.nameToken[p] || t.capital[p]) return false;
            const std::string& lower = t.russian[p].lower;
            if (t.classes[p] & kRuNumeral) return true;  // трех тысяч
            return !IsRussianFunctionWord(lower) && !IsPersonalPronoun(lower) && !IsClosedClassRussian(lower) &&
                   !(t.classes[p] & (kRuPronoun | kRuFunction));
        };
        auto toBe = [&](int p) {
            if (p < 0 || p >= m || (*taken)[p]) return false;
            const std::string& lower = t.russian[p].lower;
            return IsRussianAuxiliary(lower) && lower.compare(0, 2, "б") == 0 && lower != "бы" && lower != "бывает";
        };
        // An active participle governs the noun after it rather than describing it (несущий кувшин).
        auto active = [&](int p) {
            const std::string& lower = t.russian[p].lower;
            const std::string_view tail = std::string_view(lower).substr(lower.size() > 12 ? lower.size() - 12 : 0);
            for (std::string_view mark : {"ющ", "ущ", "ащ", "ящ", "вш"}) {
                if (tail.find(mark) != std::string_view::npos) return true;
            }
            return false;
        };
        const bool verbNeeded = verb && !any(kVerbal | kRuParticiple);
        auto fitsLeft = [&](int p) {
            if (verb && any(kRuShort) && toBe(p)) return true;
            if (!rare) return false;
            if (p >= 0 && !(*taken)[p] && t.russian[p].lower == "без") return true;
            if (!free(p)) return false;
            if (verb) return verbNeeded && (t.classes[p] & kVerbal);
            return any(kRuNoun) && (t.classes[p] & (kModifier | kRuShort)) && !(t.classes[p] & kRuNoun) && !active(p);
        };
        auto fitsRight = [&](int p) {
            if (verb && any(kRuShort) && toBe(p)) return true;
            if (!rare || !free(p)) return false;
            if (verb) return verbNeeded && (t.classes[p] & kVerbal);
            return all(kModifier) && (t.classes[p] & kRuNoun) && !(t.classes[p] & kModifier);
        };
        const size_t before = positions.size();
        while (positions.size() < options_.maxWords) {
            const int left = positions.front() - 1, right = positions.back() + 1;
            if (fitsLeft(left) && !t.russian[positions.front()].afterPunctuation) {
                positions.insert(positions.begin(), left);
                (*taken)[left] = 1;
            } else if (right < m && fitsRight(right) && !t.russian[right].afterPunctuation) {
                positions.push_back(right);
                (*taken)[right] = 1;
            } else {
                break;
            }
        }
        // A rare verb the Synodal says by a verb and its object or complement takes the rest when
        // no word took it: "начал говорить", "причинил вреда", "были в опасности", "становясь на
        // колени".
        static constexpr std::string_view kPrepositions[] = {"в", "во", "на", "с", "со", "к", "ко", "о", "об", "от", "из", "при"};
        auto isPreposition = [&](int p) {
            return p >= 0 && p < m && !(*taken)[p] &&
                   std::find(std::begin(kPrepositions), std::end(kPrepositions), t.russian[p].lower) != std::end(kPrepositions);
        };
        if (rare && verb && any(kRuVerb | kRuInfinitive | kRuGerund | kRuParticiple) && positions.size() < options_.maxWords) {
            const int right = positions.back() + 1;
            auto noun = [&](int p) { return free(p) && (t.classes[p] & kRuNoun) && !(t.classes[p] & kModifier); };
            const bool preposition = right + 1 < m && isPreposition(right);
            if (right < m && !t.russian[right].afterPunctuation) {
                if (noun(right) || (free(right) && t.classes[right] == kRuInfinitive)) {
                    positions.push_back(right);
                    (*taken)[right] = 1;
                } else if (preposition && positions.size() + 2 <= options_.maxWords && noun(right + 1) &&
                           !t.russian[right + 1].afterPunctuation) {
                    positions.insert(positions.end(), {right, right + 1});
                    (*taken)[right] = (*taken)[right + 1] = 1;
                }
            }
        }
        // A rare adverb or verb said by a noun takes the preposition that makes it one: βαρέως "с
        // трудом", ἐσχάτως "при смерти".
        const bool adverbOrVerb = verb || word.morph.compare(0, 3, "ADV") == 0;
        if (rare && adverbOrVerb && positions.size() == 1 && (t.classes[positions.front()] & kRuNoun) &&
            !(t.classes[positions.front()] & (kVerbal | kRuAdverb)) && isPreposition(positions.front() - 1) &&
            !t.russian[positions.front()].afterPunctuation) {
            positions.insert(positions.begin(), positions.front() - 1);
            (*taken)[positions.front()] = 1;
        }
        if (positions.size() != before) result->gloss = Rendering(v, positions, AsPrinted(word), nullptr);
    }

    // A participle glossed by a finite verb (λέγων "сказал") takes a participle or gerund instead:
    // one of the verse's own words that renders the lemma, else the lemma's usual one.
    void PreferParticiple(size_t v, size_t w, std::vector<char>* taken, std::vector<std::vector<int>>* placed,
                          GlossResult* result) {
        const int found = FindInVerse(v, w, *taken, true);
        if (found >= 0) {
            (*taken)[found] = 1;
            (*placed)[w] = {found};
            *result = {Rendering(v, {found}, false, nullptr), GlossSource::LemmaInVerse};
            return;
        }
        // Then the gerund of that very verb, which keeps the sense the verse gives it; the tense
        // says the aspect: an aorist or perfect participle is done (услышав), a present one goes
        // on (говоря). Else the lemma's usual participle or gerund.
        const auto& words = verses_[v].words;
        std::string_view code = std::string_view(words[w].morph).substr(2);
        if (!code.empty() && code[0] >= '0' && code[0] <= '9') code.remove_prefix(1);
        const bool perfective = !code.empty() && code[0] != 'P' && code[0] != 'I';
        // A passive participle is no gerund of an active verb (παιδευόμενοι is not "наказывая"); a
        // reflexive one says it (συνηγμένων "собравшись").
        const bool passive = code.size() >= 2 && code[1] == 'P';
        for (const auto& word : Words(result->gloss)) {
            if (!(GuessRussianClasses(word) & kRuVerb)) continue;
            if (passive && !IsReflexive(word)) break;
            const std::string gerund = GerundOf(word, perfective);
            if (!gerund.empty()) {
                *result = {gerund, GlossSource::GerundForm};
                return;
            }
            break;
        }
        const std::string* usual = UsualRendering(words, w);
        if (usual && HasParticipleOrGerund(*usual)) *result = {*usual, GlossSource::LemmaDefault};
    }

    // A preposition's renderings are counted and chosen by the case it governs.
    static std::vector<GlossVerseInput> WithPrepositionCases(std::vector<GlossVerseInput> verses) {
        for (auto& verse : verses) {
            std::vector<std::string> codes;
            for (size_t w = 0; w < verse.words.size(); ++w) codes.push_back(PrepositionWithCase(verse.words, w));
            for (size_t w = 0; w < verse.words.size(); ++w) verse.words[w].morph = std::move(codes[w]);
        }
        return verses;
    }

    const std::vector<GlossVerseInput> verses_;
    const GlossOptions& options_;
    RussianStemmer stemmer_;
    std::vector<VerseTokens> tokens_;
    std::vector<SentencePair> corpus_;
    Vocabulary lemmas_;
    std::vector<size_t> lemmaCounts_;
    std::optional<WordAligner> aligner_;  // made once the corpus is complete
    std::optional<Cooccurrence> cooccurrence_;
    std::vector<std::vector<Choice>> choices_;            // [verse][word]
    // Where a verse's Russian was cut for a neighbour (bytes of its Synodal text), and the clauses
    // it took from its neighbours.
    struct Edges {
        size_t keptFrom = 0, keptTo = 0;
        size_t received = 0;  // tokens at the front that came from the verse before
        std::string before, after;
    };
    std::vector<Edges> edges_;
    std::vector<int> stemVerses_;  // Russian stem -> verses it is in

    std::unordered_map<std::string, std::vector<std::string>> dictionaryWords_;  // English gloss -> Russian words
    std::unordered_map<std::string, std::vector<std::pair<size_t, std::string>>> elsewhere_;  // rare lemma -> (verse, word)
    RenderingCounts counts_;
};

}  // namespace

std::vector<std::vector<GlossResult>> BuildGlosses(const std::vector<GlossVerseInput>& verses,
                                                   const GlossOptions& options, std::vector<std::string>* alignedTexts) {
    Glosser glosser(verses, options);
    auto results = glosser.Run();
    if (alignedTexts) *alignedTexts = glosser.AlignedTexts();
    return results;
}

}  // namespace tavrolex
