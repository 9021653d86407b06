#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "markup/Color.h"

namespace tavrolex {

// One font as markup sees it. The records of a parse form a list that starts
// at the view's default record; the view owns the list (ReleaseFonts).
struct TFontRec {
    std::string Name;
    int Size = 0;  // points
    TColor Color = 0;
    TFontRec* Next = nullptr;
};

// Frees every record after Font and leaves Font at the end of an empty list.
void ReleaseFonts(TFontRec& Font);

enum TTextFlag : uint8_t { tfBold = 0, tfItalic = 1, tfUnderline = 2, tfLink = 3 };

// A set of TTextFlag in one byte: bit n is flag n.
struct TTextFlags {
    uint8_t Bits = 0;

    bool Has(TTextFlag Flag) const { return (Bits >> Flag) & 1; }
    void Include(TTextFlag Flag) { Bits = static_cast<uint8_t>(Bits | (1u << Flag)); }
    void Exclude(TTextFlag Flag) { Bits = static_cast<uint8_t>(Bits & ~(1u << Flag)); }
    bool operator==(const TTextFlags&) const = default;
};

struct TTextStyle {
    TFontRec* Font = nullptr;  // never null in a parsed text
    TTextFlags Flags;
    std::string Link;          // the href of the enclosing link, empty outside links
    int16_t LeftIndent = 0;
    int16_t FirstIndent = 0;
    int16_t WrapIndent = 0;
};

// A run: its style applies from Pos (1-based) up to the next run's Pos - 1.
struct TStyle {
    int Pos = 1;
    TTextStyle Style;
};

using TStyles = std::vector<TStyle>;

}  // namespace tavrolex
