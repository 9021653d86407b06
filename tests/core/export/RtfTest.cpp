/*
 * Checks the RTF the copy code writes, byte for byte: single colour and font table entries, the
 * tables built from them, metafile picture groups and their sizes, and whole copy documents for
 * the Greek, gloss and picture forms. The CopyDocument fixture holds one set of copy settings and
 * a small selection of units. Each test builds a document from them, sometimes after changing
 * LinesBreak or trimming the units. It then compares the result with a string assembled from the
 * fixture's header, paragraph start, body pieces and closing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/RTF.h"
#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

struct ColorCase {
    TColor color;
    std::string entry;
};

class RtfColor : public testing::TestWithParam<ColorCase> {};

// Red comes from the lowest byte, green from the next and blue from the third: 0xFF8040 gives red
// 0x40 = 64, green 0x80 = 128 and blue 0xFF = 255.
TEST_P(RtfColor, EntryTakesLowBytesAsRedGreenBlue) {
    EXPECT_EQ(RtfColorEntry(GetParam().color), GetParam().entry);
}

INSTANTIATE_TEST_SUITE_P(Tables, RtfColor,
                         testing::Values(ColorCase{clBlack, "\\red0\\green0\\blue0;"},
                                         ColorCase{clRed, "\\red255\\green0\\blue0;"},
                                         ColorCase{0xFF8040, "\\red64\\green128\\blue255;"},
                                         ColorCase{clBtnText, "\\red18\\green0\\blue0;"}));

// Entries keep the given order, each ending in a semicolon; an empty list still gives the group
// and its line break.
TEST(RtfTables, ColorTableListsEntriesInOrder) {
    EXPECT_EQ(RtfColorTable({clRed, clBlue}),
              "{\\colortbl\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n");
    EXPECT_EQ(RtfColorTable({}), "{\\colortbl}\r\n");
}

struct FontCase {
    const char* face;
    uint8_t charSet;
    uint8_t pitchAndFamily;
    int index;
    const char* entry;
};

class RtfFont : public testing::TestWithParam<FontCase> {};

// In these cases the family keyword follows the high nibble of pitchAndFamily and ignores the low
// one: 0x12 and 0x60 give \froman, 0x22 gives \fswiss, and 0x5F gives \fdecorative.
TEST_P(RtfFont, EntryNamesFamilyAndCharacterSet) {
    const FontCase& c = GetParam();
    EXPECT_EQ(RtfFontEntry({c.face, c.charSet, c.pitchAndFamily}, c.index), c.entry);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, RtfFont,
    testing::Values(FontCase{"Times New Roman", 204, 0x12, 1, "{\\f1\\froman\\fcharset204 Times New Roman;}"},
                    FontCase{"Nelko", 2, 0x00, 0, "{\\f0\\fdontcare\\fcharset2 Nelko;}"},
                    FontCase{"Verdana", 0, 0x22, 3, "{\\f3\\fswiss\\fcharset0 Verdana;}"},
                    FontCase{"Courier", 1, 0x31, 0, "{\\f0\\fmodern\\fcharset1 Courier;}"},
                    FontCase{"Script", 128, 0x40, 0, "{\\f0\\fscript\\fcharset128 Script;}"},
                    FontCase{"Deco", 255, 0x5F, 0, "{\\f0\\fdecorative\\fcharset255 Deco;}"},
                    FontCase{"High", 204, 0x60, 0, "{\\f0\\froman\\fcharset204 High;}"},
                    FontCase{"Greek", 161, 0x20, 0, "{\\f0\\fswiss\\ Greek;}"}));

// Entries are numbered by position, starting at \f0.
TEST(RtfTables, FontTableNumbersFromZero) {
    EXPECT_EQ(RtfFontTable({{"Nelko", 2, 0}, {"Verdana", 204, 0x20}}),
              "{\\fonttbl{\\f0\\fdontcare\\fcharset2 Nelko;}{\\f1\\fswiss\\fcharset204 Verdana;}}\r\n");
}

// Width and height in pixels, with the picw and pich expected for them.
struct PictureCase {
    int width, height;
    int picw, pich;
};

class RtfPicture : public testing::TestWithParam<PictureCase> {};

// At 26.46875 hundredths of a millimetre per pixel: 1 pixel gives 26, 2 gives 52.9375 and so 53,
// 37 gives 979, and 100 gives 2646.875 and so 2647.
TEST_P(RtfPicture, SizesInHundredthsOfMillimetreWithBinaryBits) {
    // The bits hold zero bytes and a closing brace; \bin6 marks the next six bytes as raw data, so
    // these bytes do not break the group.
    const std::string bits("\x01\x00\x09\x00}\x00", 6);
    std::string expected = "{\\pict\\picw" + std::to_string(GetParam().picw) + "\\pich" +
                           std::to_string(GetParam().pich) + "\\wmetafile8 \\bin6 " + bits + "}";
    EXPECT_EQ(MetafileToRtf(bits, GetParam().width, GetParam().height), expected);
}

// 26.46875 per pixel; 16 and 48 pixels land on halves, rounded to even.
INSTANTIATE_TEST_SUITE_P(Sizes, RtfPicture,
                         testing::Values(PictureCase{1, 2, 26, 53}, PictureCase{16, 48, 424, 1270},
                                         PictureCase{0, 30, 0, 794}, PictureCase{100, 37, 2647, 979}));

// A fragment of a chapter: verse 1 with two words (the second without a
// gloss), then verse 2 with one word.
class CopyDocument : public testing::Test {
protected:
    // Colour table order follows Header: the Greek colour is \cf0, the verse number colour \cf1
    // and the gloss colour \cf2; font sizes double into half points, 14 to \fs28 and 10 to \fs20.
    CopyDocument() {
        Settings.GreekFont = {{"Nelko", 2, 0x00}, 14, clBlue};
        Settings.Font = {{"Verdana", 204, 0x22}, 10, clGreen};
        Settings.GreekNumberColor = clRed;
        Settings.LineHeight = 30;
        // Each unit gives header flag, Greek, gloss, metafile bits and width; the second unit's
        // bits hold zero bytes, and arch has no gloss.
        Units = {{true, "1", "", "H1", 16},
                 {false, "en", Utf8ToCp1251("в"), std::string("\0W\0", 3), 48},
                 {false, "arch", "", "W2", 2},
                 {true, "2", "", "H2", 1},
                 {false, "logos", Utf8ToCp1251("слово"), "W3", 0}};
    }

    std::string Document(TCopyForm form, std::vector<TCopyUnit> units) const {
        return BuildCopyDocument(form, units, Settings);
    }

    const std::string Header =
        "{\\rtf1\\ansi\\ansicpg1252\r\n"
        "{\\fonttbl{\\f0\\fdontcare\\fcharset2 Nelko;}{\\f1\\fswiss\\fcharset204 Verdana;}}\r\n"
        "{\\colortbl\\red0\\green0\\blue255;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}\r\n";
    const std::string GreekParagraph = "\\pard\\plain\\qj\\f0\\fs28\\uc1\\cf0 ";
    const std::string GlossParagraph = "\\pard\\plain\\qj\\f1\\fs20\\cf2 ";
    // Every document closes its last paragraph and puts a non-breaking space before the final
    // brace.
    const std::string End = "\\par\\~}";
    // The Greek words as Unicode, each character followed by its byte.
    const std::string En = "\\u949 e\\u957 n";
    const std::string Arch = "\\u945 a\\u961 r\\u968 c\\u951 h";
    const std::string Logos = "\\u955 l\\u959 o\\u947 g\\u959 o\\u963 s";
    const std::string V = Utf8ToCp1251("в");
    const std::string Slovo = Utf8ToCp1251("слово");
    TCopySettings Settings;
    std::vector<TCopyUnit> Units;
};

TEST_F(CopyDocument, TextFormsColourVerseNumbersAndSkipEmptyGlosses) {
    struct Case {
        TCopyForm form;
        bool linesBreak;
        std::string paragraph;
        std::string body;
    };
    // Without LinesBreak the verse number is followed by a plain blank; with it, each verse opens
    // a new paragraph and the number is tied to its first word with \~. The gloss form leaves out
    // arch, whose gloss is empty.
    const Case cases[] = {
        {TCopyForm::GreekText, false, GreekParagraph,
         "\\cf1 1\\cf0  " + En + " " + Arch + " \\cf1 2\\cf0  " + Logos},
        {TCopyForm::GreekText, true, GreekParagraph,
         "\\par \\cf1 1\\cf0 \\~" + En + " " + Arch + " \\par \\cf1 2\\cf0 \\~" + Logos},
        {TCopyForm::Gloss, false, GlossParagraph, "\\cf1 1\\cf2  " + V + " \\cf1 2\\cf2  " + Slovo},
        {TCopyForm::Gloss, true, GlossParagraph,
         "\\par \\cf1 1\\cf2 \\~" + V + " \\par \\cf1 2\\cf2 \\~" + Slovo},
    };
    for (const Case& c : cases) {
        // Settings is changed in place, so every case sets LinesBreak itself.
        Settings.LinesBreak = c.linesBreak;
        EXPECT_EQ(Document(c.form, Units), Header + c.paragraph + c.body + End)
            << int(c.form) << " " << c.linesBreak;
    }
}

TEST_F(CopyDocument, SelectionFromMidVerseHasNoNumberForThatVerse) {
    Settings.LinesBreak = true;
    // Starts at arch, leaving out the verse-1 header and en; the document then opens with the word
    // itself, with no \par before it.
    std::vector<TCopyUnit> fromSecondWord(Units.begin() + 2, Units.end());
    EXPECT_EQ(Document(TCopyForm::GreekText, fromSecondWord),
              Header + GreekParagraph + Arch + " \\par \\cf1 2\\cf0 \\~" + Logos + End);
}

TEST_F(CopyDocument, TrailingVerseNumberLosesItsTrailingBlank) {
    // Ends on the header of verse 2, so the number closes the document with no blank after its
    // colour switch.
    std::vector<TCopyUnit> endsWithHeader(Units.begin(), Units.begin() + 4);
    EXPECT_EQ(Document(TCopyForm::GreekText, endsWithHeader),
              Header + GreekParagraph + "\\cf1 1\\cf0  " + En + " " + Arch + " \\cf1 2\\cf0" + End);
}

// Readers that know Unicode read the Greek as Greek; older ones skip to the Nelko bytes after it.
TEST_F(CopyDocument, GreekIsUnicodeWithItsBytesAfterIt) {
    const std::pair<std::string, std::string> kCases[] = {
        // A mark and its capital are one character of two bytes.
        {"\x80" "En", "{\\uc2\\u7960 \x80" "E}\\u957 n"},
        // Punctuation whose code point names another byte in the Nelko face goes in the other font.
        {"di'", "\\u948 d\\u953 i{\\f1\\u8217 '}"},
        {"l\xF1gow:", "\\u955 l\\u972 \xF1\\u947 g\\u959 o\\u962 w{\\f1\\u183 :}"},
        {"-", "{\\f1\\u8212 -}"},
        {"\x88", "{\\f1\\u180 \x88}"},
        // A stand-alone mark keeps the Nelko face.
        {"\x80", "\\u8127 \x80"},
        // Bytes that read as themselves stay, escaped where RTF needs it.
        {"12 (a), {b}", "12 (\\u945 a), \\{\\u946 b\\}"},
    };
    // Each case is a one-unit Greek document, so only the word's encoding differs from the
    // fixture's frame.
    for (const auto& [bytes, rtf] : kCases) {
        EXPECT_EQ(Document(TCopyForm::GreekText, {{false, bytes, "", "", 0}}), Header + GreekParagraph + rtf + End)
            << bytes;
    }
}

TEST_F(CopyDocument, ReservedBytesInTextsAreEscaped) {
    // Braces and backslashes in a gloss become \{, \} and \\.
    std::vector<TCopyUnit> units = {{false, "a", "x{y}\\z", "", 0}};
    EXPECT_EQ(Document(TCopyForm::Gloss, units), Header + GlossParagraph + "x\\{y\\}\\\\z" + End);
}

TEST_F(CopyDocument, PictureFormHoldsOneGroupPerUnitSeparatedBySpaces) {
    // Each picture group takes its width from MetafileToRtf, and every unit gets the height of
    // LineHeight 30, which is 794 hundredths of a millimetre.
    auto pict = [](const std::string& picw, const std::string& bits) {
        return "{\\pict\\picw" + picw + "\\pich794\\wmetafile8 \\bin" + std::to_string(bits.size()) + " " +
               bits + "}";
    };
    // Widths 16, 48 and 2 give 424, 1270 and 53; every group is followed by a blank except the
    // last one in the document.
    const std::string all = pict("424", "H1") + " " + pict("1270", std::string("\0W\0", 3)) + " " +
                            pict("53", "W2") + " ";
    const std::string verse2 = pict("26", "H2") + " " + pict("0", "W3");
    Settings.LinesBreak = false;
    // The picture form uses the gloss paragraph's formatting; with LinesBreak, each verse's
    // pictures open with \par.
    EXPECT_EQ(Document(TCopyForm::AsOnScreen, Units), Header + GlossParagraph + all + verse2 + End);
    Settings.LinesBreak = true;
    EXPECT_EQ(Document(TCopyForm::AsOnScreen, Units),
              Header + GlossParagraph + "\\par " + all + "\\par " + verse2 + End);
}

TEST_F(CopyDocument, NothingSelectedGivesNoDocument) {
    // An empty selection yields an empty string, not even the header.
    EXPECT_EQ(Document(TCopyForm::GreekText, {}), "");
}

}  // namespace
}  // namespace tavrolex
