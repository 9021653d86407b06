#pragma once
#include <cstdint>
#include <vector>

#include "data/InterlinearModule.h"
#include "data/SynodalModule.h"
#include "text/TextSpan.h"
#include "search/SearchEngine.h"
#include "search/SearchTypes.h"

namespace tavrolex {

// What a search found inside one chapter, for lighting it in the view.
struct TChapterLight {
    // Per unit of the chapter, from its first record up to its end marker.
    std::vector<bool> Units;
    // Per verse of the translation (index verse - 1): byte ranges of the verse text.
    std::vector<std::vector<TTextSpan>> Verses;

    bool Empty() const;
    // The ranges of a verse, or none.
    const std::vector<TTextSpan>& VerseSpans(int Verse) const;
};

// The same request as a search (start word, method, text as typed), matched one chapter at a
// time exactly as the search matches the whole text, so that the chapter lights what the result
// list shows: the words of found verses that the word searches highlight, the found words of the
// translation for the Synodal search, and the listed verses as a whole for the two listings.
class TFoundWords {
public:
    // The modules must outlive the object.
    TFoundWords(const TTextModule& Module, const TSimpleTextModule& Synodal, const TLastSearch& Request);

    uint8_t Method() const { return query_.Method; }

    // The chapter as the module's chapter table names it (clamped as the view clamps it).
    TChapterLight Chapter(int Book, int Chapter);

private:
    void LightWords(PTextUnit First, int Count, TChapterLight& Light);
    void LightSynodal(int Book, int Chapter, TChapterLight& Light);
    void LightMissingInGreek(PTextUnit First, int Count, int Book, int Chapter, TChapterLight& Light) const;
    void LightMissingInTranslation(PTextUnit First, int Count, TChapterLight& Light) const;
    void LightWholeVerse(int Book, int Chapter, int Verse, TChapterLight& Light) const;

    const TTextModule& module_;
    const TSimpleTextModule& synodal_;
    TDataStruct query_;
    std::vector<TStrItem> items_;  // the Synodal query words
    bool nothing_ = false;         // a query that finds nothing at all
};

}  // namespace tavrolex
