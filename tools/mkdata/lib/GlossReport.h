#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "GlossBuilder.h"

namespace tavrolex {

// One Greek word as the report shows it.
struct GlossedWord {
    std::string reference;  // "MAT 5:3"
    std::string form;
    std::string lemma;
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

// Coverage by source, the lemmas left with English glosses, and a sample of words for review.
void WriteGlossReport(std::ostream& out, const std::vector<GlossedWord>& words, size_t sampleSize, uint64_t seed);

}  // namespace tavrolex
