// Reading the text format: each input is parsed and compared in its written form, which shows
// names, values, order and merging at once.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "settings/IniFile.h"

namespace tavrolex {
namespace {

struct FormatCase {
    const char* what;
    std::string text;
    std::string written;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.what; }

class IniFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(IniFormat, ParsesIntoWrittenForm) {
    TIniStorage ini;
    ini.LoadFromText(GetParam().text);
    EXPECT_EQ(ini.SaveToText(), GetParam().written);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Cases, IniFormat,
    testing::Values(
        FormatCase{"blanks around equals read alike", "[s]\r\na=1\r\nb   =   2\r\nc\t=\b3\t\r\n",
                   "[s]\r\na = 1\r\nb = 2\r\nc = 3\r\n\r\n"},
        FormatCase{"key without value", "[s]\nHistory1\n  name  \n", "[s]\r\nHistory1\r\nname\r\n\r\n"},
        FormatCase{"empty value is no value", "[s]\nk =   \n", "[s]\r\nk\r\n\r\n"},
        FormatCase{"repeated key keeps first place and last value", "[s]\na=1\nb=2\na=3\n",
                   "[s]\r\na = 3\r\nb = 2\r\n\r\n"},
        FormatCase{"repeated section merges at first place", "[a]\nx=1\n[b]\ny=2\n[a]\nz=3\nx=4\n",
                   "[a]\r\nx = 4\r\nz = 3\r\n\r\n[b]\r\ny = 2\r\n\r\n"},
        FormatCase{"comments", "; head\n[s]\n   ; indented\nk=v\n;k=w\n", "[s]\r\nk = v\r\n\r\n"},
        FormatCase{"keys before the first section are ignored", "a=1\nb\n[s]\nc=2\n", "[s]\r\nc = 2\r\n\r\n"},
        FormatCase{"header: blanks and the rest of the line", "[  Main Form  ] tail = 1\nk=v\n",
                   "[Main Form]\r\nk = v\r\n\r\n"},
        FormatCase{"header without closing bracket", "[open\nk=v", "[open]\r\nk = v\r\n\r\n"},
        FormatCase{"empty section name", "[]\nk=v\n", "[]\r\nk = v\r\n\r\n"},
        FormatCase{"any run of CR and LF ends a line", "[s]\rk=v\n\n\r\n\r\rj=w\n\rl", "[s]\r\nk = v\r\nj = w\r\nl\r\n\r\n"},
        FormatCase{"blank-only lines are ignored", "[s]\n \t \nk=v\n\b\n", "[s]\r\nk = v\r\n\r\n"},
        FormatCase{"further equals signs belong to the value", "[s]\nk = a = b=\n", "[s]\r\nk = a = b=\r\n\r\n"},
        FormatCase{"empty key names are ignored", "[s]\n=v\n  = w\n", "[s]\r\n\r\n"},
        FormatCase{"names keep their letter case", "[S]\nK=1\n[s]\nk=2\nK=3\n",
                   "[S]\r\nK = 1\r\n\r\n[s]\r\nk = 2\r\nK = 3\r\n\r\n"},
        FormatCase{"zero bytes are skipped, the lines after them kept",
                   "[s]\nk=v\0\nj=w\0x\n\0\0\0[t]\nl=1\n[\0u]\nm\0=2\n"s,
                   "[s]\r\nk = v\r\nj = wx\r\n\r\n[t]\r\nl = 1\r\n\r\n[u]\r\nm = 2\r\n\r\n"},
        FormatCase{"a UTF-8 byte-order mark before the first header", "\xEF\xBB\xBF[s]\r\nk=v\r\n",
                   "[s]\r\nk = v\r\n\r\n"},
        FormatCase{"only a leading byte-order mark is skipped", "[s]\n\xEF\xBB\xBFk=v\n",
                   "[s]\r\n\xEF\xBB\xBFk = v\r\n\r\n"},
        FormatCase{"code page 1251 bytes pass unchanged", "[\xC8\xEC\xFF]\n\xCA\xEB\xFE\xF7=\xE7\xED\xE0\xF7\n",
                   "[\xC8\xEC\xFF]\r\n\xCA\xEB\xFE\xF7 = \xE7\xED\xE0\xF7\r\n\r\n"},
        FormatCase{"empty text", "", ""},
        FormatCase{"only comments and blanks", "  ; x\r\n\r\n\t\r\n", ""}),
    [](const testing::TestParamInfo<FormatCase>& info) { return "Case" + std::to_string(info.index); });

TEST(IniFormat, WrittenFormReadsBackUnchanged) {
    TIniStorage ini;
    ini.LoadFromText("[a]\nx=1\ny\n[b]\nz = two words \n");
    const std::string written = ini.SaveToText();
    TIniStorage again;
    again.LoadFromText(written);
    EXPECT_EQ(again.SaveToText(), written);
}

TEST(IniFormat, WrittenFormInCreationOrder) {
    TIniStorage ini;
    ini.OpenSection("b");
    ini.WriteString("x", "1");
    ini.WriteString("y", "");
    ini.OpenSection("a");
    ini.WriteInteger("n", -3);
    ini.OpenSection("b");
    ini.WriteString("x", "2");  // keeps its place
    ini.WriteString("w", "3");
    EXPECT_EQ(ini.SaveToText(), "[b]\r\nx = 2\r\ny\r\nw = 3\r\n\r\n[a]\r\nn = -3\r\n\r\n");
}

}  // namespace
}  // namespace tavrolex
