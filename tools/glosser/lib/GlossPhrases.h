#pragma once
#include <cstddef>
#include <vector>

#include "GlossState.h"

namespace tavrolex {

// Growing phrases (GlossPhrases.cpp gives the rules): the words a Greek word took from its verse
// grow into the phrase that says it.

// After the choice of verse v: each word served in `order` grows by neighbours linked to it, then
// auxiliaries, negations and "без" complete what would otherwise say something else.
void GrowPhrases(GlossState& s, size_t v, const std::vector<int>& order,
                 const std::vector<std::vector<AlignLink>>& linksOf, std::vector<int>* owner);

// Once every word of the verse has its gloss: words no Greek word took, right next to word w's
// own Russian, that complete its phrase. Rewrites `result` when the gloss grew.
void TakeLeftNeighbours(GlossState& s, size_t v, size_t w, std::vector<char>* taken,
                        std::vector<std::vector<int>>* placed, GlossResult* result);

}  // namespace tavrolex
