/*
 * Builds the bit set, taking a negative count as zero, and sets or clears single bits, ignoring
 * any index outside 0..Count-1.
 */
#include "search/BitsMap.h"

namespace tavrolex {

TBitsMap::TBitsMap(int32_t BitCount)
    : Count(BitCount < 0 ? 0 : BitCount), Size(Count / 8 + 1) {
    Bits = std::make_unique<uint8_t[]>(Size);  // zero-filled
}

void TBitsMap::SetBit(int32_t Index, bool Value) {
    if (Index < 0 || Index >= Count) return;
    const auto mask = static_cast<uint8_t>(1u << (Index % 8));
    if (Value)
        Bits[Index / 8] |= mask;
    else
        Bits[Index / 8] &= static_cast<uint8_t>(~mask);
}

}  // namespace tavrolex
