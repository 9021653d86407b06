// Opens the copied documents with an independent RTF reader.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "export/RTF.h"
#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

namespace fs = std::filesystem;

bool HaveSoffice() { return std::system("command -v soffice >/dev/null 2>&1") == 0; }

class LibreOfficeReads : public testing::Test {
protected:
    void SetUp() override {
        if (!HaveSoffice()) GTEST_SKIP() << "soffice (LibreOffice) is not installed";
        Dir = fs::temp_directory_path() /
              ("tavrolex-rtf-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(Dir);
        fs::create_directories(Dir);
        Settings.GreekFont = {{"Nelko", 0, 0x00}, 14, clBlue};
        Settings.Font = {{"DejaVu Sans", 204, 0x20}, 10, clBtnText};
        Settings.LineHeight = 40;
        Settings.LinesBreak = true;
    }
    void TearDown() override {
        if (!Dir.empty()) fs::remove_all(Dir);
    }

    // Converts doc.rtf in Dir with the given filter; returns the output path.
    fs::path Convert(const std::string& document, const std::string& filter, const std::string& ext) {
        fs::path rtf = Dir / "doc.rtf";
        std::ofstream(rtf, std::ios::binary) << document;
        std::string command = "cd '" + Dir.string() + "' && timeout 180 soffice --headless " +
                              "-env:UserInstallation=file://" + (Dir / "profile").string() +
                              " --convert-to '" + filter + "' --outdir '" + Dir.string() +
                              "' doc.rtf >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return Dir / ("doc." + ext);
    }

    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path Dir;
    TCopySettings Settings;
};

TEST_F(LibreOfficeReads, GlossCopyKeepsRussianAndVerseNumbers) {
    std::vector<TCopyUnit> units = {{true, "16", "", "", 0},
                                    {false, "Outw", Utf8ToCp1251("Так"), "", 0},
                                    {false, "gar", Utf8ToCp1251("ибо возлюбил"), "", 0},
                                    {true, "17", "", "", 0},
                                    {false, "ou", Utf8ToCp1251("не"), "", 0}};
    fs::path txt = Convert(BuildCopyDocument(TCopyForm::Gloss, units, Settings), "txt:Text (encoded):UTF8", "txt");
    std::string text = Read(txt);
    EXPECT_NE(text.find("16"), std::string::npos) << text;
    EXPECT_NE(text.find("Так ибо возлюбил"), std::string::npos) << text;
    // With LinesBreak every verse is a paragraph of its own.
    EXPECT_NE(text.find("\n17"), std::string::npos) << text;
}

TEST_F(LibreOfficeReads, PictureCopyConvertsToPdf) {
    // The smallest valid Windows metafile: a header and the end record.
    const std::string wmf("\x01\x00\x09\x00\x00\x03\x0C\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00"
                          "\x03\x00\x00\x00\x00\x00",
                          24);
    std::vector<TCopyUnit> units = {{true, "1", "", wmf, 20}, {false, "en", "", wmf, 60}};
    fs::path pdf = Convert(BuildCopyDocument(TCopyForm::AsOnScreen, units, Settings), "pdf", "pdf");
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(Read(pdf).rfind("%PDF", 0), 0u);
}

}  // namespace
}  // namespace tavrolex
