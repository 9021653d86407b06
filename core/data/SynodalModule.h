#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tavrolex {

// Reader of the Synodal ("GXTM") block in place: verse texts by book, chapter and verse.
class TSimpleTextModule {
public:
    TSimpleTextModule() = default;
    TSimpleTextModule(const TSimpleTextModule&) = delete;
    TSimpleTextModule& operator=(const TSimpleTextModule&) = delete;

    // Checks the block and builds Verses; a malformed block leaves the module unopened and
    // returns false, with Error saying why.
    bool Open(const void* block, uint32_t size);

    // The verse's zero-terminated code page 1251 text inside the block, or null. Numbers count
    // from 1; 0 or anything past the tables gives null.
    const char* GetVerse(uint16_t book, uint16_t chapter, uint16_t verse) const;
    // Verses of the chapter; 0 when the book or chapter does not exist.
    uint16_t VerseCount(uint16_t book, uint16_t chapter) const;

    const uint8_t* Data = nullptr;
    std::vector<const char*> Verses;  // start of each verse string; empty until opened
    const uint8_t* Chapters = nullptr;
    const uint8_t* Books = nullptr;
    int32_t BookCount = 0;
    uint32_t Size = 0;
    std::string Error;

private:
    // The chapter table entry, or null.
    const uint8_t* ChapterEntry(uint16_t book, uint16_t chapter) const;
};

// The class's earlier, misspelt name; kept for one release.
using TSimleTextModule [[deprecated("use TSimpleTextModule")]] = TSimpleTextModule;

}  // namespace tavrolex
