/*
 * Tests ParseMarkup, which rewrites an HTML-like markup string in place into plain text and fills
 * a run table whose entries start at 1-based positions, ending in one sentinel one past the text;
 * fonts met in the markup are interned as records chained off the default font. Parsed owns one
 * parse and frees those records, and its invariant check is run by every table. The tables cover
 * the plain text, the style runs, the font in effect, and bad font sizes, which raise
 * EConvertError and reset every output.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "markup/MarkupParser.h"
#include "text/CodePage1251.h"
#include "text/ParseInteger.h"

namespace tavrolex {
namespace {

// Masks built from the flag indices, to compare with Flags.Bits directly.
constexpr uint8_t B = 1 << tfBold;
constexpr uint8_t I = 1 << tfItalic;
constexpr uint8_t U = 1 << tfUnderline;
constexpr uint8_t L = 1 << tfLink;

// Owns the default font record and the records a parse hangs off it.
class Parsed {
public:
    explicit Parsed(std::string markup, int defaultSize = 10)
        : Default{"Verdana", defaultSize, clBtnText, nullptr}, Text(std::move(markup)) {
        // Text is passed in and comes back as the plain text; TextLen, Styles and LastRun are
        // filled in place.
        ParseMarkup(Text, TextLen, Styles, &Default, LastRun);
    }
    // ReleaseFonts frees the records chained from Default, so every parse must be paired with it.
    ~Parsed() { ReleaseFonts(Default); }

    std::vector<const TFontRec*> Fonts() const {
        std::vector<const TFontRec*> list;
        // The default is not part of its own chain; the list follows the chain's order.
        for (const TFontRec* f = Default.Next; f; f = f->Next) list.push_back(f);
        return list;
    }

    // The real runs and their ranges must tile the text exactly, with one
    // sentinel, and every font must be the default or an interned record.
    void ExpectInvariants() const {
        ASSERT_EQ(TextLen, static_cast<int>(Text.size()));
        // Empty text gives LastRun -1 and one entry, the sentinel at position 1.
        ASSERT_EQ(Styles.size(), static_cast<size_t>(LastRun + 2));
        EXPECT_EQ(Styles.front().Pos, 1);
        EXPECT_EQ(Styles.back().Pos, TextLen + 1);
        // Strictly increasing positions mean no run is empty.
        for (size_t i = 1; i < Styles.size(); ++i) EXPECT_LT(Styles[i - 1].Pos, Styles[i].Pos);
        auto fonts = Fonts();
        std::set<const TFontRec*> known(fonts.begin(), fonts.end());
        known.insert(&Default);
        for (int i = 0; i <= LastRun; ++i) EXPECT_TRUE(known.count(Styles[i].Style.Font)) << i;
        // No two chained records share name, size and colour.
        std::set<std::tuple<std::string, int, TColor>> distinct;
        for (const TFontRec* f : fonts) EXPECT_TRUE(distinct.insert({f->Name, f->Size, f->Color}).second);
    }

    // The style in effect at a 1-based text position.
    const TTextStyle& At(int pos) const {
        int run = 0;
        while (run < LastRun && Styles[run + 1].Pos <= pos) ++run;
        return Styles[run].Style;
    }

    TFontRec Default;
    std::string Text;
    int TextLen = -1;
    // The stale entry and the -1 and -2 start values make any output the parse leaves untouched
    // fail the checks.
    TStyles Styles{TStyle{7, {}}};  // stale content the parse must overwrite
    int LastRun = -2;
};

struct TextCase {
    const char* name;
    std::string markup;
    std::string text;
};

class MarkupText : public testing::TestWithParam<TextCase> {};

TEST_P(MarkupText, GivesPlainText) {
    Parsed p(GetParam().markup);
    EXPECT_EQ(p.Text, GetParam().text);
    p.ExpectInvariants();
}

// Breaks and paragraph tags become CR LF, source line breaks and stray '>' vanish, an unclosed '<'
// or a NUL byte ends the text, entities stay as written, and a quote does not shield '>' in an
// unknown tag.
INSTANTIATE_TEST_SUITE_P(
    Dialect, MarkupText,
    testing::Values(
        TextCase{"Empty", "", ""},
        TextCase{"StyleTagsVanish", "<b>bold</b> plain", "bold plain"},
        TextCase{"Break", "a<br>b", "a\r\nb"},
        TextCase{"Paragraph", "a<p>b", "a\r\nb"},
        TextCase{"ClosingParagraph", "a</p>b", "a\r\nb"},
        TextCase{"CapitalBreak", "a<BR>b<Br>c", "a\r\nb\r\nc"},
        TextCase{"PreIsParagraph", "<pre>x", "\r\nx"},
        TextCase{"TabDoesNotEndTagName", "<p\tclass=x>y", "\r\ny"},
        TextCase{"ConsecutiveBreaks", "<br><br>", "\r\n\r\n"},
        TextCase{"SourceLineBreaksDropped", "a\r\nb\nc\rd", "abcd"},
        TextCase{"StrayGreaterThanDropped", "x > y", "x  y"},
        TextCase{"LessThanOpensTagToEnd", "x < y", "x "},
        TextCase{"UnclosedTagEndsText", "a<b c", "a"},
        TextCase{"TagNameAtEndIsUnknown", "a<br", "a"},
        TextCase{"NoEntities", "&amp;\t&lt;", "&amp;\t&lt;"},
        TextCase{"UnknownTagsVanish", "<x>a</x><q foo=\">\">b", "a\"b"},
        TextCase{"EmptyTagVanishes", "a<>b< br>c", "abc"},
        TextCase{"ZeroByteEndsText", std::string("ab\0cd", 5), "ab"},
        TextCase{"EightBitBytesKept", "\xC0\xE1\xE2<b>\xFF</b>", "\xC0\xE1\xE2\xFF"}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

struct ExpectedRun {
    int pos;
    uint8_t flags;
    std::string link;
    // The defaulted equality lets whole run vectors be compared with EXPECT_EQ.
    bool operator==(const ExpectedRun&) const = default;
};

// Lets gtest print a mismatched run readably rather than as raw bytes.
void PrintTo(const ExpectedRun& r, std::ostream* os) {
    *os << "{" << r.pos << ", flags " << int(r.flags) << ", \"" << r.link << "\"}";
}

struct RunCase {
    const char* name;
    std::string markup;
    std::vector<ExpectedRun> runs;  // the real runs
    // sentinel is the expected position of the final table entry.
    int sentinel;
};

class MarkupRuns : public testing::TestWithParam<RunCase> {};

TEST_P(MarkupRuns, GivesRuns) {
    Parsed p(GetParam().markup);
    p.ExpectInvariants();
    std::vector<ExpectedRun> runs;
    for (int i = 0; i <= p.LastRun; ++i) {
        const TStyle& s = p.Styles[i];
        runs.push_back({s.Pos, s.Style.Flags.Bits, s.Style.Link});
        // The dialect never sets indents, so every real run must leave them zero.
        EXPECT_EQ(s.Style.LeftIndent | s.Style.FirstIndent | s.Style.WrapIndent, 0);
    }
    EXPECT_EQ(runs, GetParam().runs);
    EXPECT_EQ(p.Styles.back().Pos, GetParam().sentinel);
}

// In "BoldThenPlain" the text "bold plain" has 10 bytes, so the plain run starts at 5 and the
// sentinel sits at 11. One closing tag clears bold after two openings, one </a> ends nested links,
// a link without href keeps the outer link's target, and tags after the last character add no run.
INSTANTIATE_TEST_SUITE_P(
    Dialect, MarkupRuns,
    testing::Values(
        RunCase{"Empty", "", {}, 1},
        RunCase{"BoldThenPlain", "<b>bold</b> plain", {{1, B, ""}, {5, 0, ""}}, 11},
        RunCase{"ConsecutiveTagsShareRun", "<b><i><u>x", {{1, B | I | U, ""}}, 2},
        RunCase{"TrailingTagBecomesSentinel", "x<b></b><i>", {{1, 0, ""}}, 2},
        RunCase{"BreaksStartNoRun", "<b>a<br>b", {{1, B, ""}}, 5},
        RunCase{"FlagsAreNotCounted", "<b><b>a</b>b", {{1, B, ""}, {2, 0, ""}}, 3},
        RunCase{"SurplusCloseHarmless", "</i></u></a>x", {{1, 0, ""}}, 2},
        RunCase{"CapitalAndLongNames", "<B>a<bold>b<ul>c<img>d",
                {{1, B, ""}, {2, B, ""}, {3, B | U, ""}, {4, B | U | I, ""}}, 5},
        RunCase{"BrIsNotBold", "<br>x", {{1, 0, ""}}, 4},
        RunCase{"ClosingTagIgnoresAttributes", "<b>a</b class=\"x>y", {{1, B, ""}, {2, 0, ""}}, 3},
        RunCase{"WordRecordLink", "<a href=\"!123\">w</a>x", {{1, L, "!123"}, {2, 0, ""}}, 3},
        RunCase{"AbbrOpensLink", "<abbr>x</a>", {{1, L, ""}}, 2},
        RunCase{"UnquotedHref", "<a href=#1:2:3>x", {{1, L, "#1:2:3"}}, 2},
        RunCase{"SpacesAroundEquals", "<a  href = \"$5\" >x", {{1, L, "$5"}}, 2},
        RunCase{"CapitalAttribute", "<A HREF=%7>x", {{1, L, "%7"}}, 2},
        RunCase{"AttributeNamePrefix", "<a hrefx=%7>x", {{1, L, "%7"}}, 2},
        RunCase{"RepeatedHrefOverrides", "<a href=#1 href=#2>x", {{1, L, "#2"}}, 2},
        RunCase{"NameAndUnknownIgnored", "<a name=n title=t href=+3>x", {{1, L, "+3"}}, 2},
        RunCase{"HrefWithoutValue", "<a href>x", {{1, L, ""}}, 2},
        RunCase{"QuotedValueEndsAtGreater", "<a href=\"@1>x", {{1, L, "@1"}}, 2},
        RunCase{"UnquotedValueEndsAtQuote", "<a href=*ab\">x", {{1, L, "*ab"}}, 2},
        RunCase{"HrefAtEndOfText", "x<a href=\"#1", {{1, 0, ""}}, 2},
        RunCase{"LinkWithoutHrefInherits", "<a href=#1>x<a>y</a>z",
                {{1, L, "#1"}, {2, L, "#1"}, {3, 0, ""}}, 4},
        RunCase{"NestedLinkClosedByFirstEnd", "<a href=#1>x<a href=#2>y</a>z",
                {{1, L, "#1"}, {2, L, "#2"}, {3, 0, ""}}, 4},
        RunCase{"HrefIgnoredOnFont", "<font href=#1>x", {{1, 0, ""}}, 2}),
    [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

struct FontCase {
    const char* name;
    // Only the font at the first character is checked, so later tags in a case do not matter.
    std::string markup;  // the font in effect at the first character is checked
    int defaultSize;
    std::string face;
    int size;
    TColor color;
};

class MarkupFont : public testing::TestWithParam<FontCase> {};

TEST_P(MarkupFont, GivesFont) {
    const FontCase& c = GetParam();
    Parsed p(c.markup, c.defaultSize);
    p.ExpectInvariants();
    const TFontRec* f = p.At(1).Font;
    EXPECT_EQ(f->Name, c.face);
    EXPECT_EQ(f->Size, c.size);
    EXPECT_EQ(f->Color, c.color);
}

// Colours read as RRGGBB and are stored with the bytes reversed: "1G2H3I", with non-hex digits as
// zero, reads 10 20 30 and becomes 0x302010. Sizes depend on the default size, a nested size does
// not build on the outer one, and a huge size stops at 32767.
INSTANTIATE_TEST_SUITE_P(
    Dialect, MarkupFont,
    testing::Values(
        FontCase{"Default", "x", 10, "Verdana", 10, clBtnText},
        FontCase{"HashQuoted", "<font color=\"#0000FF\">x", 10, "Verdana", 10, clBlue},
        FontCase{"HashUnquoted", "<font color=#0000FF>x", 10, "Verdana", 10, clBlue},
        FontCase{"DigitsOnly", "<font color=\"FF0000\">x", 10, "Verdana", 10, clRed},
        FontCase{"LowerCaseDigits", "<font color=00ff00>x", 10, "Verdana", 10, 0x00FF00},
        FontCase{"ColourName", "<font color=green>x", 10, "Verdana", 10, 0},
        FontCase{"SevenDigitsNoHash", "<font color=0080000>x", 10, "Verdana", 10, 0},
        FontCase{"NonHexCountsAsZero", "<font color=1G2H3I>x", 10, "Verdana", 10, 0x302010},
        FontCase{"HashWithFiveDigits", "<font color=#FF00F>x", 10, "Verdana", 10, 0xF000FF},
        FontCase{"WordPanelGreek", "<font face=\"Nelko\" size=\"5\" color=\"#008000\">x", 10, "Nelko", 14,
                 clGreen},
        FontCase{"SizeThree", "<font size=3>x", 10, "Verdana", 8, clBtnText},
        FontCase{"SizeScalesWithDefault", "<font size=3>x", 20, "Verdana", 17, clBtnText},
        FontCase{"NegativeSize", "<font size=-1>x", 10, "Verdana", -3, clBtnText},
        FontCase{"PlusSign", "<font size=+2>x", 10, "Verdana", 6, clBtnText},
        FontCase{"ZeroDefaultSize", "<font size=5>x", 0, "Verdana", 0, clBtnText},
        FontCase{"HugeSizeClamped", "<font size=2000000000>x", 10, "Verdana", 32767, clBtnText},
        FontCase{"SizeNotNested", "<font size=5><font size=3>x", 10, "Verdana", 8, clBtnText},
        FontCase{"InheritsEnclosing", "<font face=Arial color=#FF0000><font size=5>x", 10, "Arial", 14,
                 clRed},
        FontCase{"FaceAsWritten", "<font face=\"Times New Roman\">x", 10, "Times New Roman", 10, clBtnText},
        FontCase{"LastFaceWins", "<FONT FACE=Arial face=Nelko>x", 10, "Nelko", 10, clBtnText},
        FontCase{"SizeIgnoredOnLink", "<a size=zz>x", 10, "Verdana", 10, clBtnText}),
    [](const testing::TestParamInfo<FontCase>& info) { return info.param.name; });

TEST(MarkupFonts, ClosingTagsRestoreEnclosingFontsThenDefault) {
    // The text is "abcdef": b is green, a and c red, and the surplus closing tags leave d, e and f
    // on the default font.
    Parsed p("<font color=#FF0000>a<font color=#00FF00>b</font>c</font>d</font>e</font>f");
    p.ExpectInvariants();
    EXPECT_EQ(p.At(1).Font->Color, clRed);
    EXPECT_EQ(p.At(2).Font->Color, 0x00FF00);
    EXPECT_EQ(p.At(3).Font->Color, clRed);
    for (int pos : {4, 5, 6}) EXPECT_EQ(p.At(pos).Font, &p.Default) << pos;
}

TEST(MarkupFonts, EqualFontsShareOneRecordAndFaceCaseCounts) {
    // Records are shared only on equal name, size and colour, with case counted; the bare tag at e
    // makes a Verdana record of its own, so the chain holds three records.
    Parsed p("<font face=Arial>a</font>b<font face=Arial>c</font><font face=arial>d</font><font>e");
    p.ExpectInvariants();
    EXPECT_EQ(p.At(1).Font, p.At(3).Font);
    EXPECT_NE(p.At(3).Font, p.At(4).Font);
    // A font equal to the default is a record of its own, not the default.
    EXPECT_NE(p.At(5).Font, &p.Default);
    EXPECT_EQ(p.At(5).Font->Name, "Verdana");
    ASSERT_EQ(p.Fonts().size(), 3u);
    EXPECT_EQ(p.Fonts()[0]->Name, "Arial");
    EXPECT_EQ(p.Fonts()[1]->Name, "arial");
}

TEST(MarkupFonts, AbbreviationLinkAsTheWordPanelWritesIt) {
    // The parser works on single bytes, so the token is converted to code page 1251 first.
    std::string token = Utf8ToCp1251("прич.");
    // The unquoted href ends at the quote and the quoted colour at '>', and </u> closes before any
    // text, so the link run carries only the link flag.
    Parsed p("<u><a href=*" + token + "\"><font color=\"008000></u>text</font></a> rest");
    p.ExpectInvariants();
    ASSERT_EQ(p.LastRun, 1);
    EXPECT_EQ(p.Text, "text rest");
    const TTextStyle& link = p.Styles[0].Style;
    EXPECT_EQ(link.Flags.Bits, L);
    EXPECT_EQ(link.Link, "*" + token);
    EXPECT_EQ(link.Font->Color, clGreen);
    const TTextStyle& after = p.Styles[1].Style;
    EXPECT_EQ(p.Styles[1].Pos, 5);
    EXPECT_EQ(after.Flags.Bits, 0);
    EXPECT_EQ(after.Link, "");
    EXPECT_EQ(after.Font, &p.Default);
}

TEST(MarkupRunArray, ManyRunsEndWithOneSentinel) {
    std::string markup;
    // 400 repeats give 800 bytes and 800 alternating runs: LastRun 799, the last run, plain, at
    // 800, and the sentinel at 801.
    for (int i = 0; i < 400; ++i) markup += "<b>x</b>y";
    Parsed p(markup);
    p.ExpectInvariants();
    EXPECT_EQ(p.LastRun, 799);
    EXPECT_EQ(p.Styles.back().Pos, 801);
    EXPECT_EQ(p.Styles[799].Pos, 800);
    EXPECT_FALSE(p.Styles[799].Style.Flags.Has(tfBold));
}

struct BadSizeCase {
    const char* name;
    std::string markup;
    // value is the text quoted in the expected error message.
    std::string value;
};

class MarkupBadSize : public testing::TestWithParam<BadSizeCase> {};

TEST_P(MarkupBadSize, ThrowsConversionErrorAndLeavesEmptyText) {
    TFontRec def{"Verdana", 10, clBtnText, nullptr};
    std::string text = GetParam().markup;
    // The outputs start at odd values to show that the error path resets every one of them.
    int textLen = 99, lastRun = 99;
    TStyles styles(3);
    try {
        ParseMarkup(text, textLen, styles, &def, lastRun);
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + GetParam().value + "' is not a valid integer value");
    }
    // Even when records were made before the throw, as in the Fraction case, the text ends empty
    // and the only entry is a sentinel on the default font.
    EXPECT_EQ(text, "");
    EXPECT_EQ(textLen, 0);
    EXPECT_EQ(lastRun, -1);
    ASSERT_EQ(styles.size(), 1u);
    EXPECT_EQ(styles[0].Pos, 1);
    EXPECT_EQ(styles[0].Style.Font, &def);
    // ReleaseFonts frees any records interned before the error.
    ReleaseFonts(def);
}

// Words, fractions, empty or missing values, a leading blank inside the quotes, values beyond 32
// bits and a value cut off by the end of text all raise the conversion error.
INSTANTIATE_TEST_SUITE_P(
    Errors, MarkupBadSize,
    testing::Values(BadSizeCase{"Word", "ab<font size=\"big\">c", "big"},
                    BadSizeCase{"Fraction", "<font color=#FF0000>x<font size=1.5>y", "1.5"},
                    BadSizeCase{"NoValue", "<font size>x", ""},
                    BadSizeCase{"EmptyQuoted", "<font size=\"\">x", ""},
                    BadSizeCase{"LeadingSpaceInQuotes", "<font size=\" 3\">x", " 3"},
                    BadSizeCase{"Overflow", "<font size=99999999999>x", "99999999999"},
                    BadSizeCase{"ValueCutByEndOfText", "<font size=\"3", ""}),
    [](const testing::TestParamInfo<BadSizeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tavrolex
