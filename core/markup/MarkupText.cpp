#include "markup/MarkupText.h"

#include <algorithm>
#include <vector>

#include "fonts/GreekFace.h"
#include "markup/MarkupParser.h"
#include "text/CodePage1251.h"
#include "text/NelkoUnicode.h"

namespace tavrolex {
namespace {

// Walks markup as MarkupToText reads it; Piece receives each run of text, and CR LF for a line
// break, with whether it is drawn in the Greek face. Font tags nest as the parser nests them.
template <typename TPiece>
void ScanMarkupText(std::string_view Markup, TPiece Piece) {
    std::string face;  // empty: the view's default face
    std::vector<std::string> enclosing;
    size_t i = 0;
    while (i < Markup.size()) {
        const char c = Markup[i];
        if (c == '\r' || c == '\n') {
            ++i;
        } else if (c == '<') {
            const size_t tagStart = ++i;
            const bool closing = i < Markup.size() && Markup[i] == '/';
            if (closing) ++i;
            const size_t end = Markup.find('>', i);
            if (end == std::string_view::npos) return;
            std::string tag(Markup.substr(i, end - i));
            for (char& t : tag)
                if (t >= 'a' && t <= 'z') t = static_cast<char>(t - 'a' + 'A');
            if (tag == "BR" || (!closing && !tag.empty() && tag[0] == 'P')) Piece(std::string_view("\r\n"), false);
            const TFontTag font = ReadFontTag(Markup.substr(tagStart, end + 1 - tagStart));
            if (font.Font && font.Closing) {
                face = enclosing.empty() ? std::string() : std::move(enclosing.back());
                if (!enclosing.empty()) enclosing.pop_back();
            } else if (font.Font) {
                enclosing.push_back(face);
                if (font.Face) face = *font.Face;
            }
            i = end + 1;
        } else {
            size_t end = Markup.find_first_of("\r\n<", i);
            if (end == std::string_view::npos) end = Markup.size();
            Piece(Markup.substr(i, end - i), IsGreekFace(face));
            i = end;
        }
    }
}

// Joins the pieces of one face before converting them, so that a mark byte and its capital meet
// even when a colour change falls between them.
class TUnicodeWriter {
public:
    void Add(std::string_view Bytes, bool Greek) {
        if (Greek != FGreek) Flush();
        FGreek = Greek;
        FPending.append(Bytes);
    }
    std::string Finish() {
        Flush();
        return std::move(FOut);
    }

private:
    void Flush() {
        FOut += FGreek ? NelkoToUnicode(FPending) : Cp1251ToUtf8(FPending);
        FPending.clear();
    }
    std::string FOut, FPending;
    bool FGreek = false;
};

}  // namespace

void MarkupToText(std::string_view Markup, std::string& Text) {
    ScanMarkupText(Markup, [&](std::string_view piece, bool) { Text.append(piece); });
}

std::string MarkupToUnicodeText(std::string_view Markup) {
    TUnicodeWriter writer;
    ScanMarkupText(Markup, [&](std::string_view piece, bool greek) { writer.Add(piece, greek); });
    return writer.Finish();
}

std::string StyledTextToUnicode(std::string_view Text, const TStyles& Styles, int Start, int Count) {
    const int textLen = static_cast<int>(Text.size());
    if (Start < 0 || Count <= 0 || Start >= textLen) return {};
    const int first = Start + 1, last = Count > textLen - Start ? textLen : Start + Count;
    TUnicodeWriter writer;
    int covered = first;  // positions before it are written
    for (size_t r = 0; r < Styles.size(); ++r) {
        const int runEnd = r + 1 < Styles.size() ? Styles[r + 1].Pos - 1 : textLen;
        const int from = std::max(Styles[r].Pos, covered), to = std::min(runEnd, last);
        if (from > to) continue;
        const TFontRec* font = Styles[r].Style.Font;
        writer.Add(Text.substr(from - 1, to - from + 1), font && IsGreekFace(font->Name));
        covered = to + 1;
    }
    if (covered <= last) writer.Add(Text.substr(covered - 1, last - covered + 1), false);
    return writer.Finish();
}

}  // namespace tavrolex
