// Laying the selection out to the export width, and what the two pictures draw where.
#include <gtest/gtest.h>

#include "ExportStyle.h"
#include "MetafileReader.h"
#include "export/ExportLayout.h"

namespace tavrolex {
namespace {

using namespace metafile_test;

// The boxes use the MakeBoxes notation. nextWidth is the width of the unit after the selection,
// maxWidth is the export width, lines is the expected DescribePlan text, and width is the expected
// image width.
struct PlanCase {
    const char* name;
    const char* boxes;
    int nextWidth;
    int maxWidth;
    bool linesBreak;
    const char* lines;
    int width;
};

class ExportPlan : public testing::TestWithParam<PlanCase> {};

TEST_P(ExportPlan, Lines) {
    const PlanCase& c = GetParam();
    TExportStyle style = MakeStyle();
    style.LinesBreak = c.linesBreak;
    // Each box takes its width plus 10. Four 50-pixel boxes at width 150: two fill 120 and a third
    // would reach 180, so line one ends at box 1 with 150 - 120 = 30 extra pixels. For "50 H10"
    // with a next unit of 80, the header no longer fits beside that unit, so it moves down and
    // line one keeps 150 - 60 = 90 spare.
    const TExportPlan plan = PlanExport(MakeBoxes(c.boxes), c.nextWidth, style, c.maxWidth);
    EXPECT_EQ(DescribePlan(plan), c.lines);
    EXPECT_EQ(plan.Width, c.width);
    // Each line is MakeStyle's LineHeight of 60 high.
    EXPECT_EQ(plan.Height, 60 * static_cast<int>(plan.Lines.size()));
}

// The Greek space is 10 pixels, so each box takes its width + 10.
INSTANTIATE_TEST_SUITE_P(
    Metafile, ExportPlan,
    testing::Values(
        // One line: as wide as the boxes with their spaces, the trailing one included.
        PlanCase{"OneLineIsAsWideAsItsBoxes", "20 30 40", 0, 600, false, "0-2/0", 120},
        PlanCase{"ExactFitStaysOnOneLine", "40 40 40", 0, 150, false, "0-2/0", 150},
        PlanCase{"OverflowBreaksAndJustifies", "50 50 50 50", 0, 150, false, "0-1/30 2-3/0", 150},
        PlanCase{"LinesBreakStartsEachVerse", "H10 50 H10 50", 0, 600, true, "0-1/0 2-3/0", 600},
        PlanCase{"WithoutLinesBreakVersesRunOn", "H10 50 H10 50", 0, 600, false, "0-3/0", 160},
        PlanCase{"HeaderMovesWithItsFirstWord", "50 50 H10 60", 0, 150, false, "0-1/30 2-3/0", 150},
        PlanCase{"HeaderAtSelectionEndWeighsTheNextUnit", "50 H10", 80, 150, false, "0-0/90 1-1/0", 150},
        PlanCase{"HeaderAtChapterEndFits", "50 H10", 0, 150, false, "0-1/0", 80},
        PlanCase{"WideBoxLeavesNoEmptyLineAndWidensTheImage", "200 20", 0, 150, false, "0-0/0 1-1/0", 210},
        PlanCase{"NoBoxesNoPicture", "", 0, 150, false, "", 0}),
    [](const testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });

// Greek runs only (the first row), by their x, line after line.
std::vector<int> GreekXs(const std::vector<TextRun>& runs) {
    // Only runs in the Greek face, "Nelko", are kept, in the order they were drawn.
    std::vector<int> xs;
    for (const TextRun& r : runs)
        if (r.Face == "Nelko") xs.push_back(r.X);
    return xs;
}

// One case draws the boxes at maxWidth and gives the expected left edges of the first line's
// boxes.
struct JustifyCase {
    const char* name;
    const char* boxes;
    int maxWidth;
    std::vector<int> lefts;  // box left edges of the first line
};

class ExportJustify : public testing::TestWithParam<JustifyCase> {};

TEST_P(ExportJustify, LeftEdges) {
    const JustifyCase& c = GetParam();
    const TExportStyle style = MakeStyle();
    const std::vector<TExportBox> boxes = MakeBoxes(c.boxes);
    // The plan is drawn as an enhanced metafile and read back as text runs.
    const std::vector<TextRun> runs = EmfTexts(DrawExport(boxes, PlanExport(boxes, 0, style, c.maxWidth), style));
    const std::vector<int> xs = GreekXs(runs);
    ASSERT_GE(xs.size(), c.lefts.size());
    for (size_t k = 0; k < c.lefts.size(); ++k)
        EXPECT_EQ(xs[k], c.lefts[k] + (boxes[k].Width - boxes[k].GreekWidth) / 2) << "box " << k;
}

// A 1-pixel margin; extra pixels spread with halves rounded to even.
INSTANTIATE_TEST_SUITE_P(Metafile, ExportJustify,
                         testing::Values(JustifyCase{"SpreadsTheGap", "50 50 50 50", 150, {1, 91}},
                                         JustifyCase{"HalfRoundsDownToEven", "40 40 40 40", 151, {1, 51, 102}},
                                         JustifyCase{"HalfRoundsUpToEven", "40 40 40 40", 153, {1, 53, 104}},
                                         JustifyCase{"LastLineKeepsSingleSpaces", "40", 150, {1}}),
                         [](const testing::TestParamInfo<JustifyCase>& info) { return std::string(info.param.name); });

// The plan keeps the header and the first word on line one with 10 spare pixels. After the 1-pixel
// margin, the number sits at 1 + (20 - 10) / 2 = 6 and the word starts at 1 + 30 + 10 = 41. So the
// Greek is at 51, the code "V" at 41 + (50 - 4) / 2 = 64 and the gloss at 41 + (50 - 12) / 2 = 60.
TEST(ExportDrawing, RowsFontsAndColours) {
    TExportStyle style = MakeStyle();
    const std::vector<TExportBox> boxes = MakeBoxes("H20 50 50");
    const TExportPlan plan = PlanExport(boxes, 0, style, 100);
    ASSERT_EQ(DescribePlan(plan), "0-1/10 2-2/0");
    const std::string emf = DrawExport(boxes, plan, style);
    std::vector<std::string> got;
    // Colours show as the COLORREF's bytes in memory order, so on a little-endian host 0xFF0000
    // prints as 0000FF. Heights print negative, as MakeFont stores them.
    for (const TextRun& r : EmfTexts(emf))
        got.push_back(r.Face + " " + r.Text + " " + std::to_string(r.X) + "," + std::to_string(r.Y) + " " +
                      std::to_string(r.FontHeight) + " " + Hex(std::string(reinterpret_cast<const char*>(&r.Color), 3)));
    // Greek row at LineGap / 2, the code row below it, the gloss row below that; the verse number
    // in the number colour and with no code or gloss text; the next line one line height lower.
    const std::vector<std::string> expected = {
        "Nelko 1 6,10 -20 FF0000",     "Nelko abc 51,10 -20 0000FF", "Tahoma V 64,30 -12 008000",
        "Verdana gl 60,42 -16 800000", "Nelko abc 11,70 -20 0000FF", "Tahoma V 24,90 -12 008000",
        "Verdana gl 20,102 -16 800000"};
    EXPECT_EQ(got, expected);
    const std::vector<Record> records = EmfRecords(emf);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(Hex(records[0].Bytes.substr(16, 8)), "6300000077000000");  // bounds: 100 x 120 pixels
    EXPECT_EQ(records[1].Type, 18u);                                     // transparent background first
}

// AlignDivisor 1 puts the whole slack on the left, so the 12-pixel gloss ends at the box's right
// edge: 1 + 50 - 12 = 39.
TEST(ExportDrawing, HiddenRowsAndAlignment) {
    TExportStyle style = MakeStyle();
    style.CodeRow = false;
    style.AlignDivisor = 1;  // right-aligned rows
    const std::vector<TExportBox> boxes = MakeBoxes("50");
    std::vector<TextRun> runs = EmfTexts(DrawExport(boxes, PlanExport(boxes, 0, style, 600), style));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].Face, "Verdana");
    EXPECT_EQ(runs[1].X, 1 + 50 - 12);
    EXPECT_EQ(runs[1].Y, 10 + 20);  // directly below the Greek row
    // Dx holds one advance per gloss byte, the font's 6 pixels each.
    EXPECT_EQ(runs[1].Dx, (std::vector<int>{6, 6}));

    style.ShowTranslation = false;
    runs = EmfTexts(DrawExport(boxes, PlanExport(boxes, 0, style, 600), style));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].Face, "Nelko");
}

// The boxes need 30 + 4 * 60 = 270 pixels, more than one 150-pixel line, yet each row font is
// still created and deleted once.
TEST(ExportDrawing, EveryFontIsReleased) {
    const TExportStyle style = MakeStyle();
    const std::vector<TExportBox> boxes = MakeBoxes("H20 50 50 50 50");
    const std::vector<Record> records = EmfRecords(DrawExport(boxes, PlanExport(boxes, 0, style, 150), style));
    int created = 0, deleted = 0;
    for (const Record& r : records) {
        // Records of type 82 and 40 are counted as font creations and deletions.
        created += r.Type == 82;
        deleted += r.Type == 40;
    }
    EXPECT_EQ(created, 3);  // each row font once, however many lines
    EXPECT_EQ(deleted, 3);
}

// The box picture has no margin. Greek is at (50 - 30) / 2 = 10, code at (50 - 4) / 2 = 23 and
// gloss at (50 - 12) / 2 = 19, with rows at the same heights as in the export.
TEST(BoxPicture, OneBoxOneLineHigh) {
    TExportStyle style = MakeStyle();
    TExportBox box = MakeBoxes("50")[0];
    const std::string wmf = BoxMetafile(box, style);
    const std::vector<Record> records = WmfRecords(wmf);
    ASSERT_GE(records.size(), 3u);
    EXPECT_EQ(Hex(records[0].Bytes), "040000000301" "0800");          // anisotropic
    EXPECT_EQ(Hex(records[1].Bytes), "050000000C02" "3C00" "3200");   // extent 50 x 60
    EXPECT_EQ(Hex(records[2].Bytes), "040000000201" "0100");          // transparent
    std::vector<std::string> got;
    for (const TextRun& r : WmfTexts(wmf))
        got.push_back(r.Face + " " + r.Text + " " + std::to_string(r.X) + "," + std::to_string(r.Y));
    EXPECT_EQ(got, (std::vector<std::string>{"Nelko abc 10,10", "Tahoma V 23,30", "Verdana gl 19,42"}));
}

TEST(BoxPicture, EmptyCodeKeepsItsRowAndEmptyGlossIsLeftOut) {
    TExportStyle style = MakeStyle();
    TExportBox box = MakeBoxes("50")[0];
    box.Mnem.clear();
    std::vector<TextRun> runs = WmfTexts(BoxMetafile(box, style));
    ASSERT_EQ(runs.size(), 2u);
    // With no code text only the Greek and gloss runs remain, yet the gloss stays at 10 + 20 + 12,
    // with the code row's height still reserved.
    EXPECT_EQ(runs[1].Y, 10 + 20 + 12);

    box.Gloss.clear();
    runs = WmfTexts(BoxMetafile(box, style));
    ASSERT_EQ(runs.size(), 1u);
}

TEST(BoxPicture, VerseNumberInNumberColour) {
    const TExportStyle style = MakeStyle();
    const std::vector<TextRun> runs = WmfTexts(BoxMetafile(MakeBoxes("H10")[0], style));
    ASSERT_EQ(runs.size(), 1u);
    // Here Color is compared as a number: 0x0000FF is MakeStyle's GreekNumberColor.
    EXPECT_EQ(runs[0].Color, 0x0000FFu);
    EXPECT_EQ(runs[0].Text, "1");
}

TEST(BoxPicture, ZeroWidthBoxStillHasAnExtent) {
    TExportBox box;
    const std::vector<Record> records = WmfRecords(BoxMetafile(box, MakeStyle()));
    ASSERT_GE(records.size(), 2u);
    // A default box has width 0; the extent's width field becomes 1 while the height stays 60.
    EXPECT_EQ(Hex(records[1].Bytes), "050000000C02" "3C00" "0100");
}

}  // namespace
}  // namespace tavrolex
