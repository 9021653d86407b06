#pragma once
#include <cstdint>

namespace tavrolex {

// One 10-byte record of the unit area, read in place from the mapped block.
// Packed so that records at any offset can be read without misaligned access.
#pragma pack(push, 1)
struct TTextUnit {
    uint16_t GreekWord;  // form index; 0 only in a chapter end marker
    uint16_t Gloss;
    int16_t Strong;      // -1 marks a verse header
    uint16_t Mnem;       // morphology index, or verse number in a header
    uint16_t Lemma;      // lemma index, or book (low byte) and chapter (high byte) in a header
};
#pragma pack(pop)
static_assert(sizeof(TTextUnit) == 10, "records are 10 bytes");

using PTextUnit = const TTextUnit*;

constexpr int kUnitSize = 10;
constexpr int kChapterEndSize = 4;

inline bool IsVerseHeader(PTextUnit u) { return u->Strong == -1; }
inline int HeaderBook(PTextUnit u) { return u->Lemma & 0xFF; }
inline int HeaderChapter(PTextUnit u) { return u->Lemma >> 8; }

}  // namespace tavrolex
