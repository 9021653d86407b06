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

int TLinkParser::Parse(std::string_view Text, int& Chapter, int& Verse) const {
    Chapter = 0;
    Verse = 0;
    while (!Text.empty() && IsSpaceOrControl(Text.front())) Text.remove_prefix(1);
    while (!Text.empty() && IsSpaceOrControl(Text.back())) Text.remove_suffix(1);
    std::string s = LowerCp1251(Text);
    if (s.empty()) return 0;

    // A numbered book ("1 Кор") is matched without the blanks after its digit.
    const bool numbered = s[0] == '1' || s[0] == '2' || s[0] == '3';
    size_t start = 0;
    if (numbered) {
        start = 1;
        size_t blanks = 0;
        while (1 + blanks < s.size() && IsBlank(s[1 + blanks])) ++blanks;
        s.erase(1, blanks);
        if (s.size() == 1) return 0;
    }
    size_t end = start;
    while (end < s.size() && !IsBlank(s[end]) && s[end] != ',' && s[end] != '.' && !IsDigit(s[end])) ++end;
    if (s.size() < (numbered ? 3u : 2u)) return 0;

    std::string key(1, ';');
    key.append(s, 0, end);
    int book = 0;
    for (int i = 1; i <= kBookCount && !book; ++i)
        if (AbbrLists[i].find(key) != std::string::npos) book = i;
    if (!book) return 0;

    std::string_view rest = SkipToDigit(std::string_view(s).substr(end));
    if (rest.empty()) return book;
    const size_t chapterDigits = ReadNumber(rest, Chapter);
    if (Chapter == 0 || chapterDigits == rest.size()) return book;
    // Past the character that ended the chapter (":" or ","), on to the verse.
    rest = SkipToDigit(rest.substr(chapterDigits + 1));
    if (rest.empty()) return book;
    ReadNumber(rest, Verse);
    return book;
}

}  // namespace tavrolex
