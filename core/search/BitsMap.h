#pragma once
#include <cstdint>
#include <memory>

namespace tavrolex {

// A bit set over the entries of one string list: which entries one query word
// matches. Sets form a chain, one per query word.
struct TBitsMap {
    explicit TBitsMap(int32_t BitCount);

    // Indices come from records of the data; one outside the list matches nothing. Inline: the
    // word searches ask once per word of the text.
    bool GetBit(int32_t Index) const {
        if (Index < 0 || Index >= Count) return false;
        return (Bits[Index / 8] >> (Index % 8)) & 1;
    }
    void SetBit(int32_t Index, bool Value);

    std::unique_ptr<uint8_t[]> Bits;  // bit i in byte i / 8, least significant first
    int32_t Count = 0;                // number of bits
    int32_t Size = 0;                 // bytes: Count / 8 + 1
    bool Found = false;               // some record of the current verse matched this set
    std::unique_ptr<TBitsMap> Next;
};

}  // namespace tavrolex
