#pragma once
#include <cstddef>
#include <vector>

#include "GlossState.h"

namespace tavrolex {

// Fallbacks (GlossFallbacks.cpp gives the rules): the gloss of every word of a verse, from the
// words it chose in its verse, else from what the verse and the lemma's other verses say.

// How often each lemma took each rendering, by its code and broader keys (GlossRenderings.h):
// the usual renderings the fallbacks give. Counted once every verse has chosen its words.
void CountRenderings(GlossState& s);

// The glosses of verse v, one per Greek word.
std::vector<GlossResult> GlossVerse(GlossState& s, size_t v);

}  // namespace tavrolex
