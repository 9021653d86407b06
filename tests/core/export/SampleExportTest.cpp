// The export of John 1 from the sample module: the boxes the view's selection gives, and lines
// that stay within the width and keep every verse number with its first word.
#include <gtest/gtest.h>

#include <filesystem>

#include "ExportStyle.h"
#include "MetafileReader.h"
#include "data/ModuleLoader.h"
#include "export/ExportLayout.h"

namespace tavrolex {
namespace {

using namespace metafile_test;

// Every byte gets the same width, and the ascent is four fifths of the height by integer division:
// a height of 24 gives 96 / 5 = 19.
TFontFigures EvenFont(int width, int height) {
    TFontFigures f;
    f.Widths.fill(width);
    f.Height = height;
    f.Ascent = height * 4 / 5;
    return f;
}

// Each test loads the sample module's main block, gives the view four even fonts and a 1000 by 600
// client, and opens it at {4, 1, 1}.
class JohnOne : public testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path path = TAVROLEX_SAMPLE_MODULE;
        // GTEST_SKIP in SetUp skips the test body instead of failing it when the sample module is
        // not on disk.
        if (!std::filesystem::exists(path)) GTEST_SKIP() << "sample module not built: " << path;
        // The loader looks for "Mirtosa" only in the directory that holds the sample module.
        loader = std::make_unique<TDllLoader>("Mirtosa", std::vector<std::string>{path.parent_path().string()});
        ASSERT_TRUE(loader->Ready) << loader->Error;
        ASSERT_TRUE(text.Open(loader->MainBlock, loader->MainSize));
        view.TextModule = &text;
        // The fonts go in the same order as the fixture's FakeFonts: Greek, gloss, code and
        // margin.
        view.MeasureFonts({EvenFont(11, 24), EvenFont(7, 16), EvenFont(5, 12), EvenFont(7, 14)});
        view.ClientWidth = 1000;
        view.ClientHeight = 600;
        view.GoToVerse({4, 1, 1});
        // More than 10 units keeps the selection of units 3 to 6 and the box after it, FChain[6],
        // inside the chapter.
        ASSERT_GT(view.FUnitCount, 10);
    }

    std::unique_ptr<TDllLoader> loader;
    TTextModule text;
    TGreekLayout view;
};

// Unit numbers start at 1 and chain indices at 0, so a selection from unit 3 reads FChain[2]
// onward.
TEST_F(JohnOne, SelectionGivesItsBoxesAndTheNextWidth) {
    view.FSelStart = 3;
    view.FSelCount = 4;
    int next = -1;
    const std::vector<TExportBox> boxes = SelectedBoxes(view, next);
    ASSERT_EQ(boxes.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        const TWordBox& box = view.FChain[2 + k];
        EXPECT_EQ(boxes[k].Width, box.Width);
        EXPECT_EQ(boxes[k].Greek, view.GreekText(box.Unit));
        EXPECT_EQ(boxes[k].Gloss, view.GlossText(box.Unit));
        EXPECT_EQ(boxes[k].Mnem, view.MnemText(box.Unit));
        // A box is a verse header exactly when its unit's Strong value is -1.
        EXPECT_EQ(boxes[k].VerseHeader, box.Unit->Strong == -1);
    }
    // The next width is that of unit 7, the first box after the selection.
    EXPECT_EQ(next, view.FChain[6].Width);

    // Up to the chapter's last unit: nothing follows.
    view.FSelStart = view.FUnitCount - 1;
    view.FSelCount = 5;  // past the end: held to the chapter
    // Starting at FUnitCount - 1 leaves only that unit and the last one, so a count of five yields
    // two boxes, and next is 0 because no box follows.
    EXPECT_EQ(SelectedBoxes(view, next).size(), 2u);
    EXPECT_EQ(next, 0);

    // An empty selection gives no boxes.
    view.FSelCount = 0;
    EXPECT_TRUE(SelectedBoxes(view, next).empty());
}

// Widths of 150, 600 and 2000 are planned in both line modes, so the narrowest forces boxes onto
// lines of their own.
TEST_F(JohnOne, WholeChapterFitsTheWidth) {
    view.SelectAll();
    for (bool linesBreak : {false, true}) {
        view.SetLinesBreak(linesBreak);
        TExportStyle style;
        StyleFromLayout(view, style);
        // The Greek face is given a name so its runs can be counted in the drawn metafile.
        style.GreekFont.Font.FaceName = "Nelko";
        EXPECT_EQ(style.LineHeight, view.FLineHeight);
        int next = 0;
        const std::vector<TExportBox> boxes = SelectedBoxes(view, next);
        ASSERT_EQ(static_cast<int>(boxes.size()), view.FUnitCount);
        for (int width : {150, 600, 2000}) {
            SCOPED_TRACE(testing::Message() << width << (linesBreak ? " lines break" : ""));
            const TExportPlan plan = PlanExport(boxes, next, style, width);
            EXPECT_EQ(plan.Height, style.LineHeight * static_cast<int>(plan.Lines.size()));
            int expectedFirst = 0, widest = width;
            // Each box is counted with one Greek space after it, the space being the width of ' '
            // in the Greek font.
            const int space = style.GreekFont.Widths[' '];
            for (const TExportLine& line : plan.Lines) {
                ASSERT_EQ(line.First, expectedFirst);
                ASSERT_GE(line.Last, line.First);
                int used = 0;
                for (int k = line.First; k <= line.Last; ++k) used += boxes[k].Width + space;
                // Only a box alone on its line may be wider than the image; it widens it.
                if (line.Last > line.First) {
                    // The boxes, a space after each, and the line's Extra must fit within the
                    // width.
                    EXPECT_LE(used + line.Extra, width);
                } else {
                    // A lone box may overflow, so the widest such line is tracked to check the
                    // plan's width.
                    widest = std::max(widest, used);
                }
                // No verse number ends a line unless the chapter ends there.
                if (line.Last + 1 < static_cast<int>(boxes.size())) {
                    EXPECT_FALSE(boxes[line.Last].VerseHeader) << "line ending at " << line.Last;
                }
                expectedFirst = line.Last + 1;
            }
            EXPECT_EQ(expectedFirst, static_cast<int>(boxes.size()));
            EXPECT_EQ(plan.Width, widest);
            // With lines break on, every verse header after the first box must open a line; box 0
            // always opens the first line.
            for (size_t k = 1; linesBreak && k < boxes.size(); ++k) {
                if (!boxes[k].VerseHeader) continue;
                bool starts = false;
                for (const TExportLine& line : plan.Lines) starts |= line.First == static_cast<int>(k);
                EXPECT_TRUE(starts) << "verse header at " << k;
            }
            // Every Greek word is drawn once.
            const std::vector<TextRun> runs = EmfTexts(DrawExport(boxes, plan, style));
            // Exactly one run in the Greek face per box shows no word is dropped or drawn twice.
            int greek = 0;
            for (const TextRun& r : runs) greek += r.Face == "Nelko";
            EXPECT_EQ(greek, static_cast<int>(boxes.size()));
        }
    }
}

}  // namespace
}  // namespace tavrolex
