#include "search/ResultBuffer.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace tavrolex {

namespace {
char* Allocate(char* Old, size_t Size) {
    auto* p = static_cast<char*>(std::realloc(Old, Size));
    if (!p) throw std::bad_alloc();
    return p;
}
}  // namespace

TStringCopier::TStringCopier(size_t Block)
    : Buffer(Allocate(nullptr, Block ? Block : 1)), BlockSize(Block ? Block : 1), Capacity(BlockSize) {}

void TStringCopier::Add(std::string_view S) {
    if (S.size() > Capacity - Length) {
        const size_t needed = Length + S.size();
        const size_t blocks = (needed + BlockSize - 1) / BlockSize;
        const size_t grown = std::max(2 * Capacity, blocks * BlockSize);
        // realloc frees the old block only when it succeeds; until then it stays owned here.
        char* bigger = Allocate(Buffer.get(), grown);
        (void)Buffer.release();
        Buffer.reset(bigger);
        Capacity = grown;
    }
    std::memcpy(Buffer.get() + Length, S.data(), S.size());
    Length += S.size();
}

}  // namespace tavrolex
