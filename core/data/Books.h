#pragma once
#include <string>
#include <string_view>

namespace tavrolex {

constexpr int kBookCount = 27;

// Indexed 1..27 (entry 0 is empty); code page 1251 text.
extern const char* const BookNames[kBookCount + 1];
extern const char* const BookAbbrevs[kBookCount + 1];
// USFM codes in the same order, for source tables and importers.
extern const char* const BookCodes[kBookCount + 1];

// "%s %d:%d" with the book's abbreviation; book must be 1..27.
std::string FormatReference(int book, int chapter, int verse);

// The New Testament's books of one chapter: 2 John, 3 John, Jude and Philemon.
bool SingleChapterBook(int book);

// 1..27 for a USFM code, 0 when unknown.
int BookFromCode(std::string_view code);

}  // namespace tavrolex
