#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "search/HitsByBook.h"

namespace tavrolex {

// Memory for result text: one block, grown by moving its bytes to a larger one. Where the system
// offers it (Linux), a block of whole kLargeStep units is mapped on its own and advised for huge
// pages, so that a fresh process faults a heavy result in a few times rather than once per page.
class TResultMemory {
public:
    TResultMemory() = default;
    TResultMemory(TResultMemory&& Other) noexcept;
    TResultMemory& operator=(TResultMemory&& Other) noexcept;
    ~TResultMemory();

    char* Data() const { return data_; }
    size_t Capacity() const { return capacity_; }
    // Makes room for Size bytes (at least; a larger block is kept), keeping the first Used ones.
    void Grow(size_t Size, size_t Used);

private:
    void Free();
    char* data_ = nullptr;
    size_t capacity_ = 0;
    bool mapped_ = false;  // mapped on its own rather than taken from the heap
};

// The unit of the large blocks: the size of a huge page on the usual processors.
constexpr size_t kLargeStep = size_t{2} << 20;

// The growing buffer that collects result markup, plus the page ranges and
// the reference of the last result added.
class TStringCopier {
public:
    // Starts with Memory (it may be empty, or left by an earlier search) and no text.
    explicit TStringCopier(size_t BlockSize, TResultMemory Memory = {});

    // Grows to twice its size (or more, in whole blocks, when S needs more) so that a result of
    // any size is copied only a few times; then appends S.
    void Add(std::string_view S);
    std::string GetText() const { return std::string(Text()); }
    std::string_view Text() const { return {Memory.Data(), Length}; }

    TResultMemory Memory;
    size_t BlockSize;
    size_t Length = 0;
    size_t Capacity = 0;
    std::string Ranges;
    int LastBook = 0;
    int LastChapter = 0;
    int LastVerse = 0;
    THitsByBook Hits;
};

// The search buffer grows in large steps. Its memory is kept from one search to the next (one
// block per thread): a search takes it, and gives it back when it ends, so that only a process's
// first heavy search brings new memory in.
constexpr size_t kCopierBlockSize = kLargeStep;
TResultMemory TakeKeptResultMemory();
void KeepResultMemory(TResultMemory Memory);

}  // namespace tavrolex
