#pragma once
#include <cstddef>
#include <vector>

#include "GlossBuilder.h"

namespace tavrolex {

// Where a Greek word should find its Russian word, judged by the neighbours that have theirs:
// rare words (GlossChoosing.cpp) and the words the fallbacks place (GlossFallbacks.cpp) use it.
// `placed[x]` holds the Russian positions word x of the verse took, empty for none.

// How far Russian word p stands from where Greek word w should: from the point between its
// placed neighbours, or from beside one of them, whichever is nearer, since Russian often swaps
// a word with its neighbour (ἐργάται δόλιοι, "лукавые делатели").
double PlaceDistance(const std::vector<GlossWordInput>& words, size_t w, int p,
                     const std::vector<std::vector<int>>& placed, size_t tokens);

// How many placed words Russian word p would stand on the wrong side of: a rare word between
// καὶ πολλὰ and ἐξῆλθεν does not take a word before that "и" (σπαράξας is not "вскрикнув" of
// "И, вскрикнув и сильно сотрясши"). Russian may move a word over the phrase next to it
// (ἐργάται δόλιοι, "лукавые делатели"; γναφεὺς ἐπὶ τῆς γῆς, "на земле белильщик"): crossed words
// that all stand next to it in Greek, with a content word among them, and the Russian word just
// beyond them do not count.
int Crossings(const std::vector<GlossWordInput>& words, size_t w, int p, const std::vector<std::vector<int>>& placed);

}  // namespace tavrolex
