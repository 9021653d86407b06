// Sections, typed reads and writes, and the Sync accessors in both directions.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "settings/IniFile.h"

namespace tavrolex {
namespace {

// A section "s" holding one key "k" with the given value text ("k" alone when empty).
TIniFile WithValue(const std::string& value) {
    // The key is written with CRLF and spaces around the equals sign.
    TIniFile ini;
    ini.LoadFromText("[s]\r\nk = " + value + "\r\n");
    // Reads and writes act on the selected section, so a section must be chosen first.
    ini.SelectSection("s");
    return ini;
}

struct IntegerCase {
    std::string value;
    int expected;
};

// Google Test calls this to print a failing parameter as its quoted value instead of raw bytes.
void PrintTo(const IntegerCase& c, std::ostream* os) { *os << '"' << c.value << '"'; }

class IniReadInteger : public testing::TestWithParam<IntegerCase> {};

TEST_P(IniReadInteger, ReadsLeadingNumber) {
    // The default 77 shows only for an empty value. Text with no leading number gives 0.
    EXPECT_EQ(WithValue(GetParam().value).ReadInteger("k", 77), GetParam().expected);
}

// Leading digits are read and the rest ignored, so "1 2" gives 1. Out-of-range values clamp to
// INT_MAX or INT_MIN.
INSTANTIATE_TEST_SUITE_P(Values, IniReadInteger,
                         testing::Values(IntegerCase{"12", 12}, IntegerCase{"12abc", 12}, IntegerCase{"abc", 0},
                                         IntegerCase{"-5", -5}, IntegerCase{"+7", 7}, IntegerCase{"-", 0},
                                         IntegerCase{"1 2", 1}, IntegerCase{"", 77},
                                         IntegerCase{"99999999999", INT_MAX},
                                         IntegerCase{"-99999999999", INT_MIN},
                                         IntegerCase{"-2147483648", INT_MIN}));

struct BoolCase {
    std::string value;
    bool defaultValue;
    bool expected;
};

void PrintTo(const BoolCase& c, std::ostream* os) { *os << '"' << c.value << "\" default " << c.defaultValue; }

class IniReadBool : public testing::TestWithParam<BoolCase> {};

TEST_P(IniReadBool, TrueExactlyForOne) {
    EXPECT_EQ(WithValue(GetParam().value).ReadBool("k", GetParam().defaultValue), GetParam().expected);
}

// True only when the value reads as the number 1, so "1x" counts. Any other number or text gives
// false, and only an empty value gives the default.
INSTANTIATE_TEST_SUITE_P(Values, IniReadBool,
                         testing::Values(BoolCase{"1", false, true}, BoolCase{"0", true, false},
                                         BoolCase{"2", true, false}, BoolCase{"1x", false, true},
                                         BoolCase{"abc", true, false}, BoolCase{"", true, true},
                                         BoolCase{"", false, false}));

struct BinaryCase {
    std::string value;
    size_t size;
    bool ok;
    std::vector<uint8_t> buffer;  // after the read; the buffer starts as 0xEE bytes
};

void PrintTo(const BinaryCase& c, std::ostream* os) { *os << '"' << c.value << "\" into " << c.size; }

class IniReadBinary : public testing::TestWithParam<BinaryCase> {};

TEST_P(IniReadBinary, DecodesHexPairs) {
    const BinaryCase& c = GetParam();
    // Filled with 0xEE so that bytes the read did not write stay visible.
    std::vector<uint8_t> buffer(c.size, 0xEE);
    EXPECT_EQ(WithValue(c.value).ReadBinary("k", buffer.data(), buffer.size()), c.ok);
    EXPECT_EQ(buffer, c.buffer);
}

// Pairs may be in either case. A value with more characters than twice the buffer size fails
// without writing. Shorter values succeed and leave the rest untouched, a trailing odd digit is
// ignored, and an empty value or a zero-size buffer fails.
INSTANTIATE_TEST_SUITE_P(
    Values, IniReadBinary,
    testing::Values(BinaryCase{"01", 1, true, {0x01}}, BinaryCase{"0a", 1, true, {0x0A}},
                    BinaryCase{"0A", 1, true, {0x0A}}, BinaryCase{"ff10", 2, true, {0xFF, 0x10}},
                    BinaryCase{"01", 3, true, {0x01, 0xEE, 0xEE}},
                    BinaryCase{"0102", 1, false, {0xEE}},  // longer than the buffer
                    BinaryCase{"010", 1, false, {0xEE}},
                    BinaryCase{"01G2", 2, true, {0x01, 0xEE}},  // stops at the first non-hex pair
                    BinaryCase{"012", 2, true, {0x01, 0xEE}}, BinaryCase{"", 1, false, {0xEE}},
                    BinaryCase{"01", 0, false, {}}));

TEST(IniAccess, ReadsWithoutValueOrKeyGiveDefault) {
    TIniFile ini = WithValue("");
    // An empty value reads as the default, yet the key still exists.
    EXPECT_EQ(ini.ReadString("k", "def"), "def");
    EXPECT_EQ(ini.ReadString("missing", "def"), "def");
    EXPECT_EQ(ini.ReadInteger("missing", 5), 5);
    EXPECT_TRUE(ini.KeyExists("k"));
    // Key names are case-sensitive.
    EXPECT_FALSE(ini.KeyExists("K"));
}

TEST(IniAccess, WriteBinaryUsesUppercasePairs) {
    TIniFile ini;
    ini.OpenSection("s");
    const uint8_t bold[] = {0x01};
    const uint8_t bytes[] = {0xAB, 0x0C, 0x00};
    ini.WriteBinary("Style", bold, sizeof bold);
    ini.WriteBinary("Bytes", bytes, sizeof bytes);
    EXPECT_EQ(ini.ReadString("Style", ""), "01");
    // Each byte becomes two uppercase digits, including 00 for zero.
    EXPECT_EQ(ini.ReadString("Bytes", ""), "AB0C00");
}

TEST(IniAccess, NoCurrentSectionReadsDefaultsAndIgnoresWrites) {
    TIniFile ini;
    ini.LoadFromText("[a]\nk=1\n");
    // A failed select leaves no current section, so the write and erase that follow do nothing.
    EXPECT_FALSE(ini.SelectSection("b"));
    EXPECT_EQ(ini.CurrentSection(), nullptr);
    ini.WriteString("k", "2");
    ini.EraseSection();
    EXPECT_EQ(ini.ReadInteger("k", 9), 9);
    EXPECT_EQ(ini.KeyNames(), "");
    EXPECT_FALSE(ini.KeyExists("k"));
    // Saving rewrites the loaded text in its own form: spaces around the equals sign, CRLF, and a
    // blank line after each section.
    EXPECT_EQ(ini.SaveToText(), "[a]\r\nk = 1\r\n\r\n");
}

TEST(IniAccess, SectionsAndKeyNames) {
    TIniFile ini;
    // A line with no equals sign, such as History1, is kept as a key name.
    ini.LoadFromText("[a]\nx=1\nHistory1\ny=2\n[b]\n");
    ASSERT_TRUE(ini.SelectSection("a"));
    EXPECT_EQ(ini.KeyNames(), "x\r\nHistory1\r\ny");
    // Erasing empties the section's keys but keeps its header in the saved text.
    ini.EraseSection();
    EXPECT_EQ(ini.KeyNames(), "");
    EXPECT_TRUE(ini.SelectSection("b"));
    // OpenSection adds a new section at the end and selects it.
    ini.OpenSection("c");
    ini.WriteString("z", "3");
    EXPECT_EQ(ini.SaveToText(), "[a]\r\n\r\n[b]\r\n\r\n[c]\r\nz = 3\r\n\r\n");
}

struct Settings {
    int width = 0;
    bool toolbar = false;
    uint8_t style = 0;
    std::string face;
};

// One routine for both directions, as the settings code uses it.
void Exchange(TIniFile& ini, Settings& s, std::vector<bool>& results) {
    ini.OpenSection("Main");
    const int width = ini.SyncInteger("Width", s.width);
    const bool toolbar = ini.SyncBool("Toolbar", s.toolbar);
    results.push_back(ini.SyncBinary("Style", &s.style, 1));
    const std::string face = ini.SyncString("Face", s.face);
    // Writing, set by the caller, chooses the direction. SyncBinary fills s.style itself when
    // reading.
    if (!ini.Writing) {
        s.width = width;
        s.toolbar = toolbar;
        s.face = face;
    } else {
        results.push_back(width == s.width);
        results.push_back(toolbar);
        results.push_back(face == s.face);
    }
}

TEST(IniSync, WritesThenReadsTheSameValues) {
    Settings saved{640, true, 0x01, "Times New Roman"};
    TIniFile out;
    out.Writing = true;
    std::vector<bool> writeResults;
    Exchange(out, saved, writeResults);
    // SyncBinary and SyncBool give false when writing; SyncInteger and SyncString give the value.
    EXPECT_EQ(writeResults, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(out.SaveToText(), "[Main]\r\nWidth = 640\r\nToolbar = 1\r\nStyle = 01\r\nFace = Times New Roman\r\n\r\n");

    TIniFile in;
    in.LoadFromText(out.SaveToText());
    Settings loaded;
    std::vector<bool> readResults;
    Exchange(in, loaded, readResults);
    // When reading, only SyncBinary's result is kept; it is true because the Style key was found.
    EXPECT_EQ(readResults, std::vector<bool>{true});
    EXPECT_EQ(loaded.width, 640);
    EXPECT_TRUE(loaded.toolbar);
    EXPECT_EQ(loaded.style, 0x01);
    EXPECT_EQ(loaded.face, "Times New Roman");
}

TEST(IniSync, ReadingAMissingSectionKeepsCurrentValues) {
    TIniFile in;
    Settings s{100, true, 0x02, "Arial"};
    std::vector<bool> results;
    // With no Main section loaded, each Sync read hands back the value passed in, and SyncBinary
    // reports false and leaves style as it was.
    Exchange(in, s, results);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(s.width, 100);
    EXPECT_TRUE(s.toolbar);
    EXPECT_EQ(s.style, 0x02);
    EXPECT_EQ(s.face, "Arial");
}

}  // namespace
}  // namespace tavrolex
