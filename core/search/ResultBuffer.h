#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "search/HitsByBook.h"

namespace tavrolex {

// The growing buffer that collects result markup, plus the page ranges and
// the reference of the last result added.
class TStringCopier {
public:
    explicit TStringCopier(size_t BlockSize);

    // Grows by whole blocks until S fits, then appends it.
    void Add(std::string_view S);
    std::string GetText() const { return std::string(Buffer.get(), Length); }

    std::unique_ptr<char[]> Buffer;
    size_t BlockSize;
    size_t Length = 0;
    size_t Capacity;
    std::string Ranges;
    int LastBook = 0;
    int LastChapter = 0;
    int LastVerse = 0;
    THitsByBook Hits;
};

// The growth step of the search buffer.
constexpr size_t kCopierBlockSize = 0x40000;

}  // namespace tavrolex
