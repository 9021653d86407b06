// Our metafiles and copy documents opened by independent readers: LibreOffice and libemf2svg.
// Each test is skipped when its reader is not installed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ExportStyle.h"
#include "export/ExportLayout.h"
#include "export/Metafile.h"
#include "export/RTF.h"
#include "text/CodePage1251.h"
#include "text/NelkoUnicode.h"

namespace tavrolex {
namespace {

using namespace metafile_test;
namespace fs = std::filesystem;

// Asks the shell whether the tool is on PATH; command -v exits with 0 only when it finds the name,
// and its output is discarded.
bool Have(const char* tool) { return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0; }

// Reads a whole file as raw bytes, whatever the converter wrote.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Drops spaces, line breaks and form feeds so that the text pdftotext extracts can be searched for
// whole words.
std::string WithoutBlanks(std::string s) {
    std::erase_if(s, [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\f'; });
    return s;
}

// The value of the first name="..." at or after from; empty when there is none.
std::string Attribute(const std::string& text, size_t from, const std::string& name) {
    const std::string key = name + "=\"";
    const size_t at = text.find(key, from);
    if (at == std::string::npos) return {};
    const size_t start = at + key.size();
    // A missing closing quote makes the length run to the end of text; a from of npos, as when the
    // TextPosition search fails, gives an empty result.
    return text.substr(start, text.find('"', start) - start);
}

// Words in the Nelko encoding (Latin letters stand for Greek ones) with Russian glosses.
struct Word {
    const char* greek;
    const char* gloss;  // UTF-8
};
// Twelve words, with oJ, logos and hn each appearing twice; the checks below only ask that each
// word is present.
const Word kWords[] = {{"Ejn", "В"},     {"arch", "начале"}, {"hn", "было"},   {"oJ", "-"},
                       {"logos", "Слово"}, {"kai", "и"},      {"oJ", "-"},      {"logos", "Слово"},
                       {"hn", "было"},   {"pros", "у"},      {"ton", "-"},     {"qeon", "Бога"}};

// John 1:1 as boxes measured with the fixed widths of the test style.
std::vector<TExportBox> VerseBoxes(const TExportStyle& style) {
    // A verse-header box for 1, then one box per word, thirteen in all; each word box is as wide
    // as the widest of its Greek, gloss and parsing lines, each measured with its own font's
    // widths.
    std::vector<TExportBox> boxes;
    TExportBox header;
    header.VerseHeader = true;
    header.Greek = "1";
    header.GreekWidth = header.Width = style.GreekFont.Widths['1'];
    boxes.push_back(header);
    for (const Word& w : kWords) {
        TExportBox b;
        b.Word = true;
        b.Greek = w.greek;
        b.Mnem = "N-NSM";
        // Glosses are stored in code page 1251, the form the export draws, while kWords keeps
        // UTF-8 to match what the readers put out.
        b.Gloss = Utf8ToCp1251(w.gloss);
        b.GreekWidth = TGreekLayout::TextWidthOf(b.Greek, style.GreekFont.Widths, 0);
        b.Width = std::max({b.GreekWidth, TGreekLayout::TextWidthOf(b.Gloss, style.Font.Widths, 0),
                            TGreekLayout::TextWidthOf(b.Mnem, style.MnemFont.Widths, 0)});
        boxes.push_back(b);
    }
    return boxes;
}

// The test style with larger fonts; LineHeight is 28 + 14 + 16 + 28 = 86, which the frame height
// check multiplies by three.
TExportStyle ReadableStyle() {
    TExportStyle s = MakeStyle();
    s.GreekFont = MakeFont("Nelko", 14, 28, 0xFF0000);
    s.MnemFont = MakeFont("DejaVu Sans", 7, 14, 0x008000);
    s.Font = MakeFont("DejaVu Sans", 9, 16, 0x000000);
    s.LineGap = 28;
    s.LineHeight = 28 + 14 + 16 + 28;
    return s;
}

class Readers : public testing::Test {
protected:
    void SetUp() override {
        // One directory per test, named after it; any leftover from an earlier run is removed so
        // that a stale output cannot pass for a new one.
        Dir = fs::temp_directory_path() /
              ("tavrolex-metafile-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(Dir);
        fs::create_directories(Dir);
    }
    void TearDown() override { fs::remove_all(Dir); }

    fs::path Write(const std::string& name, const std::string& bytes) {
        std::ofstream(Dir / name, std::ios::binary) << bytes;
        return Dir / name;
    }

    // Converts files in Dir with LibreOffice, all in one run; returns the output paths (which may be
    // missing).
    std::vector<fs::path> Soffice(const std::vector<std::string>& names, const std::string& filter,
                                  const std::string& ext) {
        // A profile inside Dir keeps this run apart from the user's own LibreOffice profile, and
        // timeout ends a conversion that hangs.
        std::string command = "cd '" + Dir.string() + "' && timeout 300 soffice --headless -env:UserInstallation=file://" +
                              (Dir / "profile").string() + " --convert-to '" + filter + "' --outdir '" + Dir.string() + "'";
        for (const std::string& name : names) command += " '" + name + "'";
        command += " >/dev/null 2>&1";
        // EXPECT rather than ASSERT, so the paths are still returned and each caller's own checks
        // report what is missing.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::vector<fs::path> out;
        // Each output is named after its input's stem with the new extension.
        for (const std::string& name : names) out.push_back(Dir / (fs::path(name).stem().string() + "." + ext));
        return out;
    }
    fs::path Soffice(const std::string& name, const std::string& filter, const std::string& ext) {
        return Soffice(std::vector<std::string>{name}, filter, ext).front();
    }

    fs::path Dir;
};

// Turns a length LibreOffice gives in centimetres back into pixels at the writer's resolution,
// rounded to the nearest pixel.
int Pixels(double centimetres) { return static_cast<int>(std::lround(centimetres / 2.54 * TEmfWriter::kPixelsPerInch)); }

TEST_F(Readers, LibreOfficeOpensAThreeLineExport) {
    if (!Have("soffice")) GTEST_SKIP() << "soffice (LibreOffice) is not installed";
    const TExportStyle style = ReadableStyle();
    const std::vector<TExportBox> boxes = VerseBoxes(style);
    // At a width of 300 the thirteen boxes must wrap onto exactly three lines, which the height
    // and row checks rely on.
    const TExportPlan plan = PlanExport(boxes, 0, style, 300);
    ASSERT_EQ(plan.Lines.size(), 3u);
    Write("export.emf", DrawExport(boxes, plan, style));

    // The picture's size as Draw places it on its page.
    const std::string fodg = Read(Soffice("export.emf", "fodg", "fodg"));
    const size_t frame = fodg.find("<draw:frame ");
    ASSERT_NE(frame, std::string::npos) << fodg.substr(0, 2000);
    const std::string width = Attribute(fodg, frame, "svg:width"), height = Attribute(fodg, frame, "svg:height");
    ASSERT_TRUE(width.ends_with("cm") && height.ends_with("cm")) << width << " x " << height;
    // The frame should map back to the plan's 300-pixel width and to three 86-unit lines, 258.
    EXPECT_EQ(Pixels(std::stod(width)), 300);
    EXPECT_EQ(Pixels(std::stod(height)), 3 * style.LineHeight);

    // Every word drawn, the Greek ones on three rows.
    const std::string svg = Read(Soffice("export.emf", "svg", "svg"));
    std::set<std::string> greekRows;
    // Each Nelko text is followed by the y of its TextPosition; the distinct y values count the
    // rows, and ++at moves the search past the match.
    for (size_t at = 0; (at = svg.find("font-family=\"Nelko\"", at)) != std::string::npos; ++at)
        greekRows.insert(Attribute(svg, svg.find("class=\"TextPosition\"", at), "y"));
    EXPECT_EQ(greekRows.size(), 3u);
    for (const Word& w : kWords) {
        // Matching >word< asks for the word as a whole text node; the gloss is sought in UTF-8,
        // though the export draws it in code page 1251.
        EXPECT_NE(svg.find(std::string(">") + w.greek + "<"), std::string::npos) << w.greek;
        EXPECT_NE(svg.find(std::string(">") + w.gloss + "<"), std::string::npos) << w.gloss;
    }
}

TEST_F(Readers, Libemf2svgOpensTheExport) {
    if (!Have("emf2svg-conv")) GTEST_SKIP() << "emf2svg-conv (libemf2svg) is not installed";
    const TExportStyle style = ReadableStyle();
    const std::vector<TExportBox> boxes = VerseBoxes(style);
    const TExportPlan plan = PlanExport(boxes, 0, style, 300);
    const fs::path emf = Write("export.emf", DrawExport(boxes, plan, style));
    const fs::path out = Dir / "export.svg";
    // The converter must exit with 0 before its output is read.
    ASSERT_EQ(std::system(("emf2svg-conv -i '" + emf.string() + "' -o '" + out.string() + "'").c_str()), 0);
    const std::string svg = Read(out);
    // The blank in " width" keeps the search away from attributes such as stroke-width, and the
    // "0" prefix makes a missing value read as 0, so the comparison fails instead of stod
    // throwing.
    const size_t root = svg.find("<svg ");
    ASSERT_NE(root, std::string::npos);
    // This reader takes the inclusive bounds' difference, one pixel short of the picture.
    EXPECT_NEAR(std::stod("0" + Attribute(svg, root, " width")), plan.Width, 1.0);
    EXPECT_NEAR(std::stod("0" + Attribute(svg, root, " height")), plan.Height, 1.0);
    int greek = 0;
    for (const Word& w : kWords) {
        EXPECT_NE(svg.find(std::string("[CDATA[") + w.greek + "]]"), std::string::npos) << w.greek;
        EXPECT_NE(svg.find(std::string("[CDATA[") + w.gloss + "]]"), std::string::npos) << w.gloss;
    }
    // Every box, the verse header included, draws one Greek text in Nelko, so the count must equal
    // the thirteen boxes.
    for (size_t at = 0; (at = svg.find("font-family=\"Nelko\"", at)) != std::string::npos; ++at) ++greek;
    EXPECT_EQ(greek, static_cast<int>(boxes.size()));
}

// The three copy forms, opened by LibreOffice and printed to PDF: the words are there, the
// pictures' words included.
TEST_F(Readers, LibreOfficePrintsEveryCopyForm) {
    if (!Have("soffice")) GTEST_SKIP() << "soffice (LibreOffice) is not installed";
    if (!Have("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const TExportStyle style = ReadableStyle();
    const std::vector<TExportBox> boxes = VerseBoxes(style);
    std::vector<TCopyUnit> units;
    for (const TExportBox& b : boxes)
        units.push_back({b.VerseHeader, b.Greek, b.Gloss, BoxMetafile(b, style), b.Width});
    TCopySettings settings;
    settings.GreekFont = {{"Nelko", 0, 0x00}, 14, 0xFF0000};
    settings.Font = {{"DejaVu Sans", 204, 0x20}, 10, 0x000000};
    settings.LineHeight = style.LineHeight;

    struct Form {
        TCopyForm form;
        bool greek, gloss;
    };
    // Which words each form must show once printed: the Greek form no glosses, the gloss form no
    // Greek, the picture form both.
    const Form forms[] = {{TCopyForm::GreekText, true, false}, {TCopyForm::Gloss, false, true},
                          {TCopyForm::AsOnScreen, true, true}};
    std::vector<std::string> names;
    for (const Form& f : forms) {
        // Files are named by the enum's value so that one LibreOffice run can print all three to
        // distinct PDFs.
        names.push_back("copy" + std::to_string(static_cast<int>(f.form)) + ".rtf");
        Write(names.back(), BuildCopyDocument(f.form, units, settings));
    }
    const std::vector<fs::path> pdfs = Soffice(names, "pdf", "pdf");
    // pdfs follows the order of names, which follows forms, so k indexes all three.
    for (size_t k = 0; k < pdfs.size(); ++k) {
        SCOPED_TRACE(names[k]);
        ASSERT_TRUE(fs::exists(pdfs[k]));
        const fs::path txt = fs::path(pdfs[k]).replace_extension(".txt");
        ASSERT_EQ(std::system(("pdftotext '" + pdfs[k].string() + "' '" + txt.string() + "'").c_str()), 0);
        // Glyphs placed one by one may come out with blanks between them.
        const std::string text = WithoutBlanks(Read(txt));
        for (const Word& w : kWords) {
            if (forms[k].greek) {
                // The Greek copy carries Unicode Greek; a picture's text is the bytes drawn in Nelko.
                const std::string greek =
                    forms[k].form == TCopyForm::GreekText ? NelkoToUnicode(w.greek) : std::string(w.greek);
                EXPECT_NE(text.find(greek), std::string::npos) << greek << " in " << text;
            }
            if (forms[k].gloss) {
                EXPECT_NE(text.find(w.gloss), std::string::npos) << w.gloss << " in " << text;
            }
        }
    }
}

}  // namespace
}  // namespace tavrolex
