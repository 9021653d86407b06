// Training: what the aligner learns from.
// - Tokens. Greek: the lemma of every word but the article, which has no Russian counterpart and
//   would only draw links. Russian: the words of the verse, lower case, stemmed (RussianText.h).
// - Word classes. Each Russian form's classes are guessed from its ending and settled by the
//   text's other forms (RussianWordClass.h); where the Russian dictionary knows the form, only the
//   classes of its likely parses stay, or those alone when the guess has none of them
//   (RussianMorphology.h: «шел» a verb, «строители» a noun, «семью» a noun or numeral). A capital kept inside sentences marks a name or a word of reverence, a
//   noun or pronoun whatever its ending says.
// - The aligner trains on the pairs linking allows (GlossLinking.cpp), in both directions.
// - Clauses across a verse's edge. The Synodal ends some verses a clause earlier or later than
//   the Greek (Jas 4:8-9, Col 1:1-2). A clause at the edge of a verse (up to a punctuation mark)
//   moves to the neighbouring verse of its chapter when that verse's Greek explains it much better
//   by the word table t(Russian | Greek): the log-ratio over the clause's words, and over how much
//   better or worse each common Greek content word of the two verses finds its best Russian word,
//   each bounded, must reach 8. The aligner then trains again.
#include "GlossTraining.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <unordered_set>

#include "GlossLinking.h"
#include "GlossWords.h"
#include "RussianWordClass.h"

namespace tavrolex {
namespace {

void Tokenize(GlossState& s) {
    RussianCasing casing(s.stemmer);
    for (size_t v = 0; v < s.verses.size(); ++v) {
        s.tokens[v].russian = TokenizeRussian(s.verses[v].synodal);
        for (const auto& token : s.tokens[v].russian) casing.Count(token);
    }
    std::unordered_set<std::string> forms;
    for (const auto& verse : s.tokens) {
        for (const auto& token : verse.russian) forms.insert(token.lower);
    }
    std::unordered_map<std::string, unsigned> refined;
    auto classesOf = [&](const std::string& lower) {
        auto found = refined.find(lower);
        if (found != refined.end()) return found->second;
        unsigned classes = RefineByOtherForms(lower, GuessRussianClasses(lower),
                                              [&](std::string_view form) { return forms.count(std::string(form)) != 0; });
        // The dictionary settles what the endings leave open, and overrules a guess it contradicts.
        if (const unsigned known = s.options.morphology ? RussianClassesOf(*s.options.morphology, lower) : 0) {
            classes = (classes & known) ? classes & known : known;
        }
        return refined.emplace(lower, classes).first->second;
    };
    Vocabulary stems;
    for (size_t v = 0; v < s.verses.size(); ++v) {
        VerseTokens& verse = s.tokens[v];
        for (const auto& token : verse.russian) {
            verse.display.push_back(casing.Display(token));
            verse.stems.push_back(s.stemmer.Stem(token.lower));
            s.corpus[v].target.push_back(stems.Id(verse.stems.back()));
            // A capital kept inside sentences marks a name or a word of reverence: a noun
            // or a pronoun whatever its ending says (Павел, Пилат).
            const bool capital = verse.display.back() != token.lower && verse.display.back() == token.surface;
            verse.capital.push_back(capital);
            verse.classes.push_back(classesOf(token.lower) | (capital ? kRuNoun | kRuPronoun : 0u));
        }
        // The article has no Russian counterpart; left in, it would only draw links.
        for (const auto& word : s.verses[v].words) {
            if (IsArticle(word.morph)) {
                verse.modelOfWord.push_back(-1);
                continue;
            }
            verse.modelOfWord.push_back(static_cast<int>(s.corpus[v].source.size()));
            const int lemma = s.lemmas.Id(word.lemma);
            s.corpus[v].source.push_back(lemma);
            if (s.lemmaCounts.size() <= static_cast<size_t>(lemma)) s.lemmaCounts.resize(lemma + 1, 0);
            ++s.lemmaCounts[lemma];
        }
    }
}

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == ',')) text.pop_back();
    return text;
}

// What moving tokens [begin, end) of verse `from` to verse `to` gains, by the word table
// t(Russian | Greek): the log of how much better each moved Russian word is explained there,
// and of how much better or worse each Greek word of the two verses finds its best Russian
// word. Both sides count, so that a phrase the two verses share (первая из всех заповедей)
// stays where the words only it renders are. Function words and pronouns say nothing, nor do
// rare words, whose tables favour any word of their few verses; a word's share is bounded.
double MoveGain(const GlossState& s, size_t from, size_t begin, size_t end, size_t to) {
    constexpr double kFloor = 1e-4, kBound = 4;
    auto ratio = [&](double after, double before) {
        return std::clamp(std::log((after + kFloor) / (before + kFloor)), -kBound, kBound);
    };
    auto counts = [&](size_t v, size_t p) {
        const std::string& lower = s.tokens[v].russian[p].lower;
        return !IsRussianFunctionWord(lower) && !IsClosedClassRussian(lower) &&
               !(s.tokens[v].classes[p] & (kRuPronoun | kRuFunction)) &&
               s.stemVerses[s.corpus[v].target[p]] >= static_cast<int>(s.options.rareLemma);
    };
    auto best = [&](int lemma, size_t v, size_t low, size_t high, size_t skipBegin, size_t skipEnd) {
        double found = 0;
        for (size_t p = low; p < high; ++p) {
            if ((p < skipBegin || p >= skipEnd) && counts(v, p)) {
                found = std::max(found, s.aligner->Forward(lemma, s.corpus[v].target[p]));
            }
        }
        return found;
    };
    double gain = 0;
    for (size_t p = begin; p < end; ++p) {
        if (!counts(from, p)) continue;
        const int stem = s.corpus[from].target[p];
        double there = 0, here = 0;
        for (int lemma : s.corpus[to].source) there = std::max(there, s.aligner->Forward(lemma, stem));
        for (int lemma : s.corpus[from].source) here = std::max(here, s.aligner->Forward(lemma, stem));
        gain += ratio(there, here);
    }
    auto greekSide = [&](size_t v, bool losing) {
        const auto& words = s.verses[v].words;
        for (size_t w = 0; w < words.size(); ++w) {
            if (s.tokens[v].modelOfWord[w] < 0 || s.Entry(words[w]) || !IsContentWord(words[w].morph)) continue;
            const int lemma = s.corpus[v].source[s.tokens[v].modelOfWord[w]];
            if (s.lemmaCounts[lemma] < s.options.rareLemma) continue;
            const size_t own = s.tokens[v].russian.size();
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
void MoveTokens(GlossState& s, size_t from, size_t begin, size_t end, size_t to, bool toFront) {
    VerseTokens& a = s.tokens[from];
    VerseTokens& b = s.tokens[to];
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
    move(s.corpus[from].target, s.corpus[to].target);
    // A verse's edge is a clause's edge.
    if (!a.russian.empty()) a.russian.front().afterPunctuation = false;
    b.russian.front().afterPunctuation = false;
    if (b.russian.size() > moved) b.russian[toFront ? moved : b.russian.size() - moved].afterPunctuation = true;
}

// In how many verses each Russian stem stands.
void CountStemVerses(GlossState& s) {
    s.stemVerses.clear();
    for (const auto& pair : s.corpus) {
        std::unordered_set<int> seen(pair.target.begin(), pair.target.end());
        for (int stem : seen) {
            if (s.stemVerses.size() <= static_cast<size_t>(stem)) s.stemVerses.resize(stem + 1, 0);
            ++s.stemVerses[stem];
        }
    }
}

// A clause at the edge of one verse that renders the Greek words at the edge of its neighbour
// moves there, so that it is aligned with its own words. Returns whether anything moved.
bool MoveEdgeClauses(GlossState& s) {
    constexpr double kMinGain = 8;  // two words at least, each far likelier there
    bool movedAny = false;
    CountStemVerses(s);
    s.edges.assign(s.verses.size(), {});
    for (size_t v = 0; v < s.verses.size(); ++v) s.edges[v].keptTo = s.verses[v].synodal.size();
    for (size_t v = 0; v + 1 < s.verses.size(); ++v) {
        if (s.verses[v].chapter.empty() || s.verses[v].chapter != s.verses[v + 1].chapter) continue;
        const auto& a = s.tokens[v].russian;
        const auto& b = s.tokens[v + 1].russian;
        if (a.size() < 2 || b.size() < 2) continue;
        // Either the head of the next verse comes back, or the tail of this one goes on; each
        // verse keeps a word at least.
        double best = kMinGain;
        size_t bestEnd = 0, bestBegin = 0;
        for (size_t p = 1; p < b.size(); ++p) {
            if (!b[p].afterPunctuation) continue;
            const double gain = MoveGain(s, v + 1, 0, p, v);
            if (gain > best) {
                best = gain;
                bestEnd = p;
                bestBegin = 0;
            }
        }
        for (size_t p = std::max<size_t>(1, s.edges[v].received); p < a.size(); ++p) {
            if (!a[p].afterPunctuation) continue;
            const double gain = MoveGain(s, v, p, a.size(), v + 1);
            if (gain > best) {
                best = gain;
                bestBegin = p;
                bestEnd = 0;
            }
        }
        if (bestEnd > 0) {
            const size_t cut = b[bestEnd].offset;
            s.edges[v].after = Trimmed(s.verses[v + 1].synodal.substr(0, cut));
            s.edges[v + 1].keptFrom = cut;
            MoveTokens(s, v + 1, 0, bestEnd, v, false);
        } else if (bestBegin > 0) {
            const size_t cut = a[bestBegin].offset;
            s.edges[v + 1].before = Trimmed(s.verses[v].synodal.substr(cut, s.edges[v].keptTo - cut));
            s.edges[v + 1].received = a.size() - bestBegin;
            s.edges[v].keptTo = cut;
            MoveTokens(s, v, bestBegin, a.size(), v + 1, true);
        } else {
            continue;
        }
        BarPairs(s, v);
        BarPairs(s, v + 1);
        movedAny = true;
    }
    return movedAny;
}

}  // namespace

void TrainAligner(GlossState& s) {
    Tokenize(s);
    for (size_t v = 0; v < s.verses.size(); ++v) BarPairs(s, v);
    s.aligner.emplace(s.corpus, s.options.aligner);
    s.aligner->Train();
    if (MoveEdgeClauses(s)) {
        s.aligner.emplace(s.corpus, s.options.aligner);
        s.aligner->Train();
    }
    s.cooccurrence.emplace(s.corpus);
}

std::vector<std::string> AlignedTexts(const GlossState& s) {
    std::vector<std::string> texts;
    for (size_t v = 0; v < s.verses.size(); ++v) {
        const std::string& own = s.verses[v].synodal;
        const auto& edges = s.edges[v];
        std::string text = Trimmed(own.substr(edges.keptFrom, edges.keptTo - edges.keptFrom));
        if (!edges.before.empty()) text = edges.before + " | " + text;
        if (!edges.after.empty()) text += " | " + edges.after;
        texts.push_back(std::move(text));
    }
    return texts;
}

}  // namespace tavrolex
