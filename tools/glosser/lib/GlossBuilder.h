#pragma once
#include <string>
#include <vector>

#include "GlossAligner.h"
#include "GlossDictionary.h"
#include "RussianMorphology.h"

namespace tavrolex {

// Russian glosses of the Greek words, taken from the Synodal verse by word alignment
// (tools/glosser/README.md tells the method).

enum class GlossSource {
    Article,        // empty on purpose
    Aligned,        // the Synodal words aligned to it in its verse
    FunctionWord,   // the usual rendering of a particle, conjunction or preposition
    LemmaInVerse,   // unaligned, but a word of the verse that renders the lemma elsewhere too
    LemmaDefault,   // the lemma's most frequent aligned rendering elsewhere
    VerseGap,       // nothing known for the lemma: the unclaimed word of the right class where its
                    // neighbours' words leave a gap in the verse
    GerundForm,     // a participle whose verse, and the lemma elsewhere, say it by a finite verb:
                    // the gerund of that verb (услышала: ἀκούσασα "услышав")
    Transliteration,  // a name the Synodal never shows: its Greek spelled in Russian letters
    Dictionary,     // nothing Russian known, not even in the verse (an empty Synodal verse): the
                    // dictionary's first word for the English gloss
    English,        // nothing Russian known: the English gloss of the source
};

struct GlossWordInput {
    std::string lemma;
    std::string morph;
    std::string english;
    std::string form;  // as printed, punctuation included; names are compared by it too
};

struct GlossVerseInput {
    std::vector<GlossWordInput> words;
    std::string synodal;  // UTF-8, may be empty
    // Verses of one chapter (the same non-empty key, next to each other) may pass a clause at their
    // edge to each other where the Synodal ends a verse earlier or later than the Greek.
    std::string chapter;
};

struct GlossResult {
    std::string gloss;
    GlossSource source = GlossSource::English;
    // False for a rendering the aligner is not sure of: a common lemma's word linked in one
    // direction only, a pairing aligned in this verse alone. Lists of renderings leave it out.
    bool sure = true;
};

struct GlossOptions {
    AlignerOptions aligner;
    size_t maxWords = 3;  // at most this many Russian words make a gloss
    // A link is kept when either word table gives it this much; weaker ones are noise.
    double minLink = 0.02;
    // A neighbouring word joins the gloss (себя самих) only when both tables give this much on
    // average (geometric mean), so that a stray preposition or object stays out. A word of the
    // verse that the aligner did not link needs as much to be taken.
    double minPhraseLink = 0.05;
    // A lemma seen fewer times than this is rare: one verse can make either word table favour any
    // neighbour, so its link must hold in both tables (geometric mean), and an unlinked word more.
    size_t rareLemma = 10;
    double rareMinLink = 0.05;
    double rareMinUnlinked = 0.2;
    // Russian words for the English glosses, when a dictionary is at hand: a word of the verse
    // sharing a stem with one of them is evidence for a rare word, and a word the aligner left
    // alone may take it before any rendering from elsewhere.
    const EnglishRussianWords* dictionary = nullptr;
    // The Russian morphological dictionary, when at hand: the classes, lemmas and grammar of the
    // forms it knows, and every form of their lexemes. Forms it does not know keep the guesser.
    const RussianMorphology* morphology = nullptr;
};

// One result per input word, verse by verse. `alignedTexts`, when given, receives for each verse
// the Russian its words were glossed from: its Synodal verse, less a clause given to a neighbour,
// with a clause taken from one, after " | ".
std::vector<std::vector<GlossResult>> BuildGlosses(const std::vector<GlossVerseInput>& verses,
                                                   const GlossOptions& options = {},
                                                   std::vector<std::string>* alignedTexts = nullptr);

}  // namespace tavrolex
