#pragma once
#include "data/InterlinearModule.h"

namespace tavrolex {

// The two sample words of the fonts dialog's previews, looked up in whatever module is loaded so
// that no fixed offset has to exist in it.

// The word panel's sample: the first word of John 1:1; when that verse has no words, the first
// word of John 1, else the first word of the text. Null only when the module holds no word.
PTextUnit WordPreviewUnit(const TTextModule& Module);

// The search preview's sample: the first occurrence of the lemma found in the most verses, among
// lemmas found in at most MaxVerses verses (so the preview stays short on a large module); ties go
// to the lemma that occurs first. Null when no lemma qualifies.
PTextUnit SearchPreviewUnit(const TTextModule& Module, int MaxVerses);

}  // namespace tavrolex
