#pragma once
#include <string>
#include <vector>

#include "GlossAligner.h"

namespace tavrolex {

// Russian glosses of the Greek words, taken from the Synodal verse by word alignment
// (tools/glosser/README.md tells the method).

enum class GlossSource {
    Article,       // empty on purpose
    Aligned,       // the Synodal words aligned to it in its verse
    FunctionWord,  // the usual rendering of a particle, conjunction or preposition
    LemmaInVerse,  // unaligned, but a word of the verse that the word tables favour for the lemma
    LemmaDefault,  // the lemma's most frequent aligned rendering elsewhere
    English,       // nothing Russian known: the English gloss of the source
};

struct GlossWordInput {
    std::string lemma;
    std::string morph;
    std::string english;
};

struct GlossVerseInput {
    std::vector<GlossWordInput> words;
    std::string synodal;  // UTF-8, may be empty
};

struct GlossResult {
    std::string gloss;
    GlossSource source = GlossSource::English;
};

struct GlossOptions {
    AlignerOptions aligner;
    size_t maxWords = 3;  // at most this many Russian words make a gloss
    // A link is kept when either word table gives it this much; weaker ones are noise.
    double minLink = 0.02;
    // A neighbouring word joins the gloss (себя самих) only when both tables give this much on
    // average (geometric mean), so that a stray preposition or object stays out.
    double minPhraseLink = 0.05;
};

// One result per input word, verse by verse.
std::vector<std::vector<GlossResult>> BuildGlosses(const std::vector<GlossVerseInput>& verses,
                                                   const GlossOptions& options = {});

}  // namespace tavrolex
