// The pieces of the settings file that need no screen: font entries, the checks of a saved place,
// word and history against the module, remembered texts and window bounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../search/TestModule.h"
#include "navigation/History.h"
#include "settings/IniFile.h"
#include "settings/SettingsValues.h"

namespace tavrolex {
namespace {

using test::TestModule;
using test::TestWord;

// Book 1 with chapters 1 and 2, book 2 with chapter 1; every verse has one word.
class SampleText : public testing::Test {
protected:
    // Every verse holds the same single word, so units found through m.Word differ only by place.
    // Book 1 has two chapters and book 2 has one, and the place and clamping checks below rely on
    // that.
    void SetUp() override {
        const TestWord w{"logos", "slovo", 3056, "N-NSM", "logos"};
        m.Verse(1, 1, 1, {w});
        m.Verse(1, 1, 2, {w});
        m.Verse(1, 2, 1, {w});
        m.Verse(2, 1, 1, {w});
        m.Open();
    }
    // Offset turns a unit pointer into the integer form that the settings file stores, using the
    // module's own UnitOffset.
    int Offset(PTextUnit u) const { return m.Main.UnitOffset(u); }
    TestModule m;
};

// With Writing set, SyncFontEntry writes the entry under the open section. The keys are the prefix
// followed by Name, Size, Style and Color, in that order. Style is written as two hex digits, so
// bold|italic comes out as "03", and the color as a signed decimal.
TEST(FontEntry, WritesItsFourKeysInOrderAndReadsThemBack) {
    TIniFile ini;
    ini.Writing = true;
    ini.OpenSection("Fonts");
    TFontEntry written{"Times New Roman", 12, kStyleBold | kStyleItalic, -2147483640};
    SyncFontEntry(ini, "Trans", written);
    EXPECT_EQ(ini.SaveToText(),
              "[Fonts]\r\nTransName = Times New Roman\r\nTransSize = 12\r\nTransStyle = 03\r\n"
              "TransColor = -2147483640\r\n\r\n");

    // The same call, without Writing set, reads the four keys back and replaces every field of the
    // Verdana start entry.
    TIniFile back;
    back.LoadFromText(ini.SaveToText());
    back.SelectSection("Fonts");
    TFontEntry read{"Verdana", 10, 0, 0};
    SyncFontEntry(back, "Trans", read);
    EXPECT_EQ(read.Name, written.Name);
    EXPECT_EQ(read.Size, 12);
    EXPECT_EQ(read.Style, kStyleBold | kStyleItalic);
    EXPECT_EQ(read.Color, -2147483640);
}

// In writing mode the entry is only a source. Its fields stay untouched, including size 0, which a
// read refuses in the SizeZero row below.
TEST(FontEntry, WritingLeavesTheEntryAsItWas) {
    TIniFile ini;
    ini.Writing = true;
    ini.OpenSection("Fonts");
    TFontEntry font{"Tahoma", 0, kStyleStrikeOut, 5};  // even a size the reader would refuse
    SyncFontEntry(ini, "Mnem", font);
    EXPECT_EQ(font.Name, "Tahoma");
    EXPECT_EQ(font.Size, 0);
    EXPECT_EQ(font.Style, kStyleStrikeOut);
    EXPECT_EQ(font.Color, 5);
}

// Each row holds the lines that follow the "[Fonts]" header and the entry expected after reading
// them into the start entry Verdana, 10, kStyleUnderline, 7.
struct FontReadCase {
    const char* name;
    std::string keys;  // lines of the section
    TFontEntry expected;
};

class FontEntryRead : public testing::TestWithParam<FontReadCase> {};

TEST_P(FontEntryRead, KeepsWhatTheFileDoesNotGiveUsably) {
    TIniFile ini;
    ini.LoadFromText("[Fonts]\r\n" + GetParam().keys);
    ini.SelectSection("Fonts");
    // Rows that leave the style alone expect 4, so kStyleUnderline is 4 here. An empty value keeps
    // the old field. The style must be exactly two hex digits, in either letter case. The size
    // must be positive and below a limit, so 100000 fails. A leading number with letters after it
    // ("14pt") reads as 14, but letters alone do not.
    TFontEntry font{"Verdana", 10, kStyleUnderline, 7};
    SyncFontEntry(ini, "Marg", font);
    const TFontEntry& e = GetParam().expected;
    EXPECT_EQ(font.Name, e.Name);
    EXPECT_EQ(font.Size, e.Size);
    // Both styles are compared as int so that a mismatch prints as a number.
    EXPECT_EQ(int(font.Style), int(e.Style));
    EXPECT_EQ(font.Color, e.Color);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FontEntryRead,
    testing::Values(
        FontReadCase{"NoKeys", "", {"Verdana", 10, kStyleUnderline, 7}},
        FontReadCase{"EmptyValues", "MargName\r\nMargSize\r\nMargStyle\r\nMargColor\r\n", {"Verdana", 10, 4, 7}},
        FontReadCase{"StyleLowerCaseHex", "MargStyle = 0a\r\n", {"Verdana", 10, 0x0A, 7}},
        FontReadCase{"StyleNone", "MargStyle = 00\r\n", {"Verdana", 10, 0, 7}},
        FontReadCase{"StyleTooLong", "MargStyle = 0101\r\n", {"Verdana", 10, 4, 7}},
        FontReadCase{"SizeZero", "MargSize = 0\r\n", {"Verdana", 10, 4, 7}},
        FontReadCase{"SizeNegative", "MargSize = -13\r\n", {"Verdana", 10, 4, 7}},
        FontReadCase{"SizeHuge", "MargSize = 100000\r\n", {"Verdana", 10, 4, 7}},
        FontReadCase{"SizeLetters", "MargSize = big\r\n", {"Verdana", 10, 4, 7}},
        FontReadCase{"SizeWithTail", "MargSize = 14pt\r\n", {"Verdana", 14, 4, 7}},
        FontReadCase{"Everything", "MargName = Arial\r\nMargSize = 9\r\nMargStyle = 0F\r\nMargColor = 255\r\n",
                     {"Arial", 9, 0x0F, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

// The panel variant writes only Name, Size and Color. Unlike TFontEntry, it keeps a size of 0 on
// reading, and it ignores a WordStyle key in the file.
TEST(PanelFontEntry, ThreeKeysAndSizeZeroIsKept) {
    TIniFile ini;
    ini.Writing = true;
    ini.OpenSection("Fonts");
    TPanelFontEntry written{"Verdana", 0, 0};
    SyncPanelFontEntry(ini, "Search", written);
    EXPECT_EQ(ini.SaveToText(), "[Fonts]\r\nSearchName = Verdana\r\nSearchSize = 0\r\nSearchColor = 0\r\n\r\n");

    TIniFile back;
    back.LoadFromText("[Fonts]\r\nWordName = Arial\r\nWordSize = 0\r\nWordColor = 128\r\nWordStyle = 01\r\n");
    back.SelectSection("Fonts");
    TPanelFontEntry read{"Verdana", 11, 0};
    SyncPanelFontEntry(back, "Word", read);
    EXPECT_EQ(read.Name, "Arial");
    EXPECT_EQ(read.Size, 0);
    EXPECT_EQ(read.Color, 128);
}

// 1 maps to right and 2 to center; 0 and every other value, including 3 and -1, map to left
// justify.
TEST(SettingValues, AlignmentOtherNumbersAreLeft) {
    const std::pair<int, TAlignment> cases[] = {
        {0, taLeftJustify}, {1, taRightJustify}, {2, taCenter}, {3, taLeftJustify}, {-1, taLeftJustify}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(AlignmentFromSetting(value), expected) << value;
}

// The rows give 30 percent of the width, with halves rounded to even: 875 gives 262.5, which
// becomes 262; 885 gives 265.5, which becomes 266; 15 gives 4.5, which becomes 4; 1 gives 0.3,
// which becomes 0.
TEST(SettingValues, DefaultRightMarginRoundsHalvesToEven) {
    const std::pair<int, int> cases[] = {{1000, 300}, {875, 262}, {885, 266}, {5, 2}, {15, 4}, {1, 0}, {0, 0}};
    for (const auto& [width, expected] : cases) EXPECT_EQ(DefaultRightMargin(width), expected) << width;
}

// Both bounds are inclusive: 20 and 500 pass, while 19 and 501 return the fourth argument, the
// current value.
TEST(SettingValues, InRangeOrCurrent) {
    EXPECT_EQ(SettingInRange(20, 20, 500, 100), 20);
    EXPECT_EQ(SettingInRange(500, 20, 500, 100), 500);
    EXPECT_EQ(SettingInRange(19, 20, 500, 100), 100);
    EXPECT_EQ(SettingInRange(501, 20, 500, 100), 100);
}

// A place is valid only when its book and chapter exist in the module. The verse is only
// range-checked, not looked up: 40 passes in a chapter that has two verses, while 0, negative
// numbers and 0x10000 fail.
TEST_F(SampleText, ValidPlaceNeedsBookChapterAndVerseNumber) {
    struct Case {
        int book, chapter, verse;
        bool valid;
    };
    const Case cases[] = {{1, 1, 1, true},   {1, 2, 1, true},  {2, 1, 1, true},   {1, 1, 40, true},
                          {0, 1, 1, false},  {3, 1, 1, false}, {28, 1, 1, false}, {-1, 1, 1, false},
                          {1, 0, 1, false},  {1, 3, 1, false}, {2, 2, 1, false},  {1, 1, 0, false},
                          {1, 1, -4, false}, {1, 1, 0x10000, false}};
    for (const Case& c : cases)
        EXPECT_EQ(ValidPlace(m.Main, {c.book, c.chapter, c.verse}), c.valid)
            << c.book << " " << c.chapter << ":" << c.verse;
    // An unopened module rejects every place.
    const TTextModule unopened;
    EXPECT_FALSE(ValidPlace(unopened, {1, 1, 1}));
}

// Only the exact offset of a word record counts. The header of the same verse, an offset inside a
// record, 0, a negative offset and one past Main.Size are all refused.
TEST_F(SampleText, ValidSearchWordIsAWordRecord) {
    const PTextUnit word = m.Word(1, 2, 1, 0);
    EXPECT_TRUE(ValidSearchWord(m.Main, Offset(word)));
    EXPECT_FALSE(ValidSearchWord(m.Main, Offset(m.Word(1, 2, 1, -1))));  // the verse header
    EXPECT_FALSE(ValidSearchWord(m.Main, Offset(word) + 1));             // inside a record
    EXPECT_FALSE(ValidSearchWord(m.Main, 0));
    EXPECT_FALSE(ValidSearchWord(m.Main, -Offset(word)));
    EXPECT_FALSE(ValidSearchWord(m.Main, static_cast<int>(m.Main.Size) + 10));
}

// ForgetMissingLastPosition edits the "[Last Position]" section in place. A key that names nothing
// in the module stays but loses its value, and the chapter is clamped into the book's range. Keys
// it does not check, such as Page and TextToFind, keep their values.
TEST_F(SampleText, ForgetMissingLastPositionBlanksOrClampsWhatTheModuleLacks) {
    const std::string word = std::to_string(Offset(m.Word(1, 1, 2, 0)));
    const std::string header = std::to_string(Offset(m.Word(1, 1, 2, -1)));
    struct Case {
        const char* what;
        std::string in, out;
    };
    // A book past the module blanks Book, Chapter and Verse together. A missing Chapter key is not
    // added. An invalid Method blanks Word too, even when the word is valid. Method 5 keeps a Word
    // of 0. A Term starting with "$", "%" or "!" must be followed by a number and nothing else.
    const Case cases[] = {
        {"all valid", "Book = 1\r\nChapter = 2\r\nVerse = 1\r\nWord = " + word + "\r\nMethod = 2\r\n",
         "Book = 1\r\nChapter = 2\r\nVerse = 1\r\nWord = " + word + "\r\nMethod = 2\r\n"},
        {"book beyond the module", "Book = 3\r\nChapter = 1\r\nVerse = 5\r\nPage = 2\r\n",
         "Book\r\nChapter\r\nVerse\r\nPage = 2\r\n"},
        {"chapter beyond the book: its last", "Book = 2\r\nChapter = 99\r\nVerse = 3\r\n",
         "Book = 2\r\nChapter = " + std::to_string(m.Main.ChapterCount(2)) + "\r\nVerse = 3\r\n"},
        {"chapter zero: the first", "Book = 1\r\nChapter = 0\r\n", "Book = 1\r\nChapter = 1\r\n"},
        {"verse zero, chapter key missing", "Book = 2\r\nVerse = 0\r\n", "Book = 2\r\nVerse\r\n"},
        {"letters for the book", "Book = Matthew\r\n", "Book\r\n"},
        {"word names a header", "Word = " + header + "\r\nMethod = 0\r\nTextToFind = x\r\n",
         "Word\r\nMethod = 0\r\nTextToFind = x\r\n"},
        {"word names no record", "Method = 1\r\nWord = 999999\r\n", "Method = 1\r\nWord\r\n"},
        {"method out of range", "Method = 12\r\nWord = " + word + "\r\n", "Method\r\nWord\r\n"},
        {"negative method", "Method = -1\r\n", "Method\r\n"},
        {"text search keeps its zero word", "Method = 5\r\nWord = 0\r\nTextToFind = abc\r\n",
         "Method = 5\r\nWord = 0\r\nTextToFind = abc\r\n"},
        {"Strong's term without a number", "Term = $abc\r\n", "Term\r\n"},
        {"dictionary term with letters after", "Term = %12x\r\n", "Term\r\n"},
        {"word term without a number", "Term = !\r\n", "Term\r\n"},
        {"readable terms stay", "Term = $3056\r\n", "Term = $3056\r\n"},
        {"word term stays", "Term = !" + word + "\r\n", "Term = !" + word + "\r\n"},
    };
    // Each case loads a fresh file. The expected text gets the section header in front and one
    // blank line after it, which is how the writer ends a section.
    for (const Case& c : cases) {
        TIniFile ini;
        ini.LoadFromText("[Last Position]\r\n" + c.in);
        ForgetMissingLastPosition(ini, m.Main);
        EXPECT_EQ(ini.SaveToText(), "[Last Position]\r\n" + c.out + "\r\n") << c.what;
    }
    // Without a "[Last Position]" section, other sections are not touched, even one holding an
    // out-of-range Book.
    TIniFile other;
    other.LoadFromText("[Main]\r\nBook = 99\r\n");
    ForgetMissingLastPosition(other, m.Main);
    EXPECT_EQ(other.SaveToText(), "[Main]\r\nBook = 99\r\n\r\n") << "no section of its own: nothing touched";
}

// HistoryPlaces reads one packed place per line and keeps, in input order and with repeats, only
// those that are places of the module; a is given twice and returned twice.
TEST_F(SampleText, HistoryPlacesSkipsNamesThatAreNoPlaceOfTheModule) {
    const int32_t a = PackPlace({1, 2, 1}), b = PackPlace({2, 1, 7}), missing = PackPlace({3, 1, 1});
    // Blanks around a number are accepted, and so is a leading "+". Letters, "12x", 0, a place in
    // the absent book 3, and the final value too large for int32 (on a last line with no line end)
    // are all dropped.
    std::string names = " ";
    for (const std::string& line : {std::to_string(a) + " ", std::string("abc"), std::string("12x"),
                                    std::to_string(missing), std::string("0"), std::to_string(b),
                                    std::string("+").append(std::to_string(a))})
        names.append(line).append("\r\n");
    names += "99999999999";
    EXPECT_EQ(HistoryPlaces(names, m.Main), (std::vector<int32_t>{a, b, a}));
    EXPECT_TRUE(HistoryPlaces("", m.Main).empty());
}

// Each line is trimmed of blanks and tabs, and blank-only lines are dropped. A last line without a
// line end still counts. Only the first 15 lines are kept, so of t0 to t19 the list ends at t14.
TEST(SettingValues, RememberedTextsAreTrimmedAndAtMostFifteen) {
    EXPECT_EQ(RememberedTextsFromKeys(" first \r\n\tsecond\r\n   \r\nthird"),
              (std::vector<std::string>{"first", "second", "third"}));
    std::string many;
    for (int i = 0; i < 20; ++i) many.append("t").append(std::to_string(i)).append("\r\n");
    const auto texts = RememberedTextsFromKeys(many);
    ASSERT_EQ(texts.size(), 15u);
    EXPECT_EQ(texts.front(), "t0");
    EXPECT_EQ(texts.back(), "t14");
}

// Read as left, top, width and height, as the numbers bear out: a size larger than the desktop
// shrinks to it. A window past the right or bottom edge moves back until its far edge meets the
// desktop's (1280 - 800 = 480, 900 - 600 = 300). A window past the left or top moves to 0, and a
// size of zero or less becomes 1.
TEST(SettingValues, WindowBoundsStayOnTheDesktop) {
    const TWindowBounds desktop{0, 0, 1280, 900};
    struct Case {
        const char* what;
        TWindowBounds in, out;
    };
    const Case cases[] = {
        {"inside", {338, 217, 876, 634}, {338, 217, 876, 634}},
        {"too large", {0, 0, 16000000, 5000}, {0, 0, 1280, 900}},
        {"beyond the right and bottom", {5000, 3000, 800, 600}, {480, 300, 800, 600}},
        {"beyond the left and top", {-900, -50, 800, 600}, {0, 0, 800, 600}},
        {"no size", {10, 10, 0, -5}, {10, 10, 1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(FitWindowBounds(c.in, desktop), c.out) << c.what;
    // This desktop starts at -1280 and is 2560 wide, so a window at 0 already lies inside it and
    // stays where it is.
    EXPECT_EQ(FitWindowBounds({0, 0, 800, 600}, {-1280, 0, 2560, 900}), (TWindowBounds{0, 0, 800, 600}))
        << "a desktop left of the primary screen";
}

}  // namespace
}  // namespace tavrolex
