/*
 * Splits the text into paragraphs at each LF, drops a CR just before the LF, and wraps each
 * paragraph greedily with a byte-indexed width table. Every paragraph adds at least one span, even
 * an empty one. Spans are byte offsets and lengths into the text.
 */
#include "interlinear/TextWrap.h"

namespace tavrolex {

namespace {

int WidthOf(std::string_view text, size_t from, size_t to, const std::array<int, 256>& widths) {
    int sum = 0;
    for (size_t i = from; i < to; ++i) sum += widths[static_cast<unsigned char>(text[i])];
    return sum;
}

size_t SkipBlanks(std::string_view text, size_t i, size_t end) {
    while (i < end && text[i] == ' ') ++i;
    return i;
}

size_t SkipWord(std::string_view text, size_t i, size_t end) {
    while (i < end && text[i] != ' ') ++i;
    return i;
}

// One paragraph [begin, end): greedy lines of whole words.
void WrapParagraph(std::string_view text, size_t begin, size_t end, const std::array<int, 256>& widths, int width,
                   std::vector<TTextSpan>& lines) {
    size_t i = begin;
    // A do-while, so an empty or all-blank paragraph still yields one zero-length line.
    do {
        const size_t lineStart = i;
        size_t lineEnd = i;  // end of the last word that fits
        int used = 0;
        bool any = false;
        size_t j = i;
        while (j < end) {
            const size_t blanks = j;
            const size_t word = SkipBlanks(text, j, end);
            const size_t wordEnd = SkipWord(text, word, end);
            if (word == wordEnd) break;  // only blanks left
            // The width includes the blanks before the word, so a gap only costs when its word
            // joins this line.
            const int w = WidthOf(text, blanks, wordEnd, widths);
            // The first word is taken whatever its width, so an over-wide word stands alone and
            // overflows.
            if (any && used + w > width) break;
            used += w;
            lineEnd = j = wordEnd;
            any = true;
        }
        lines.push_back({static_cast<int>(lineStart), static_cast<int>(lineEnd - lineStart)});
        // Skips the blanks at the break, which belong to no line; jumping to end when nothing fit
        // stops the loop.
        i = SkipBlanks(text, any ? lineEnd : end, end);
    } while (i < end);
}

}  // namespace

std::vector<TTextSpan> WrapText(std::string_view text, const std::array<int, 256>& widths, int width) {
    std::vector<TTextSpan> lines;
    if (text.empty()) return lines;
    size_t pos = 0;
    for (;;) {
        size_t end = text.find('\n', pos);
        const bool last = end == std::string_view::npos;
        if (last) end = text.size();
        size_t paragraphEnd = end;
        if (paragraphEnd > pos && text[paragraphEnd - 1] == '\r') --paragraphEnd;
        WrapParagraph(text, pos, paragraphEnd, widths, width, lines);
        if (last) break;
        pos = end + 1;
    }
    return lines;
}

}  // namespace tavrolex
