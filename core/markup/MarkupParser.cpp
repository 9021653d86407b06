#include "markup/MarkupParser.h"

#include <cmath>
#include <map>
#include <string_view>
#include <tuple>

#include "markup/FontStack.h"
#include "text/ParseInteger.h"

namespace tavrolex {
namespace {

enum TTag { tagUnknown, tagFont, tagP, tagBr, tagB, tagI, tagU, tagA };
// Order matters: the first entry that is a prefix wins, so "br" precedes "b".
constexpr const char* kTagNames[] = {"font", "p", "br", "b", "i", "u", "a"};

enum TAttribute { attrUnknown, attrHref, attrName, attrFace, attrColor, attrSize };
constexpr const char* kAttributeNames[] = {"href", "name", "face", "color", "size"};

// Sizes beyond this are clamped so that pixel heights derived from them stay
// far inside int.
constexpr int kMaxFontSize = 32767;

// Room for the runs of a typical panel text up front.
constexpr size_t kInitialRunCapacity = 255;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}

// "RRGGBB" or "#RRGGBB"; anything else (colour names included) is black.
TColor ParseMarkupColor(std::string_view value) {
    if (!(value.size() == 6 || (value.size() == 7 && value[0] == '#'))) return 0;
    size_t i = value[0] == '#' ? 1 : 0;
    auto digit = [&](size_t k) { return k < value.size() ? HexDigit(value[k]) : 0; };
    int red = digit(i) * 16 + digit(i + 1);
    int green = digit(i + 2) * 16 + digit(i + 3);
    int blue = digit(i + 4) * 16 + digit(i + 5);
    return red | (green << 8) | (blue << 16);
}

// Rounds halves to even, then clamps.
int RoundFontSize(double x) {
    double whole = std::floor(x);
    double fraction = x - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    if (whole > kMaxFontSize) return kMaxFontSize;
    if (whole < -kMaxFontSize) return -kMaxFontSize;
    return static_cast<int>(whole);
}

// Sizes are HTML-like steps, always relative to the view's default size.
int ParseMarkupSize(std::string_view value, int defaultSize) {
    return RoundFontSize(static_cast<double>(StrToInt(value)) * defaultSize / 3.533);
}

TStyle FirstRun(TFontRec* font) {
    TStyle run;
    run.Pos = 1;
    run.Style.Font = font;
    return run;
}

// A zero byte ends the text, as does the end of the string.
char CharAt(std::string_view text, size_t i) { return i < text.size() ? text[i] : '\0'; }

// The entry must be a prefix of the text at `start`; an ASCII capital in the text matches its
// lowercase letter in the entry.
bool NameMatches(std::string_view text, size_t start, const char* entry) {
    for (size_t i = start; *entry; ++i, ++entry) {
        char c = CharAt(text, i);
        if (c == '\0') return false;
        bool capital = c >= 'A' && c <= 'Z';
        if (c != *entry && !(capital && c - 'A' + 'a' == *entry)) return false;
    }
    return true;
}

template <size_t N>
int LookUp(std::string_view text, size_t start, const char* const (&table)[N]) {
    for (size_t i = 0; i < N; ++i)
        if (NameMatches(text, start, table[i])) return static_cast<int>(i) + 1;
    return 0;
}

void SkipSpaces(std::string_view text, size_t& read) {
    while (CharAt(text, read) == ' ') ++read;
}

// Reads name=value pairs from `read` up to the tag's '>'. Values may be quoted; a quoted value also
// ends at '>', an unquoted one also at '"'.
template <typename TApply>
void ReadAttributes(std::string_view text, size_t& read, TApply apply) {
    while (CharAt(text, read) != '>' && CharAt(text, read) != '\0') {
        SkipSpaces(text, read);
        size_t nameStart = read;
        while (CharAt(text, read) != ' ' && CharAt(text, read) != '=' && CharAt(text, read) != '>' &&
               CharAt(text, read) != '\0')
            ++read;
        if (CharAt(text, read) == '\0') return;
        auto attribute = static_cast<TAttribute>(LookUp(text, nameStart, kAttributeNames));
        SkipSpaces(text, read);
        std::string_view value;
        if (CharAt(text, read) == '=') {
            ++read;
            SkipSpaces(text, read);
            bool quoted = CharAt(text, read) == '"';
            if (quoted) ++read;
            size_t start = read;
            for (char c = CharAt(text, read); c != '\0' && c != '"' && c != '>' && (quoted || c != ' ');
                 c = CharAt(text, read))
                ++read;
            if (CharAt(text, read) != '\0') {
                value = text.substr(start, read - start);
                if (CharAt(text, read) == '"') ++read;
            }
        }
        apply(attribute, value);
    }
}

class TMarkupScanner {
public:
    TMarkupScanner(std::string& text, TStyles& styles, TFontRec* defaultFont)
        : FText(text), FStyles(styles), FDefault(defaultFont) {
        FTail = FDefault;
        while (FTail->Next) {
            FTail = FTail->Next;
            FInterned.emplace(KeyOf(*FTail), FTail);
        }
    }

    // Returns the index of the sentinel run.
    size_t Scan() {
        FFonts.Push(FDefault);
        FStyles.clear();
        FStyles.reserve(kInitialRunCapacity);
        FStyles.push_back(FirstRun(FDefault));
        for (;;) {
            char c = At(FRead);
            if (c == '\0') break;
            if (c == '\r' || c == '\n' || c == '>') {
                ++FRead;
            } else if (c == '<') {
                ReadTag();
                while (At(FRead) != '>' && At(FRead) != '\0') ++FRead;
            } else {
                // The output never overtakes the input: every tag that writes
                // consumes at least as many bytes as it writes.
                FText[FWrite++] = c;
                ++FRead;
            }
        }
        FText.resize(FWrite);
        StartRun();
        return FStyles.size() - 1;
    }

    int Length() const { return static_cast<int>(FWrite); }

private:
    using TFontKey = std::tuple<std::string, int, TColor>;
    static TFontKey KeyOf(const TFontRec& f) { return {f.Name, f.Size, f.Color}; }

    char At(size_t i) const { return CharAt(FText, i); }

    template <size_t N>
    int LookUp(size_t start, const char* const (&table)[N]) const {
        return tavrolex::LookUp(FText, start, table);
    }

    // Opens a run at the output position, or reuses the last run when nothing
    // has been written since it began.
    TStyle& StartRun() {
        int pos = static_cast<int>(FWrite) + 1;
        if (FStyles.back().Pos < pos) FStyles.push_back(TStyle{pos, FStyles.back().Style});
        return FStyles.back();
    }

    void AppendLineBreak() {
        FText[FWrite++] = '\r';
        FText[FWrite++] = '\n';
    }

    void ReadTag() {
        ++FRead;
        bool closing = At(FRead) == '/';
        if (closing) ++FRead;
        size_t nameStart = FRead;
        while (At(FRead) != ' ' && At(FRead) != '>' && At(FRead) != '\0') ++FRead;
        if (At(FRead) == '\0') return;
        switch (static_cast<TTag>(LookUp(nameStart, kTagNames))) {
            case tagFont:
                closing ? CloseFont() : OpenFont();
                break;
            case tagP:
            case tagBr:
                AppendLineBreak();
                break;
            case tagB:
                SetFlag(tfBold, !closing);
                break;
            case tagI:
                SetFlag(tfItalic, !closing);
                break;
            case tagU:
                SetFlag(tfUnderline, !closing);
                break;
            case tagA:
                closing ? CloseLink() : OpenLink();
                break;
            case tagUnknown:
                break;
        }
    }

    void SetFlag(TTextFlag flag, bool on) {
        TTextStyle& style = StartRun().Style;
        on ? style.Flags.Include(flag) : style.Flags.Exclude(flag);
    }

    void OpenFont() {
        TFontRec* current = StartRun().Style.Font;
        FFonts.Push(current);
        TFontRec font{current->Name, current->Size, current->Color, nullptr};
        ReadAttributes([&](TAttribute attribute, std::string_view value) {
            switch (attribute) {
                case attrFace: font.Name = value; break;
                case attrColor: font.Color = ParseMarkupColor(value); break;
                case attrSize: font.Size = ParseMarkupSize(value, FDefault->Size); break;
                default: break;
            }
        });
        FStyles.back().Style.Font = Intern(font);
    }

    void CloseFont() {
        TStyle& run = StartRun();
        TFontRec* enclosing = FFonts.Pop();
        run.Style.Font = enclosing ? enclosing : FDefault;
    }

    void OpenLink() {
        TTextStyle& style = StartRun().Style;
        style.Flags.Include(tfLink);
        ReadAttributes([&](TAttribute attribute, std::string_view value) {
            if (attribute == attrHref) style.Link = value;
        });
    }

    void CloseLink() {
        TTextStyle& style = StartRun().Style;
        style.Flags.Exclude(tfLink);
        style.Link.clear();
    }

    template <typename TApply>
    void ReadAttributes(TApply apply) {
        tavrolex::ReadAttributes(FText, FRead, apply);
    }

    TFontRec* Intern(const TFontRec& font) {
        TFontKey key = KeyOf(font);
        if (auto found = FInterned.find(key); found != FInterned.end()) return found->second;
        auto* record = new TFontRec{font.Name, font.Size, font.Color, nullptr};
        FTail->Next = record;
        FTail = record;
        FInterned.emplace(std::move(key), record);
        return record;
    }

    std::string& FText;
    TStyles& FStyles;
    TFontRec* FDefault;
    TFontRec* FTail;
    // An index over the font list so that markup with many fonts stays linear.
    std::map<TFontKey, TFontRec*> FInterned;
    TFontStack FFonts;
    size_t FRead = 0;
    size_t FWrite = 0;
};

}  // namespace

TFontTag ReadFontTag(std::string_view Tag) {
    TFontTag result;
    size_t read = 0;
    result.Closing = CharAt(Tag, read) == '/';
    if (result.Closing) ++read;
    const size_t nameStart = read;
    while (CharAt(Tag, read) != ' ' && CharAt(Tag, read) != '>' && CharAt(Tag, read) != '\0') ++read;
    if (CharAt(Tag, read) == '\0' || static_cast<TTag>(LookUp(Tag, nameStart, kTagNames)) != tagFont) return result;
    result.Font = true;
    if (result.Closing) return result;
    ReadAttributes(Tag, read, [&](TAttribute attribute, std::string_view value) {
        if (attribute == attrFace) result.Face = value;
    });
    return result;
}

void ParseMarkup(std::string& Text, int& TextLen, TStyles& Styles, TFontRec* DefaultFont,
                 int& LastRun) {
    try {
        TMarkupScanner scanner(Text, Styles, DefaultFont);
        size_t sentinel = scanner.Scan();
        TextLen = scanner.Length();
        LastRun = static_cast<int>(sentinel) - 1;
    } catch (...) {
        Text.clear();
        TextLen = 0;
        Styles.assign(1, FirstRun(DefaultFont));
        LastRun = -1;
        throw;
    }
}

}  // namespace tavrolex
