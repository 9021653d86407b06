#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/Books.h"
#include "data/Place.h"

namespace tavrolex {

// Turns a typed reference ("Мф. 5:3", "1 Кор 13:4") into book, chapter and verse, using the
// abbreviation lists of "Books.ini". Text is code page 1251.
class TLinkParser {
public:
    // Entry i (1..27): ";" + the lower-cased list of book i, so every abbreviation follows a ";".
    std::array<std::string, kBookCount + 1> AbbrLists;
    bool Loaded = false;

    // Without the file every list stays empty and Loaded false.
    void LoadFromFile(const std::string& FileName);
    // The files in turn (the program's, then the user's): a book a later file lists takes that
    // file's list. Loaded when any of them was read. A list may be written in UTF-8 as well.
    void LoadFromFiles(const std::vector<std::string>& FileNames);
    // The place typed: book 1..27, or all 0 when no book is recognised; chapter and verse 0 when
    // absent. A typed book is a book's full name (BookNames) or any leading part of a listed
    // abbreviation; lower books win. In a book of one chapter a single number is the verse.
    TPlace Parse(std::string_view Text) const;
};

}  // namespace tavrolex
