#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "RussianMorphology.h"

namespace tavrolex {

// How the Synodal renders each lemma, counted over the whole text: the Russian head of the
// lexicon articles (tools/usage/README.md). Text is UTF-8; the markup is that of the stored texts.

struct UsageWord {
    int book = 0;  // 1..27
    int chapter = 0;
    int verse = 0;
    std::string lemma;
    std::string morph;
    std::string gloss;
    bool fromVerse = false;  // the gloss is words of the word's own Synodal verse
    bool sure = true;        // the aligner is sure of it (gloss-sources.tsv's SURE)
};

struct UsageVerse {
    int book = 0;
    int chapter = 0;
    int verse = 0;
};

// The words whose glosses are forms of one Russian word: of one lemma by the Russian dictionary,
// else of one Snowball stem.
struct UsageRendering {
    std::vector<std::string> forms;  // most frequent first, as the text prints them
    int count = 0;
    std::vector<UsageVerse> verses;  // the first ones, in text order
};

enum class UsageKind {
    Content,   // a list of renderings
    Function,  // conjunctions, particles, prepositions, pronouns: a one-line note
    Article,   // no Russian counterpart
};

struct LemmaUsage {
    std::string lemma;
    UsageKind kind = UsageKind::Content;
    int total = 0;    // occurrences of the lemma
    int counted = 0;  // of them, glossed from their own verse and counted
    // Renderings from the verse left out as unsure: the aligner's doubtful links, and a rendering
    // seen once where the lemma's other uses agree (Χριστός is no «кротостью»).
    int leftOut = 0;
    std::vector<UsageRendering> renderings;  // most frequent first
};

struct UsageOptions {
    size_t maxRenderings = 8;  // more than one over this become "и др."
    size_t maxForms = 3;
    size_t maxVerses = 3;
    // The Russian morphological dictionary, when at hand: renderings are grouped by its lemmas.
    const RussianMorphology* morphology = nullptr;
};

// Every lemma of the words, in lemma order.
std::vector<LemmaUsage> CountLemmaUsage(const std::vector<UsageWord>& words, const UsageOptions& options = {});

// The section "В Синодальном переводе" as markup, ending in a line break.
std::string UsageMarkup(const LemmaUsage& usage, const UsageOptions& options = {});

// A lemma as the first line of its article: Greek inside <FG>...<F>, a homonym mark ("δοῦλος (II)")
// outside, so that its Roman numeral is drawn in the Latin face.
std::string LemmaHeading(std::string_view lemma);

// "#B:C:V" link whose text is the reference as the program writes it ("Ин. 1:1").
std::string VerseLinkMarkup(const UsageVerse& verse);

}  // namespace tavrolex
