#pragma once
#include <cstddef>

#include "GlossState.h"

namespace tavrolex {

// Choosing words (GlossChoosing.cpp gives the rules): which Russian words of its verse each Greek
// word takes, into s.choices[v]; its phrase then grows (GlossPhrases.h).
void ChooseWords(GlossState& s, size_t v);

// The words the rare lemmas took in every verse, for a second round of ChooseWords over the verses
// with rare words: a rare lemma's choice in its other verses tells which word of this one renders it.
void CollectRareRenderings(GlossState& s);

}  // namespace tavrolex
