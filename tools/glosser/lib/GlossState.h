#pragma once
// What the glosser's stages share. BuildGlosses (GlossBuilder.cpp) runs them over one GlossState,
// in this order:
//   training   GlossTraining.cpp   Russian words and their classes, the pairs that may link, the
//                                  aligner, clauses moved across a verse's edge
//   linking    GlossLinking.cpp    which Greek word may take which Russian word (every stage asks)
//   choosing   GlossChoosing.cpp   the Russian words each Greek word takes in its verse
//   phrases    GlossPhrases.cpp    a chosen word grows into the phrase that says it
//   fallbacks  GlossFallbacks.cpp  the gloss of every word, words that took nothing included
// Each stage is a set of functions taking the state as `s`; the rules of a stage are in the
// header comment of its file.
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "GlossAligner.h"
#include "GlossBuilder.h"
#include "GlossCooccurrence.h"
#include "GlossFunctionWords.h"
#include "GlossRenderings.h"
#include "RussianText.h"

namespace tavrolex {

class Vocabulary {
public:
    int Id(const std::string& word) { return ids_.emplace(word, static_cast<int>(ids_.size())).first->second; }

private:
    std::unordered_map<std::string, int> ids_;
};

// A verse's Russian words, as the stages see them.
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
    bool twoWay = false;  // both directions of the aligner link the Greek word to one of its words
};

// A Greek word (`word`) that might take a Russian word (`position`) of its verse.
struct Candidate {
    double score;
    double distance;
    int word;
    int position;
    double strength;
    bool dictionary = false;  // the dictionary's words for its English gloss include it
};

// Where a verse's Russian was cut for a neighbour (bytes of its Synodal text), and the clauses it
// took from its neighbours.
struct VerseEdges {
    size_t keptFrom = 0, keptTo = 0;
    size_t received = 0;  // tokens at the front that came from the verse before
    std::string before, after;
};

struct GlossState {
    GlossState(std::vector<GlossVerseInput> verses, const GlossOptions& options);

    const std::vector<GlossVerseInput> verses;
    const GlossOptions& options;
    RussianStemmer stemmer;
    std::vector<VerseTokens> tokens;
    std::vector<SentencePair> corpus;
    Vocabulary lemmas;
    std::vector<size_t> lemmaCounts;
    std::optional<WordAligner> aligner;  // made once the corpus is complete
    std::optional<Cooccurrence> cooccurrence;
    std::vector<std::vector<Choice>> choices;  // [verse][word]
    std::vector<VerseEdges> edges;
    std::vector<int> stemVerses;  // Russian stem -> verses it is in
    std::unordered_map<std::string, std::vector<std::string>> dictionaryWords;  // English gloss -> Russian words
    std::unordered_map<std::string, std::vector<std::pair<size_t, std::string>>> elsewhere;  // rare lemma -> (verse, word)
    RenderingCounts counts;

    const FunctionWord* Entry(const GlossWordInput& word) const { return FindFunctionWord(word.lemma, word.morph); }
    bool IsRare(const GlossWordInput& word) { return lemmaCounts[lemmas.Id(word.lemma)] < options.rareLemma; }
    // Nouns, verbs, adjectives and the adverbs that are no function word: words with a sense of
    // their own (a pronoun may well be "чем").
    bool SaysSomething(const GlossWordInput& word) const;
    // Whether a rendering is only auxiliaries, which say nothing of this word.
    bool AuxiliaryOnly(const GlossWordInput& word, const std::string& display) const;
    // The dictionary's words for the word's English gloss, once per gloss.
    const std::vector<std::string>& DictionaryWords(const GlossWordInput& word);
    // Whether a word of the verse shares a stem with a dictionary word for the Greek word's gloss.
    bool InDictionary(size_t v, size_t w, size_t p);
    // The Russian words at these positions as a gloss shows them; `stemKey` gets their stems.
    std::string Rendering(size_t v, const std::vector<int>& positions, bool asPrinted, std::string* stemKey) const;
    // Greek word w of verse v takes (or gives back) Russian words; `owner` says whose each word is.
    void Take(size_t v, size_t w, const std::vector<int>& positions, double strength, std::vector<int>* owner);
    void Release(size_t v, size_t w, std::vector<int>* owner);
};

// Verbs whose Russian is a copula or an auxiliary itself (ἐγένετο "было", ἔστη "стал").
bool SaidByAuxiliary(const std::string& lemma);

// A Greek word negative in itself, by the α- of its lemma and its English gloss (ἀόρατος,
// "invisible"; ἀπιστέω, "disbelieve").
bool IsNegativeLemma(const GlossWordInput& word);

// A name shows as the verse prints it: with its capital even at a sentence start, and in lower
// case where the Synodal writes it so (фарисеи, сатана).
bool AsPrinted(const GlossWordInput& word);

bool IsFiniteOrInfinitive(const std::string& morph);

// How far apart word w of `words` and token p of `tokens` stand, as shares of their verses.
double Distance(size_t w, size_t words, size_t p, size_t tokens);

}  // namespace tavrolex
