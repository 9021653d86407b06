#include "references/LinkParser.h"

#include <climits>
#include <utility>

#include "settings/IniFile.h"
#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsSpaceOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Digits at the start of s; returns the count read. Huge numbers saturate, the caller clamps.
size_t ReadNumber(std::string_view s, int& number) {
    long long value = 0;
    size_t i = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
        value = value * 10 + (s[i] - '0');
        if (value > INT_MAX) value = INT_MAX;
    }
    number = static_cast<int>(value);
    return i;
}

// A Books.ini a user writes today is most likely UTF-8, the program's own is code page 1251. Russian
// in code page 1251 is almost never valid UTF-8, so a value that is, beyond plain ASCII, is UTF-8.
bool IsUtf8BeyondAscii(std::string_view s) {
    bool beyond = false;
    for (size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        if (NextUtf8(s, i) == 0xFFFD) return false;
        beyond = true;
    }
    return beyond;
}

std::string_view SkipToDigit(std::string_view s) {
    while (!s.empty() && !IsDigit(s.front())) s.remove_prefix(1);
    return s;
}

// A book's full name as the program shows it ("От Матфея"), in the form Parse compares: lower
// case, no blanks after the leading digit of a numbered book.
std::string FullNameKey(int book) {
    std::string name = LowerCp1251(BookNames[book]);
    if (!name.empty() && IsDigit(name[0]))
        while (name.size() > 1 && IsBlank(name[1])) name.erase(1, 1);
    return name;
}

// The book whose full name s begins with, followed by the end, a blank, ",", "." or a digit; the
// longest such name wins. 0 when none; end is set past the name.
int FullNameAt(std::string_view s, size_t& end) {
    int found = 0;
    for (int book = 1; book <= kBookCount; ++book) {
        const std::string name = FullNameKey(book);
        if (name.empty() || s.substr(0, name.size()) != name || (found && name.size() <= end)) continue;
        const char next = name.size() < s.size() ? s[name.size()] : ' ';
        if (!IsBlank(next) && next != ',' && next != '.' && !IsDigit(next)) continue;
        found = book;
        end = name.size();
    }
    return found;
}

}  // namespace

void TLinkParser::LoadFromFile(const std::string& FileName) { LoadFromFiles({FileName}); }

void TLinkParser::LoadFromFiles(const std::vector<std::string>& FileNames) {
    Loaded = false;
    for (std::string& list : AbbrLists) list.clear();
    for (const std::string& name : FileNames) {
        TIniFile ini;
        if (ini.LoadFromFile(name) != TFileStatus::Read) continue;
        ini.SelectSection("Abbreviations");
        for (int book = 1; book <= kBookCount; ++book) {
            const std::string key = std::to_string(book);
            // The first file gives every book its list; later ones only the books they name.
            if (Loaded && !ini.KeyExists(key)) continue;
            std::string value = ini.ReadString(key, "");
            if (IsUtf8BeyondAscii(value)) value = Utf8ToCp1251(value);
            std::string list(1, ';');
            list += LowerCp1251(value);
            AbbrLists[book] = std::move(list);
        }
        Loaded = true;
    }
}

TPlace TLinkParser::Parse(std::string_view Text) const {
    while (!Text.empty() && IsSpaceOrControl(Text.front())) Text.remove_prefix(1);
    while (!Text.empty() && IsSpaceOrControl(Text.back())) Text.remove_suffix(1);
    std::string s = LowerCp1251(Text);
    if (s.empty()) return {};

    // A numbered book ("1 Кор") is matched without the blanks after its digit.
    const bool numbered = s[0] == '1' || s[0] == '2' || s[0] == '3';
    size_t start = 0;
    if (numbered) {
        start = 1;
        size_t blanks = 0;
        while (1 + blanks < s.size() && IsBlank(s[1 + blanks])) ++blanks;
        s.erase(1, blanks);
        if (s.size() == 1) return {};
    }
    size_t end = start;
    while (end < s.size() && !IsBlank(s[end]) && s[end] != ',' && s[end] != '.' && !IsDigit(s[end])) ++end;
    if (s.size() < (numbered ? 3u : 2u)) return {};

    // The full name the open-passage dialog shows means its book, even where its first word is
    // the beginning of another book's abbreviation ("От Матфея", not "откр").
    int book = Loaded ? FullNameAt(s, end) : 0;
    if (!book) {
        std::string key(1, ';');
        key.append(s, 0, end);
        for (int i = 1; i <= kBookCount && !book; ++i)
            if (AbbrLists[i].find(key) != std::string::npos) book = i;
    }
    if (!book) return {};

    TPlace place{book, 0, 0};
    std::string_view rest = SkipToDigit(std::string_view(s).substr(end));
    if (rest.empty()) return place;
    const size_t chapterDigits = ReadNumber(rest, place.Chapter);
    bool verseGiven = false;
    if (place.Chapter != 0 && chapterDigits != rest.size()) {
        // Past the character that ended the chapter (":" or ","), on to the verse.
        rest = SkipToDigit(rest.substr(chapterDigits + 1));
        if (!rest.empty()) {
            ReadNumber(rest, place.Verse);
            verseGiven = true;
        }
    }
    // "Иуд 3" cites verse 3: a book of one chapter is quoted by verse alone.
    if (!verseGiven && place.Chapter > 0 && SingleChapterBook(book)) {
        place.Verse = place.Chapter;
        place.Chapter = 1;
    }
    return place;
}

}  // namespace tavrolex
