#pragma once
#include <cstddef>
#include <cstdlib>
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

    // Grows to twice its size (or more, in whole blocks, when S needs more) so that a result of
    // any size is copied only a few times; then appends S.
    void Add(std::string_view S);
    std::string GetText() const { return std::string(Text()); }
    std::string_view Text() const { return {Buffer.get(), Length}; }

    struct TFree {
        void operator()(char* p) const { std::free(p); }
    };
    // Held by malloc so that growing can realloc: a large block is moved by remapping its pages
    // rather than copied.
    std::unique_ptr<char, TFree> Buffer;
    size_t BlockSize;
    size_t Length = 0;
    size_t Capacity;
    std::string Ranges;
    int LastBook = 0;
    int LastChapter = 0;
    int LastVerse = 0;
    THitsByBook Hits;
};

// The first size of the search buffer and the unit it grows in.
constexpr size_t kCopierBlockSize = 0x40000;

}  // namespace tavrolex
