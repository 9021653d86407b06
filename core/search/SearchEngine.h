#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/InterlinearModule.h"
#include "data/SynodalModule.h"
#include "text/TextSpan.h"
#include "search/ResultBuffer.h"
#include "search/SearchStats.h"
#include "search/SearchTypes.h"

namespace tavrolex {

// Runs one search over the interlinear module (or, for method 5, the Synodal
// module) and fills Result with the pages, ranges and statistics. LastSearch
// receives the start word's offset, the method and the text as typed.
// Methods 0 to 2 need a start word; without one they find nothing.
void Search(const TTextModule& Module, const TSimpleTextModule& Synodal, TLastSearch& LastSearch,
            PTextUnit Word, const std::string& Text, bool Greek, uint8_t Method, TSearchResult& Result);

// Appends result N (numbered from 1) to Copier: the verse link, Line and "<br>";
// closes a page after every 50th result and keeps the page ranges.
void AddResult(TStringCopier& Copier, int Book, int Chapter, int Verse, int& N, std::string_view Line);

// One query word of the Synodal search.
struct TStrItem {
    std::string Word;
    bool Found = false;
};

// The words of a normalised Synodal query, last word first; blanks in a row
// give empty words, which are never found.
std::vector<TStrItem> MakeQueryItems(std::string Text);

// Whether every item occurs inside some word of Verse (capitals of the verse
// matching small letters of the item). With Stats, the matched words are
// counted and Line gets the verse with them highlighted; Spans gets the byte
// ranges of the matched words (without their trailing delimiters).
bool MatchVerse(std::string_view Verse, std::vector<TStrItem>& Items, TSearchStats* Stats, std::string* Line,
                std::vector<TTextSpan>* Spans = nullptr);

// The Synodal search over the normalised text; returns the result counter
// (results + 1).
int Search(const TSimpleTextModule& Module, std::string_view Text, TSearchStats& Stats, TStringCopier& Copier);

}  // namespace tavrolex
