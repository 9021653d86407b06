#pragma once
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "GlossBuilder.h"

namespace tavrolex {

// One Greek word as the report shows it.
struct GlossedWord {
    std::string reference;  // "MAT 5:3"
    const GlossWordInput* word = nullptr;
    const GlossResult* result = nullptr;
    const std::string* synodal = nullptr;
};

const char* GlossSourceName(GlossSource source);

// The source's short name in gloss-sources.tsv ("lemma-in-verse").
const char* GlossSourceKey(GlossSource source);

// Whether a gloss of this source was taken from the word's own Synodal verse.
bool GlossFromVerse(GlossSource source);

// `count` distinct indices below `total`, in increasing order; the same seed gives the same pick.
std::vector<size_t> SampleIndices(size_t total, size_t count, uint64_t seed);

// Checks over the whole output, as indices into the words.
struct GlossChecks {
    size_t nonArticle = 0;
    size_t covered = 0;  // non-article words with a Russian gloss
    size_t english = 0;
    // A capitalised lemma glossed in lower case where its verse writes that word with a capital.
    std::vector<size_t> capitalLowered;
    // A negative word (code ...-N) whose gloss has no negation though its verse has one to spare.
    std::vector<size_t> negationLost;
    size_t participles = 0;               // not used as nouns
    std::vector<size_t> participleFinite;  // glossed by a finite verb alone
    std::vector<size_t> classMismatch;     // noun, verb or adjective glossed by a word of no fitting class
    size_t names = 0;                      // capitalised lemmas glossed
    std::vector<size_t> nameUnlike;        // glossed by a word that does not spell them
};
GlossChecks CheckGlosses(const std::vector<GlossedWord>& words);

// Verdicts of readers on sampled words: word number (1-based, as the report prints it) to its
// verdicts under the two standards. STRICT: bad if the gloss is a neighbour's word, a wrong sense
// or form, a lost negation, English, a misleading half phrase, empty or a misspelled name.
// READER: acceptable if a Russian reader takes the right meaning from it.
struct ReviewVerdict {
    bool acceptable = false;  // under STRICT
    bool reader = false;      // under READER
    std::string kind;         // of a bad gloss: neighbour, form, sense, negation, half-phrase...
    std::string note;
};
using GlossReview = std::map<size_t, ReviewVerdict>;

// Reads a reader's verdicts into `review`: either lines "w<number> ok|bad [note]" (one standard
// for both), blank lines and lines starting with # skipped; or a filled review sheet (first line
// the sheet's header, see WriteReviewSheet) whose STRICT and READER columns say ok or bad, KIND
// and NOTE optional, unjudged rows left empty. A word two readers judged is bad under a standard
// when either says so.
bool ReadGlossReview(const std::string& path, GlossReview* review, std::string* error);

struct GlossReportOptions {
    size_t randomSample = 300;  // uniformly among the words that are not articles
    size_t rareSample = 100;    // among the words of rare lemmas
    size_t rareBelow = 10;      // a lemma seen fewer times than this is rare
    uint64_t seed = 20261216;
    uint64_t rareSeed = 0;      // 0: seed + 1
    const GlossReview* review = nullptr;
};

// The two review samples: word indices, in text order.
struct GlossSamples {
    std::vector<size_t> random, rare;
    size_t randomFrom = 0, rareFrom = 0;  // how many words each was drawn from
};
GlossSamples DrawSamples(const std::vector<GlossedWord>& words, const GlossReportOptions& options);

// The samples as a sheet for readers, tab-separated, one row per word: ID (w<number>), SAMPLE
// (random or rare), REFERENCE, GREEK, CODE, LEMMA, ENGLISH, GLOSS, SOURCE, SYNODAL, then the empty
// STRICT, READER (ok or bad), KIND and NOTE that a reader fills in.
void WriteReviewSheet(std::ostream& out, const std::vector<GlossedWord>& words, const GlossSamples& samples);

// Coverage by source, the checks, the lemmas left with English glosses, and the two samples for
// review, with the reader's verdicts when there are any.
void WriteGlossReport(std::ostream& out, const std::vector<GlossedWord>& words, const GlossReportOptions& options);

// The Wilson score interval (95 %) of a share, as fractions.
void WilsonInterval(size_t part, size_t total, double* low, double* high);

}  // namespace tavrolex
