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
#include "text/NelkoUnicode.h"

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
        std::string command = "cd '" + Dir.string() + "' && " + Environment + "timeout 180 soffice --headless " +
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

    // LibreOffice sees only the fonts of the system and, when asked, the Nelko face of the sources:
    // a home of its own hides any Nelko the user has installed.
    void UseFonts(bool withNelko) {
        const fs::path home = Dir / (withNelko ? "home-nelko" : "home");
        fs::create_directories(home / "data" / "fonts");
        if (withNelko)
            fs::copy_file(TAVROLEX_SOURCE_DIR "/data/Nelko.ttf", home / "data" / "fonts" / "Nelko.ttf",
                          fs::copy_options::overwrite_existing);
        Environment = "HOME='" + home.string() + "' XDG_DATA_HOME='" + (home / "data").string() +
                      "' XDG_CACHE_HOME='" + (home / "cache").string() + "' XDG_CONFIG_HOME='" +
                      (home / "config").string() + "' ";
    }

    fs::path Dir;
    std::string Environment;
    TCopySettings Settings;
};

// The font family pdftohtml -xml gives the first text element holding Text; empty when none does.
std::string FontOfText(const std::string& xml, const std::string& text) {
    const size_t at = xml.find(text);
    const size_t element = at == std::string::npos ? at : xml.rfind("<text ", at);
    if (element == std::string::npos) return {};
    const size_t idStart = xml.find("font=\"", element) + 6;
    const std::string id = xml.substr(idStart, xml.find('"', idStart) - idStart);
    const size_t fontspec = xml.find("<fontspec id=\"" + id + "\"");
    if (fontspec == std::string::npos) return {};
    const size_t familyStart = xml.find("family=\"", fontspec) + 8;
    return xml.substr(familyStart, xml.find('"', familyStart) - familyStart);
}

// John 1:1-3 copied as Greek text with each verse on a line of its own.
const char* const kJohn1[] = {
    "Ἐν ἀρχῇ ἦν ὁ λόγος, καὶ ὁ λόγος ἦν πρὸς τὸν θεόν, καὶ θεὸς ἦν ὁ λόγος.",
    "οὗτος ἦν ἐν ἀρχῇ πρὸς τὸν θεόν.",
    "πάντα δι’ αὐτοῦ ἐγένετο, καὶ χωρὶς αὐτοῦ ἐγένετο οὐδὲ ἕν ὃ γέγονεν.",
};

TEST_F(LibreOfficeReads, GreekCopyReadsAsUnicodeGreekWithOrWithoutNelko) {
    std::vector<TCopyUnit> units;
    std::string expected;
    for (int verse = 1; verse <= 3; ++verse) {
        units.push_back({true, std::to_string(verse), "", "", 0});
        std::istringstream words(kJohn1[verse - 1]);
        for (std::string word; words >> word;) units.push_back({false, UnicodeToNelko(word), "", "", 0});
        expected += std::to_string(verse) + "\u00A0" + kJohn1[verse - 1] + "\n";
    }
    const std::string document = BuildCopyDocument(TCopyForm::GreekText, units, Settings);
    for (bool withNelko : {true, false}) {
        SCOPED_TRACE(withNelko ? "with Nelko" : "without Nelko");
        UseFonts(withNelko);
        // The blank before each verse's paragraph break is layout, not text.
        std::string text;
        std::istringstream lines(Read(Convert(document, "txt:Text (encoded):UTF8", "txt")));
        for (std::string line; std::getline(lines, line);) {
            while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
            text += line + "\n";
        }
        EXPECT_NE(text.find(expected), std::string::npos) << text;
        // The Greek is drawn with Nelko's own glyphs when the reader has the face, else with another.
        const fs::path pdf = Convert(document, "pdf", "pdf"), xml = Dir / "doc.xml";
        ASSERT_EQ(std::system(("pdftohtml -xml -stdout -i '" + pdf.string() + "' > '" + xml.string() + "'").c_str()), 0);
        EXPECT_EQ(FontOfText(Read(xml), "λόγος").find("Nelko") != std::string::npos, withNelko) << Read(xml);
    }
}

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
