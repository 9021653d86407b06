// Plain text of markup for copying: byte for byte, and as Unicode with the Greek face read as Greek.
#include <gtest/gtest.h>

#include <string>

#include "markup/MarkupParser.h"
#include "markup/MarkupText.h"
#include "markup/TextStyle.h"
#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

// Each case names its instantiated test, through the lambda at the end of the suite, and pairs
// markup with its expected plain text as code page 1251 bytes.
struct MarkupCase {
    const char* name;
    std::string markup;
    std::string text;
};

class PlainMarkupText : public testing::TestWithParam<MarkupCase> {};

TEST_P(PlainMarkupText, AppendsPlainText) {
    // Starting the buffer with a prefix shows that MarkupToText appends to what the caller already
    // holds instead of replacing it.
    std::string text = "before|";
    MarkupToText(GetParam().markup, text);
    EXPECT_EQ(text, "before|" + GetParam().text);
    // Without the Greek face the Unicode text is the same text read as code page 1251.
    EXPECT_EQ(MarkupToUnicodeText(GetParam().markup), Cp1251ToUtf8(GetParam().text));
}

// Only <br> in any letter case, </br>, and opening p or pre tags (attributes allowed) become CR
// LF; <br/>, <br >, </p> and every other tag vanish. Source line breaks are dropped, while spaces,
// ">" and entities stay as written. An unclosed "<" swallows the rest of the input.
INSTANTIATE_TEST_SUITE_P(
    Tags, PlainMarkupText,
    testing::Values(MarkupCase{"Empty", "", ""},
                    MarkupCase{"Break", "a<br>b<BR>c<Br>d", "a\r\nb\r\nc\r\nd"},
                    MarkupCase{"ClosingBreak", "a</br>b", "a\r\nb"},
                    MarkupCase{"BreakWithSlashOrSpace", "a<br/>b<br >c", "abc"},
                    MarkupCase{"OpeningParagraph", "a<p>b<P align=center>c<pre>d", "a\r\nb\r\nc\r\nd"},
                    MarkupCase{"ClosingParagraph", "a</p>b", "ab"},
                    MarkupCase{"OtherTags", "<font color=\"#FF0000\"><b>a</b></font><a href=#1>b</a>", "ab"},
                    MarkupCase{"SourceLineBreaks", "a\r\nb\nc\r", "abc"},
                    MarkupCase{"SpacesAndEntitiesKept", " a > b &amp; ", " a > b &amp; "},
                    MarkupCase{"UnclosedTagEnds", "a<b c", "a"},
                    MarkupCase{"LoneLessThanAtEnd", "a<", "a"},
                    MarkupCase{"EightBit", "\xC0<br>\xFF", "\xC0\r\n\xFF"}),
    [](const testing::TestParamInfo<MarkupCase>& info) { return info.param.name; });

struct UnicodeCase {
    const char* name;
    std::string markup;
    // Compared as UTF-8 against the std::string that MarkupToUnicodeText returns.
    const char* text;  // UTF-8
};

class MarkupUnicode : public testing::TestWithParam<UnicodeCase> {};

TEST_P(MarkupUnicode, GreekFaceReadsAsGreek) {
    EXPECT_EQ(MarkupToUnicodeText(GetParam().markup), GetParam().text);
}

// The Nelko face, matched in any letter case, turns its text Greek until the font that set it
// closes. A nested font without a face keeps it, a nested face ends it only inside itself, stray
// closing tags change nothing, and an unclosed face lasts to the end.
INSTANTIATE_TEST_SUITE_P(
    Faces, MarkupUnicode,
    testing::Values(
        UnicodeCase{"WordPanel", "<font face=\"Nelko\" size=\"5\" color=\"#0000FF\">l\xF1gow</font><br>" +
                                     Utf8ToCp1251("слово, речь"),
                    "λόγος\r\nслово, речь"},
        UnicodeCase{"ResultLine", "<font face=\"Nelko\" size=\"5\"> <a href=\"!12\"><font color=\"FF0000\">a\xE9t\xC6n"
                                  "</font></a> kai</font><br>",
                    " αὐτῶν και\r\n"},
        UnicodeCase{"MarkAndCapitalInTwoRuns", "<font face=Nelko>\x80<font color=red>E</font>n</font>", "Ἐν"},
        UnicodeCase{"FaceInAnyCase", "<FONT FACE=nelko>ab</FONT>ab", "αβab"},
        UnicodeCase{"FontWithoutFaceKeepsIt", "<font face=\"Nelko\"><font size=3>a</font>b</font>c", "αβc"},
        UnicodeCase{"InnerFaceEnds", "<font face=Nelko>a<font face=Verdana>a</font>a</font>", "αaα"},
        UnicodeCase{"StrayClosingTags", "</font><font face=Nelko>a</font></font>a", "αa"},
        UnicodeCase{"BreakInsideGreek", "<font face=Nelko>a<br>b<p>c</font>", "α\r\nβ\r\nψ"},
        UnicodeCase{"UnclosedGreek", "<font face=Nelko>logos", "λογοσ"}),
    [](const testing::TestParamInfo<UnicodeCase>& info) { return info.param.name; });

// A selection of a parsed text, as the markup view copies it.
TEST(StyledTextToUnicode, ConvertsTheRunsOfTheRange) {
    // Cyrillic parts go through Utf8ToCp1251, while the Greek face's bytes are written raw, so the
    // text mixes both readings.
    std::string text = Utf8ToCp1251("<b>Слово</b> и <font face=\"Nelko\">") + "l\xF1gow" +
                       Utf8ToCp1251("</font><p>конец");
    int length = 0, lastRun = 0;
    TStyles styles;
    TFontRec font{"Verdana", 10, 0, nullptr};
    // ParseMarkup fills length with the plain text length and styles with the runs, using font as
    // the base font record.
    ParseMarkup(text, length, styles, &font, lastRun);
    // Start and count are 0-based positions in the parsed plain text. "Слово и " takes 0..7, the
    // Greek word 8..12 and the paragraph's CR LF 13..14, so {6, 4} gives "и λό". A count past the
    // end is cut, and a start at the end or below zero gives nothing.
    const struct {
        int start, count;
        const char* copied;
    } kCases[] = {
        {0, length, "Слово и λόγος\r\nконец"},
        {8, 5, "λόγος"},
        {9, 2, "όγ"},
        {6, 4, "и λό"},
        {10, 100, "γος\r\nконец"},
        {0, 0, ""},
        {length, 1, ""},
        {-1, 3, ""},
    };
    for (const auto& c : kCases) {
        // Labels each failure with the start of its range.
        SCOPED_TRACE(c.start);
        EXPECT_EQ(StyledTextToUnicode(text, styles, c.start, c.count), c.copied);
    }
    // With no runs at all the text is code page 1251.
    EXPECT_EQ(StyledTextToUnicode("ab", {}, 0, 2), "ab");
    // Releases the fonts of the record given to ParseMarkup, once the conversions are done.
    ReleaseFonts(font);
}

}  // namespace
}  // namespace tavrolex
