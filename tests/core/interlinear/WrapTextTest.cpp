// Word-break wrapping of the Synodal column.
#include <gtest/gtest.h>

#include "interlinear/TextWrap.h"

namespace tavrolex {
namespace {

// text is the input, lines the substrings the wrapped spans must cut from it, in order.
struct WrapCase {
    const char* name;
    const char* text;
    std::vector<std::string> lines;
};

// Every byte 10 px wide; lines of 50 px hold five.
const WrapCase kWrapCases[] = {
    {"Empty", "", {}},
    {"Short", "abc", {"abc"}},
    {"FillsExactly", "ab cd ef", {"ab cd", "ef"}},
    {"LongWordStandsAlone", "abcdefgh ij", {"abcdefgh", "ij"}},
    {"LongWordAfterShort", "ab abcdefgh", {"ab", "abcdefgh"}},
    {"BlanksAtBreakVanish", "abc    de", {"abc", "de"}},
    {"TrailingBlanks", "ab   ", {"ab"}},
    {"LeadingBlanksKept", "  ab", {"  ab"}},
    {"HardBreaks", "ab\r\ncd\n\nef", {"ab", "cd", "", "ef"}},
    {"OnlyBlanks", "   ", {""}},
};

class WrapText : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapText, Lines) {
    // Every byte is 10 px wide and the limit is 50 px, so a line holds five bytes.
    std::array<int, 256> widths;
    widths.fill(10);
    const std::string text = GetParam().text;
    std::vector<std::string> lines;
    // Each span is turned back into a substring so the cases can be written as plain strings.
    for (const TTextSpan& s : tavrolex::WrapText(text, widths, 50)) lines.push_back(text.substr(s.Start, s.Length));
    EXPECT_EQ(lines, GetParam().lines);
}

// Each case is named after its name field, so failures show which table row broke.
INSTANTIATE_TEST_SUITE_P(Table, WrapText, ::testing::ValuesIn(kWrapCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrolex
