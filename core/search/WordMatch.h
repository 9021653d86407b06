#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "data/InterlinearModule.h"
#include "search/SearchTypes.h"

namespace tavrolex {

// The record-level matching of the word searches (methods 0 to 4), shared by the search and by
// the lighting of found words in the open chapter.

// The bit sets of a gloss or Greek text query (methods 3 and 4), one per query word, the last word
// at the head of the chain; null for the other methods or a query without words.
std::unique_ptr<TBitsMap> BuildMaps(const TTextModule& Module, uint8_t Method, std::string_view NormalizedText);

// Whether the word record matches the query. For methods 3 and 4 the first set of the chain that
// holds the record is marked Found, so one record never stands for two query words.
bool IsMatch(TDataStruct& Query, PTextUnit Record);

// Whether every set of the chain was marked since the last ClearFound (true without sets).
bool AllMapsFound(const TDataStruct& Query);
void ClearFound(TDataStruct& Query);

// A typed-text query (methods 3, 4, 5) without a letter to look for finds nothing at all.
bool HasNoLetters(uint8_t Method, std::string_view NormalizedText);

}  // namespace tavrolex
