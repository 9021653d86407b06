#pragma once
#include <string>
#include <vector>

#include "GlossState.h"

namespace tavrolex {

// Training (GlossTraining.cpp gives the rules): the verses' Russian words with their stems and
// classes, the pairs that may link, the aligner trained on them, and clauses moved across a
// verse's edge, after which the aligner trains again.
void TrainAligner(GlossState& s);

// The Russian each verse was glossed from: its Synodal verse, less a clause given to a neighbour,
// with a clause taken from one after " | ".
std::vector<std::string> AlignedTexts(const GlossState& s);

}  // namespace tavrolex
