#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "data/TextUnit.h"
#include "search/BitsMap.h"
#include "search/HitsByBook.h"

namespace tavrolex {

// Method codes, as stored in the settings.
constexpr uint8_t kMethodAllForms = 0;             // same lemma as the start word
constexpr uint8_t kMethodExactForm = 1;            // same lemma and morphology code
constexpr uint8_t kMethodStrong = 2;               // same Strong's number
constexpr uint8_t kMethodGloss = 3;                // typed text in the glosses
constexpr uint8_t kMethodGreekText = 4;            // typed text in the Greek forms
constexpr uint8_t kMethodSynodalText = 5;          // typed text in the translation
constexpr uint8_t kMethodMissingInGreek = 6;       // verses without Greek words
constexpr uint8_t kMethodMissingInTranslation = 7; // Greek verses beyond the translation

// Results are shown in pages of this many.
constexpr int kResultsPerPage = 50;

// The query of one search.
struct TDataStruct {
    PTextUnit Word = nullptr;         // the start word of methods 0 to 2
    std::string Text;                 // the typed text after NormalizeQuery
    bool Greek = false;               // result words as Greek forms, else glosses
    uint8_t Method = 0;
    std::unique_ptr<TBitsMap> Maps;   // one set per query word, last word first (methods 3, 4)
};

// What a search hands to the result pages.
struct TSearchResult {
    int32_t Count = 0;
    std::string Ranges;     // "first - last" reference per page, CR LF between pages
    std::string Word;       // the start word's bare Greek form, or empty
    std::string FullStats;  // all statistics lines when there are four or more words
    std::string Text;       // header and result lines; page i is line i
    bool Greek = false;
    size_t HeaderSize = 0;  // bytes of Text before the first result line
    THitsByBook Hits;       // the results per book
};

// The last search of a text module, as the settings keep it.
struct TLastSearch {
    int32_t WordOffset = 0;  // block offset of the start word, 0 for none
    uint8_t Method = 0;
    std::string Text;        // as typed, before normalisation
};

}  // namespace tavrolex
