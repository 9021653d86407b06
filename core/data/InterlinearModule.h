#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/Place.h"
#include "data/StringList.h"
#include "data/TextUnit.h"

namespace tavrolex {

// Reader of the interlinear ("GTX2") block in place. Open checks the whole block first, so every
// record reachable through the module has its indices inside the four lists.
class TTextModule {
public:
    TTextModule() = default;
    TTextModule(const TTextModule&) = delete;
    TTextModule& operator=(const TTextModule&) = delete;

    // Binds the module to a block of the given size. A block that is not a well-formed GTX2 block
    // leaves the module unopened (Data null, BookCount 0) and returns false; Error says why.
    bool Open(const void* block, uint32_t size);

    // The place with its chapter held to 1..ChapterCount(Book); as given when the book does not exist.
    TPlace ClampChapter(TPlace Place) const;
    // First record of the place's chapter, the chapter held to the book's as ClampChapter does; null
    // when the book does not exist. The verse plays no part.
    PTextUnit GetChapter(const TPlace& Place) const;
    int ChapterCount(int book) const;
    // The record at that offset from the block start; null unless a verse header or word record
    // starts there (offsets come back from links and the settings file).
    PTextUnit UnitAt(int offset) const;
    // Offset of a record from the block start; 0 for null.
    int UnitOffset(PTextUnit ref) const;
    // The Greek form (or a header's verse label) when greek is true, else the gloss; "" for null.
    std::string GetWordText(PTextUnit ref, bool greek) const;

    const uint8_t* BookIndex = nullptr;  // little-endian 32-bit chapter-table offsets, book 1 first
    const uint8_t* Data = nullptr;
    const uint8_t* Units = nullptr;      // start of the unit area
    int32_t BookCount = 0;
    TStrList Lemmas;
    TStrList Mnemonics;
    TStrList GreekWords;
    TStrList Glosses;
    uint32_t Size = 0;       // of the whole block
    uint32_t UnitsSize = 0;  // of the unit area: records and chapter end markers
    std::string Error;

private:
    void Close();
    std::vector<uint32_t> FChapterStarts;  // block offsets of every chapter's first record, ascending
};

// The form without ",-.:;?[]" anywhere, then without leading and trailing blanks and control bytes.
std::string StripPunctuation(std::string_view text);

}  // namespace tavrolex
