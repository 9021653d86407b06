/*
 * Checks and converts values read from the settings file. Font entries use the Writing flag of
 * TIniFile so that one routine both loads and saves them. ForgetMissingLastPosition rewrites the
 * in-memory "Last Position" section against the loaded module before it is read, so that later
 * reads fall back to their defaults. Key-name lists are split into trimmed lines and then turned
 * into history places or remembered texts. Window bounds are clamped onto the desktop.
 */
#include "settings/SettingsValues.h"

#include <algorithm>

#include "data/Books.h"
#include "data/InterlinearModule.h"
#include "navigation/History.h"
#include "search/RememberedTexts.h"
#include "search/SearchTypes.h"
#include "settings/IniFile.h"
#include "text/ParseInteger.h"

namespace tavrolex {

namespace {

constexpr std::string_view kLastPosition = "Last Position";

std::string_view Trim(std::string_view s) {
    while (!s.empty() && static_cast<uint8_t>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<uint8_t>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

// The lines of a KeyNames text, trimmed, empty ones left out.
std::vector<std::string_view> KeyLines(std::string_view KeyNames) {
    std::vector<std::string_view> lines;
    while (!KeyNames.empty()) {
        // CR LF splits into a line and an empty one, and the empty one is dropped.
        const size_t end = KeyNames.find_first_of("\r\n");
        const std::string_view line = Trim(KeyNames.substr(0, end));
        if (!line.empty()) lines.push_back(line);
        if (end == std::string_view::npos) break;
        KeyNames.remove_prefix(end + 1);
    }
    return lines;
}

void Blank(TIniFile& Ini, std::string_view Name) {
    // Only an existing key is blanked, so no key is added; an empty value then reads as the
    // default.
    if (Ini.KeyExists(Name)) Ini.WriteString(Name, "");
}

// A saved term is "!", "$" or "%" and a number; following one whose number does not read would
// report a conversion error at every start.
bool UnreadableTerm(std::string_view Term) {
    // Terms without one of the three prefixes are not checked.
    if (Term.empty() || (Term.front() != '!' && Term.front() != '$' && Term.front() != '%')) return false;
    try {
        // Only whether the number converts matters; the value is not used.
        StrToInt(Term.substr(1));
        return false;
    } catch (const EConvertError&) {
        return true;
    }
}

}  // namespace

void SyncFontEntry(TIniFile& Ini, std::string_view Prefix, TFontEntry& Font) {
    const std::string p(Prefix);
    Font.Name = Ini.SyncString(p + "Name", Font.Name);
    // A size outside 1 to kMaxFontPoints keeps the current one.
    Font.Size = SettingInRange(Ini.SyncInteger(p + "Size", Font.Size), kMinFontPoints, kMaxFontPoints, Font.Size);
    uint8_t style = Font.Style;
    // A one-byte read that fails leaves Style as it was.
    if (Ini.SyncBinary(p + "Style", &style, 1)) Font.Style = style;
    Font.Color = Ini.SyncInteger(p + "Color", Font.Color);
}

void SyncPanelFontEntry(TIniFile& Ini, std::string_view Prefix, TPanelFontEntry& Font) {
    const std::string p(Prefix);
    Font.Name = Ini.SyncString(p + "Name", Font.Name);
    // Zero is allowed here because size 0 means the panel's own default.
    Font.Size = SettingInRange(Ini.SyncInteger(p + "Size", Font.Size), 0, kMaxFontPoints, Font.Size);
    Font.Color = Ini.SyncInteger(p + "Color", Font.Color);
}

// The range is inclusive at both ends: 200 passes with Max 200, and 201 keeps Current.
int SettingInRange(int Value, int Min, int Max, int Current) { return Value >= Min && Value <= Max ? Value : Current; }

TAlignment AlignmentFromSetting(int Value) {
    switch (Value) {
        case 1: return taRightJustify;
        case 2: return taCenter;
        default: return taLeftJustify;
    }
}

// The multiplication is done in long long, so no int width can overflow it.
int DefaultRightMargin(int HeaderWidth) {
    // Width * 3 / 10 with halves going to the even neighbour.
    const long long num = static_cast<long long>(HeaderWidth) * 3;
    long long q = num / 10, r = num % 10;
    // Division in C++ truncates toward zero; this shifts q down so that r lies in 0..9. For -5:
    // -15 gives q -1, r -5, then q -2, r 5, and since -2 is even the result is -2.
    if (r < 0) {
        --q;
        r += 10;
    }
    // 1005 gives 3015, so q 301 and r 5; 301 is odd, so the result is 302. 1015 gives 304 with r 5
    // and stays at 304.
    if (r > 5 || (r == 5 && (q & 1))) ++q;
    return static_cast<int>(q);
}

bool ValidPlace(const TTextModule& Module, const TPlace& Place) {
    // The book must exist both in the module and in the fixed book list.
    if (Place.Book < 1 || Place.Book > std::min<int>(Module.BookCount, kBookCount)) return false;
    return Place.Chapter >= 1 && Place.Chapter <= Module.ChapterCount(Place.Book) && Place.Verse >= 1 &&
           Place.Verse <= 0xFFFF;
}

bool ValidSearchWord(const TTextModule& Module, int Offset) {
    // An offset of 0 or less never names a record.
    const PTextUnit unit = Offset > 0 ? Module.UnitAt(Offset) : nullptr;
    return unit && !IsVerseHeader(unit);
}

void ForgetMissingLastPosition(TIniFile& Ini, const TTextModule& Module) {
    // SelectSection also makes the section current, and the reads and writes below depend on that.
    if (!Ini.SelectSection(kLastPosition)) return;
    const int book = Ini.ReadInteger("Book", 1);
    int chapter = Ini.ReadInteger("Chapter", 1);
    // A chapter the book lacks opens the book's nearest chapter, as a typed one does.
    if (ValidPlace(Module, {book, 1, 1}) && !ValidPlace(Module, {book, chapter, 1})) {
        chapter = std::clamp(chapter, 1, Module.ChapterCount(book));
        Ini.WriteInteger("Chapter", chapter);
    }
    if (!ValidPlace(Module, {book, chapter, 1}))
        for (const char* key : {"Book", "Chapter", "Verse"}) Blank(Ini, key);
    else if (!ValidPlace(Module, {book, chapter, Ini.ReadInteger("Verse", 1)}))
        Blank(Ini, "Verse");  // the chapter is still worth opening
    // A word of 0 means no word and is kept.
    const int method = Ini.ReadInteger("Method", 0);
    const int word = Ini.ReadInteger("Word", 0);
    if (method < 0 || method > kMethodMissingInTranslation) {
        Blank(Ini, "Method");
        Blank(Ini, "Word");
    } else if (word != 0 && !ValidSearchWord(Module, word)) {
        Blank(Ini, "Word");
    }
    if (UnreadableTerm(Ini.ReadString("Term", ""))) Blank(Ini, "Term");
}

// Each valid place is kept in file order; a name that does not convert is skipped, not fatal.
std::vector<int32_t> HistoryPlaces(std::string_view KeyNames, const TTextModule& Module) {
    std::vector<int32_t> places;
    for (std::string_view name : KeyLines(KeyNames)) {
        int32_t place;
        try {
            place = StrToInt(name);
        } catch (const EConvertError&) {
            continue;
        }
        if (ValidPlace(Module, UnpackPlace(place))) places.push_back(place);
    }
    return places;
}

std::vector<std::string> RememberedTextsFromKeys(std::string_view KeyNames) {
    std::vector<std::string> texts;
    for (std::string_view name : KeyLines(KeyNames)) {
        // Names past kRememberedTextsMax are dropped.
        if (texts.size() == kRememberedTextsMax) break;
        texts.emplace_back(name);
    }
    return texts;
}

TWindowBounds FitWindowBounds(TWindowBounds Bounds, const TWindowBounds& Desktop) {
    // max(1, …) keeps the upper bound at least 1 even for an empty desktop.
    Bounds.Width = std::clamp(Bounds.Width, 1, std::max(1, Desktop.Width));
    Bounds.Height = std::clamp(Bounds.Height, 1, std::max(1, Desktop.Height));
    // max keeps lastLeft at or beyond Desktop.Left, so clamp always gets ordered bounds. Desktop
    // 0..1920 and window width 400 at left 1800 give lastLeft 1520, so the window moves to 1520.
    const int lastLeft = std::max(Desktop.Left, Desktop.Left + Desktop.Width - Bounds.Width);
    const int lastTop = std::max(Desktop.Top, Desktop.Top + Desktop.Height - Bounds.Height);
    Bounds.Left = std::clamp(Bounds.Left, Desktop.Left, lastLeft);
    Bounds.Top = std::clamp(Bounds.Top, Desktop.Top, lastTop);
    return Bounds;
}

}  // namespace tavrolex
