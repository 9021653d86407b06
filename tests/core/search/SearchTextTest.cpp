#include <gtest/gtest.h>

#include "RussianText.h"
#include "search/BitsMap.h"
#include "search/ResultBuffer.h"
#include "search/SearchColors.h"
#include "search/SearchText.h"

namespace tavrolex {
namespace {

TEST(NormalizeQuery, DropsPunctuationAndLowersCyrillicOnly) {
    struct Case { std::string in, out; } cases[] = {
        {R("Слово, Бог!"), R("слово бог")},
        {"[a-b]:c?d.", "abcd"},
        {"Logos (x); y", "Logos (x); y"},  // Latin capitals, brackets and ; stay
        {R("ЁЯ"), R("Ёя")},                 // Ё lies outside 0xC0-0xDF
        {"\xC4\xDF", "\xE4\xFF"},            // Greek bytes in that range shift too
    };
    for (const auto& c : cases) EXPECT_EQ(NormalizeQuery(c.in), c.out) << c.in;
}

TEST(GreekToBase, FoldsEveryByteClass) {
    struct Case { std::string in, out; } cases[] = {
        {"\x23\x40\xA3\xE6\xF0", "uuuuu"},
        {"\x26\x8B\x9F\xAA", "aaaa"},
        {"\xA1\xA2\xA4\xA9", "eeee"},
        {"\xAE\xC3\xFA", "hhh"},
        {"\xC4\xDA", "vv"},
        {"\xDB\xE5\xF3\xFD\xFE", "iiiii"},
        {"\xF1\xF2\xF4\xF9", "oooo"},
        {"\x3Dw", "rs"},
        {"AVXZW", "avxzW"},  // W is not folded
        {"\x25", "!"},
        {"\x27\x80I\x8A", "i"},  // stand-alone marks vanish from the query
        {"lo\xE0gow", "loigos"},
    };
    for (const auto& c : cases) EXPECT_EQ(GreekToBase(c.in), c.out) << c.in;
    EXPECT_EQ(GreekFold(0x80), '.');
    EXPECT_EQ(GreekFold(0x27), '.');
}

TEST(GlossMatch, ContainsTestWithoutStepBack) {
    struct Case { std::string query, entry; bool match; } cases[] = {
        {R("слов"), R("слово"), true},
        {R("ово"), R("слово"), true},
        {R("слово"), R("Слово"), true},     // a capital in the data matches the query's small letter
        {R("слово"), R("СЛОВО"), true},
        {"abc", "ABC", true},
        {"Abc", "abc", false},               // a Latin capital in the query never matches a small letter
        {R("помоему"), R("по-моему!"), true},  // punctuation in the data is skipped
        {"aab", "aaab", false},              // no step back after a partial match
        {"abc", "aabc", false},              // the mismatching character is not tried again
        {"abc", "ab", false},
        {"ab", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(GlossMatch(c.query, c.entry.c_str()), c.match) << c.query << " / " << c.entry;
}

TEST(GreekWordMatch, FoldsTheDataSide) {
    struct Case { std::string query, entry; bool match; } cases[] = {
        {"logos", "l\xF1gow,", true},           // accent, final sigma, comma
        {"ihsous", "\x80Ihso\xE6w", true},       // breathing before a capital is skipped
        {"log", "l\xF1gou", true},
        {"logos", "l\xF1gou", false},
        {"Logos", "Logow", false},               // the query was folded: a capital cannot match
        {"qeos", "\x87Qe\xF1w", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GreekWordMatch(c.query, c.entry.c_str()), c.match) << c.query << " / " << c.entry;
}

TEST(CutWord, TakesTheHeadAndTrims) {
    struct Case { std::string in, sep, head, rest; } cases[] = {
        {"a b c", " ", "a", "b c"},
        {" a", " ", "", "a"},
        {"abc", " ", "abc", ""},
        {"\ta\x01 b", " ", "a", "b"},
        {"1:2:3", ":", "1", "2:3"},
        {"", " ", "", ""},
    };
    for (const auto& c : cases) {
        std::string s = c.in;
        EXPECT_EQ(CutWord(s, c.sep), c.head) << c.in;
        EXPECT_EQ(s, c.rest) << c.in;
    }
}

TEST(WordsAndVersesText, RussianFormFromTheLastTwoDigits) {
    struct Case { int n; const char* words; const char* verses; } cases[] = {
        {0, "0 слов", "0 стихах"},       {1, "1 слово", "1 стихе"},      {2, "2 слова", "2 стихах"},
        {4, "4 слова", "4 стихах"},      {5, "5 слов", "5 стихах"},      {10, "10 слов", "10 стихах"},
        {11, "11 слов", "11 стихах"},    {12, "12 слов", "12 стихах"},   {20, "20 слов", "20 стихах"},
        {21, "21 слово", "21 стихе"},    {22, "22 слова", "22 стихах"},  {101, "101 слово", "101 стихе"},
        {111, "111 слов", "111 стихах"}, {112, "112 слов", "112 стихах"}, {121, "121 слово", "121 стихе"},
        {1012, "1012 слов", "1012 стихах"}, {1023, "1023 слова", "1023 стихах"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WordsText(c.n), R(c.words)) << c.n;
        EXPECT_EQ(VersesText(c.n), R(c.verses)) << c.n;
    }
}

TEST(ColorToHex, RedGreenBlueOrder) {
    EXPECT_EQ(ColorToHex(clRed), "FF0000");
    EXPECT_EQ(ColorToHex(clGreen), "008000");
    EXPECT_EQ(ColorToHex(clBlue), "0000FF");
    EXPECT_EQ(ColorToHex(0x00ABCDEF), "EFCDAB");
    EXPECT_EQ(ColorToHex(clBtnText), "000000");  // classic default without a resolver
    SystemColorResolver = [](TColor) -> TColor { return 0x00123456; };
    EXPECT_EQ(ColorToHex(clBtnText), "563412");
    SystemColorResolver = nullptr;
}

TEST(ColorSettings, DefaultsAndHighlightTag) {
    EXPECT_EQ(SearchStatusColor, 0x008000);
    EXPECT_EQ(SearchHighlightColor, 0x0000FF);
    EXPECT_EQ(WordGreekColor, 0xFF0000);
    EXPECT_EQ(WordMnemColor, 0x008000);
    RebuildHighlightTag();
    EXPECT_EQ(HighlightTag, "<font color=\"FF0000\">");
}

TEST(BitsMap, BitsByIndexAndBounds) {
    TBitsMap map(17);
    EXPECT_EQ(map.Size, 3);
    for (int i : {0, 7, 8, 16}) map.SetBit(i, true);
    EXPECT_EQ(map.Bits[0], 0x81);
    EXPECT_EQ(map.Bits[1], 0x01);
    EXPECT_EQ(map.Bits[2], 0x01);
    EXPECT_TRUE(map.GetBit(16));
    EXPECT_FALSE(map.GetBit(15));
    map.SetBit(7, false);
    EXPECT_FALSE(map.GetBit(7));
    // Indices from the data outside the list neither match nor write.
    map.SetBit(17, true);
    map.SetBit(-1, true);
    EXPECT_FALSE(map.GetBit(17));
    EXPECT_FALSE(map.GetBit(-1));
    EXPECT_EQ(TBitsMap(8).Size, 2);
}

TEST(StringCopier, GrowsByWholeBlocks) {
    TStringCopier copier(4);
    copier.Add("abc");
    EXPECT_EQ(copier.Capacity, 4u);
    copier.Add("defgh");
    EXPECT_EQ(copier.Capacity, 8u);
    copier.Add(std::string(10, 'x'));
    EXPECT_EQ(copier.Capacity, 20u);
    EXPECT_EQ(copier.GetText(), "abcdefgh" + std::string(10, 'x'));
    EXPECT_EQ(copier.Length, 18u);
}

// Growing keeps the bytes written, whichever way the old and the new block were made (from the
// heap, or mapped on their own in large steps), and never shrinks.
TEST(ResultMemory, GrowingKeepsTheText) {
    TResultMemory memory;
    std::string written;
    for (size_t size : {size_t{5}, kLargeStep, size_t{3}, 2 * kLargeStep, 4 * kLargeStep + 1, size_t{7}}) {
        memory.Grow(size, written.size());
        ASSERT_GE(memory.Capacity(), size);
        ASSERT_EQ(std::string(memory.Data(), written.size()), written) << size;
        // Fill up to the end of the block, so that the next growth has a full block to keep.
        while (written.size() < memory.Capacity()) written += static_cast<char>('a' + written.size() % 23);
        std::copy(written.begin(), written.end(), memory.Data());
    }
    TResultMemory moved = std::move(memory);
    EXPECT_EQ(memory.Capacity(), 0u);
    EXPECT_EQ(std::string(moved.Data(), written.size()), written);
}

// Many small results: the buffer at least doubles at each growth, so a result of n bytes is
// copied a logarithmic number of times rather than once per block.
TEST(StringCopier, DoublesWhenItGrows) {
    TStringCopier copier(4);
    std::string expected;
    int growths = 0;
    for (int i = 0; i < 1000; ++i) {
        const size_t before = copier.Capacity;
        const std::string piece = std::to_string(i % 10) + "abc";
        copier.Add(piece);
        expected += piece;
        if (copier.Capacity != before) {
            ++growths;
            EXPECT_GE(copier.Capacity, 2 * before);
            EXPECT_EQ(copier.Capacity % copier.BlockSize, 0u);
        }
    }
    EXPECT_EQ(growths, 10);  // 4 -> 8 -> ... -> 4096
    EXPECT_EQ(copier.GetText(), expected);
}

}  // namespace
}  // namespace tavrolex
