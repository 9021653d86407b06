/*
 * Classifies Greek code points and splits them into a base letter plus accent bits. Combining
 * marks come from a switch and spacing accents from a small table. Precomposed letters decompose
 * and compose through a decomposition table that is sorted by code point. NFC replacements are
 * looked up by binary search.
 */
#include "text/GreekUnicode.h"

#include <algorithm>

namespace tavrolex {
namespace {

struct SpacingMark {
    char32_t cp;
    GreekMarks marks;
};
// The Greek spacing accents; their Unicode decompositions are compatibility ones (or lead to Latin-1
// signs), so they are listed here rather than generated.
constexpr SpacingMark kSpacingMarks[] = {
    {0x037A, kIotaSubscript},        {0x0384, kAcute},
    {0x0385, kDiaeresis | kAcute},   {0x1FBD, kPsili},
    {0x1FBF, kPsili},                {0x1FC0, kCircumflex},
    {0x1FC1, kDiaeresis | kCircumflex}, {0x1FCD, kPsili | kGrave},
    {0x1FCE, kPsili | kAcute},       {0x1FCF, kPsili | kCircumflex},
    {0x1FDD, kDasia | kGrave},       {0x1FDE, kDasia | kAcute},
    {0x1FDF, kDasia | kCircumflex},  {0x1FED, kDiaeresis | kGrave},
    {0x1FEE, kDiaeresis | kAcute},   {0x1FEF, kGrave},
    {0x1FFD, kAcute},                {0x1FFE, kDasia},
};

}  // namespace

GreekMarks CombiningGreekMarks(char32_t cp) {
    switch (cp) {
        // Each second code point here is the canonical equivalent of the first, so both give the
        // same bits.
        case 0x0300: case 0x0340: return kGrave;
        case 0x0301: case 0x0341: return kAcute;
        case 0x0313: case 0x0343: return kPsili;
        case 0x0314: return kDasia;
        case 0x0342: return kCircumflex;
        case 0x0345: return kIotaSubscript;
        case 0x0308: return kDiaeresis;
        // The combined dialytika-tonos mark sets both bits.
        case 0x0344: return kDiaeresis | kAcute;
        default: return 0;
    }
}

bool IsCombiningMark(char32_t cp) {
    // The Unicode combining-mark blocks, whether Greek or not.
    return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1DC0 && cp <= 0x1DFF) ||
           (cp >= 0x20D0 && cp <= 0x20FF) || (cp >= 0xFE20 && cp <= 0xFE2F);
}

GreekMarks SpacingGreekMarks(char32_t cp) {
    // A linear scan; any code point missing from the table gives 0.
    for (const SpacingMark& m : kSpacingMarks)
        if (m.cp == cp) return m.marks;
    return 0;
}

char32_t GreekNfc(char32_t cp) {
    const GreekNfcReplacement* end = kGreekNfcReplacements + kGreekNfcReplacementCount;
    // lower_bound needs the table sorted by cp ascending; a code point that is not found comes
    // back unchanged.
    const GreekNfcReplacement* it = std::lower_bound(
        kGreekNfcReplacements, end, cp, [](const GreekNfcReplacement& r, char32_t c) { return r.cp < c; });
    return it != end && it->cp == cp ? it->nfc : cp;
}

void DecomposeGreek(char32_t cp, char32_t* base, GreekMarks* marks) {
    const GreekDecomposition* end = kGreekDecompositions + kGreekDecompositionCount;
    const GreekDecomposition* it = std::lower_bound(
        kGreekDecompositions, end, cp,
        [](const GreekDecomposition& d, char32_t c) { return d.cp < c; });
    // A code point that is not found is its own base and carries no marks.
    if (it != end && it->cp == cp) {
        *base = it->base;
        *marks = it->marks;
    } else {
        *base = cp;
        *marks = 0;
    }
}

char32_t ComposeGreek(char32_t base, GreekMarks marks) {
    // Only entries flagged composes can be produced, which picks one code point when several
    // decompose alike; 0 means no composed form exists.
    for (size_t i = 0; i < kGreekDecompositionCount; ++i) {
        const GreekDecomposition& d = kGreekDecompositions[i];
        if (d.composes && d.base == base && d.marks == marks) return d.cp;
    }
    return 0;
}

bool InGreekBlocks(char32_t cp) {
    return (cp >= 0x0370 && cp <= 0x03FF) || (cp >= 0x1F00 && cp <= 0x1FFF);
}

bool IsGreekLetter(char32_t cp) {
    // Spacing accents lie inside the Greek blocks but are not letters.
    if (!InGreekBlocks(cp) || SpacingGreekMarks(cp) != 0) return false;
    switch (cp) {
        // The Greek numeral signs, question mark and ano teleia.
        case 0x0374: case 0x0375: case 0x037E: case 0x0387: return false;
        default: return true;
    }
}

bool IsOtherLetter(char32_t cp) {
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z')) return true;
    // Latin-1 Supplement through Latin Extended-B, without the multiplication and division signs.
    if (cp >= 0x00C0 && cp <= 0x024F) return cp != 0x00D7 && cp != 0x00F7;
    // Cyrillic with its supplement, and Latin Extended Additional.
    return (cp >= 0x0400 && cp <= 0x052F) || (cp >= 0x1E00 && cp <= 0x1EFF);
}

}  // namespace tavrolex
