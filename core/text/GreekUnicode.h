#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>

// The bits of Unicode the Nelko encoding needs to compose and decompose polytonic Greek.
namespace tavrolex {

// A set of Greek diacritics. Kept as bits because their order carries no meaning for the encoding.
using GreekMarks = uint8_t;
constexpr GreekMarks kAcute = 1;
constexpr GreekMarks kGrave = 2;
constexpr GreekMarks kCircumflex = 4;
constexpr GreekMarks kPsili = 8;
constexpr GreekMarks kDasia = 16;
constexpr GreekMarks kIotaSubscript = 32;
constexpr GreekMarks kDiaeresis = 64;

struct GreekDecomposition {
    char32_t cp;
    char32_t base;
    GreekMarks marks;
    bool composes;  // cp is what NFC makes of base + marks
};
extern const GreekDecomposition kGreekDecompositions[];
extern const size_t kGreekDecompositionCount;

// A character of the Greek blocks and the one NFC puts in its place.
struct GreekNfcReplacement {
    char32_t cp;
    char32_t nfc;
};
extern const GreekNfcReplacement kGreekNfcReplacements[];
extern const size_t kGreekNfcReplacementCount;

// The diacritics of a combining mark (U+0300 and the like, including its canonical equivalents
// U+0340, U+0341, U+0343, U+0344), or 0 when it is none of the Greek ones.
GreekMarks CombiningGreekMarks(char32_t cp);
bool IsCombiningMark(char32_t cp);

// The diacritics a Greek spacing mark stands for (U+1FBF psili, U+1FCE psili and oxia, ...), or 0.
GreekMarks SpacingGreekMarks(char32_t cp);

// The NFC form of one character of the Greek blocks (oxia forms become tonos forms, U+1FFD oxia
// becomes U+00B4); any other character is returned as it is.
char32_t GreekNfc(char32_t cp);

// Canonical decomposition into a base and diacritics; a character without one is its own base.
void DecomposeGreek(char32_t cp, char32_t* base, GreekMarks* marks);
// The precomposed character for base + marks, or 0 when Unicode has none.
char32_t ComposeGreek(char32_t base, GreekMarks marks);

// Letters of the Greek blocks, and letters of other scripts (Latin, Cyrillic).
bool IsGreekLetter(char32_t cp);
bool IsOtherLetter(char32_t cp);
bool InGreekBlocks(char32_t cp);

}  // namespace tavrolex
