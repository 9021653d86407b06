#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/Place.h"
#include "markup/Color.h"
#include "text/TextAlignment.h"

namespace tavrolex {

class TIniFile;
class TTextModule;

// Font style bits as the settings file keeps them (one byte, two hexadecimal digits).
constexpr uint8_t kStyleBold = 1;
constexpr uint8_t kStyleItalic = 2;
constexpr uint8_t kStyleUnderline = 4;
constexpr uint8_t kStyleStrikeOut = 8;

// Point sizes a font may be given from the file; anything else keeps the current size, since an
// absurd size would make every measuring and drawing of the views crawl or fail.
constexpr int kMinFontPoints = 1;
constexpr int kMaxFontPoints = 200;
// The Greek size and the line interval within the ranges the fonts dialog offers.
constexpr int kMinGreekPoints = 5;
constexpr int kMaxGreekPoints = 200;
constexpr int kMinInterval = 20;
constexpr int kMaxInterval = 500;

// A font of the interlinear view: keys Prefix + "Name", "Size", "Style", "Color".
struct TFontEntry {
    std::string Name;  // code page 1251
    int Size = 0;      // points
    uint8_t Style = 0;
    TColor Color = 0;
};

// A markup panel's default font: keys Prefix + "Name", "Size", "Color". Size 0 is the panel's
// own default size.
struct TPanelFontEntry {
    std::string Name;
    int Size = 0;
    TColor Color = 0;
};

// Reads (Ini.Writing false) or writes the entry's keys in the current section, in the order
// Name, Size, Style, Color. On reading, a missing or empty key, a missing or undecodable style and
// a size outside the usable range leave that part of Font as it was.
void SyncFontEntry(TIniFile& Ini, std::string_view Prefix, TFontEntry& Font);
void SyncPanelFontEntry(TIniFile& Ini, std::string_view Prefix, TPanelFontEntry& Font);

// A value read from the file when it lies in [Min, Max], else Current.
int SettingInRange(int Value, int Min, int Max, int Current);

// The stored alignment: 0 left, 1 right, 2 centre; any other number is left.
TAlignment AlignmentFromSetting(int Value);

// Width of the Synodal column when the file has none: 30 % of the header, halves to even.
int DefaultRightMargin(int HeaderWidth);

// The module has the book and chapter, and the verse is a verse number.
bool ValidPlace(const TTextModule& Module, const TPlace& Place);
// The offset names a word record of the module (what a saved search starts from).
bool ValidSearchWord(const TTextModule& Module, int Offset);

// Blanks, in the "Last Position" section of the in-memory file, what the module cannot show, so
// that reading it gives the defaults: a book the module lacks (all three keys of the place), a
// verse that is no verse number (that key alone), a word
// offset that names no word record, a method outside the search methods (together with the word),
// a term whose number does not read. A chapter the book lacks becomes the nearest one it has. A
// file without that section is left alone.
void ForgetMissingLastPosition(TIniFile& Ini, const TTextModule& Module);

// The places of a history section from its KeyNames: each name trimmed and read as a decimal
// integer, in file order; names that are not numbers and places the module lacks are skipped.
std::vector<int32_t> HistoryPlaces(std::string_view KeyNames, const TTextModule& Module);

// The remembered search texts of a section from its KeyNames: trimmed, empty ones dropped, at
// most the number a search box keeps.
std::vector<std::string> RememberedTextsFromKeys(std::string_view KeyNames);

// Window bounds fitted into the desktop: too large a size shrinks to it, and a window that would
// lie beyond its edges is moved back onto it. Sizes below 1 become 1.
struct TWindowBounds {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TWindowBounds&) const = default;
};
TWindowBounds FitWindowBounds(TWindowBounds Bounds, const TWindowBounds& Desktop);

}  // namespace tavrolex
