// The layout over the real sample module (John 1), at several widths: whatever the data, lines cover
// the chapter in order, boxes never overlap, and Synodal items never overlap each other.
#include <gtest/gtest.h>

#include <filesystem>

#include "LayoutFixture.h"
#include "data/ModuleLoader.h"

namespace tavrolex::fixture {
namespace {

TEST(SampleModule, JohnOneLaysOutCleanly) {
    const std::filesystem::path path = TAVROLEX_SAMPLE_MODULE;
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "sample module not built: " << path;
    TDllLoader loader("Mirtosa", {path.parent_path().string()});
    ASSERT_TRUE(loader.Ready) << loader.Error;
    TTextModule text;
    TSimpleTextModule synodal;
    ASSERT_TRUE(text.Open(loader.MainBlock, loader.MainSize));
    ASSERT_TRUE(synodal.Open(loader.RstBlock, loader.RstSize));
    FakeFonts fonts;
    TGreekLayout v;
    v.TextModule = &text;
    v.SynodalModule = &synodal;
    v.MeasureFonts(fonts.Figures());
    v.ClientWidth = 1000;
    v.ClientHeight = 600;
    v.GoToVerse({4, 1, 1});
    ASSERT_GT(v.FUnitCount, 0);
    EXPECT_GE(v.FParallel.size(), 51u);  // John 1 has 51 verses

    for (int width : {300, 500, 800, 1280}) {
        for (bool linesBreak : {false, true}) {
            SCOPED_TRACE(testing::Message() << width << (linesBreak ? " lines break" : ""));
            v.SetLinesBreak(linesBreak);
            v.Resize(width, 600);
            int next = 0;
            for (const TLineSpan& s : v.FLines) {
                EXPECT_EQ(s.First, next);
                for (int i = s.First + 1; i < s.First + s.Count; ++i)
                    EXPECT_GT(v.FChain[i].X, v.FChain[i - 1].X + v.FChain[i - 1].Width);
                next = s.First + s.Count;
            }
            EXPECT_EQ(next, v.FUnitCount);
            for (size_t k = 1; k < v.FParallel.size(); ++k)
                EXPECT_GE(v.FParallel[k].Rect.Top, v.FParallel[k - 1].Rect.Bottom + 4);
        }
    }
}

}  // namespace
}  // namespace tavrolex::fixture
