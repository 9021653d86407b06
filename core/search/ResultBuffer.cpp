#include "search/ResultBuffer.h"

#include <cstring>

namespace tavrolex {

TStringCopier::TStringCopier(size_t Block)
    : Buffer(new char[Block ? Block : 1]), BlockSize(Block ? Block : 1), Capacity(BlockSize) {}

void TStringCopier::Add(std::string_view S) {
    if (S.size() > Capacity - Length) {
        const size_t needed = Length + S.size();
        size_t grown = Capacity;
        while (grown < needed) grown += BlockSize;
        std::unique_ptr<char[]> bigger(new char[grown]);
        std::memcpy(bigger.get(), Buffer.get(), Length);
        Buffer = std::move(bigger);
        Capacity = grown;
    }
    std::memcpy(Buffer.get() + Length, S.data(), S.size());
    Length += S.size();
}

}  // namespace tavrolex
