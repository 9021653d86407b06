#pragma once
#include <cstddef>

#include "GlossState.h"

namespace tavrolex {

// Which Greek word may take which Russian word of its verse: the aligner trains on these pairs
// only, and every later stage asks the same question (GlossLinking.cpp gives the rules).

// How well a capitalised Greek word matches Russian word p as a name, by its lemma or its form
// (the lemma Ῥαιφάν is printed Ῥομφά, the Synodal has Ремфан); 0 for no match.
int NameScore(const GlossWordInput& word, const VerseTokens& t, size_t p);

// Whether Greek word w of verse v may take Russian word p. `anyClass` leaves out the word class:
// the very last try before the English gloss, where a predicate adjective said by a verb
// (περίλυπος, "скорбит") is still better than English.
bool MayTake(const GlossState& s, size_t v, size_t w, size_t p, bool anyClass = false);

// As MayTake, for a word a fallback gives rather than the alignment: a capitalised word that is
// no pronoun of reverence (a name, a title) only the alignment gives to a common word.
bool FitsWord(const GlossState& s, size_t v, size_t w, size_t p, bool anyClass = false);

// Whether the Russian dictionary's parses of word p contradict Greek word w's form: a finite verb
// said by a verb of another number (or, in the present and future, another person), a declined
// word by a word of another number. A link against the tags needs much stronger evidence.
bool TagsContradict(const GlossState& s, size_t v, size_t w, size_t p);

// Marks the verse's names and rare words and which of its pairs may link, for the aligner.
void BarPairs(GlossState& s, size_t v);

}  // namespace tavrolex
