#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MkdataFixture.h"
#include "ToolRunner.h"

namespace tavrolex {
namespace {

const std::string kMkdata = TAVROLEX_MKDATA;

TEST(MkdataCommand, BuildsAndInspectsAModule) {
    test::TempDir dir;
    test::WriteTables(dir.Path(), test::TinyTables());
    test::RunResult build = test::Run(dir.Path(), "'" + kMkdata + "' build --tables . --out out.dll");
    ASSERT_EQ(build.status, 0) << build.output;
    EXPECT_NE(build.output.find("5 words"), std::string::npos) << build.output;

    test::RunResult inspect = test::Run(dir.Path(), "'" + kMkdata + "' inspect out.dll");
    EXPECT_EQ(inspect.status, 0) << inspect.output;
    for (const char* expected : {"name \"MIRTOSA\"", "name \"DICT\"", "27 books, 28 chapters, 4 verses, 5 words",
                                 "1 MAT: 2 chapters, 3 verses, 4 words", "valid\n"})
        EXPECT_NE(inspect.output.find(expected), std::string::npos) << expected << "\n" << inspect.output;
}

TEST(MkdataCommand, WritesNothingWhenTheTablesHaveErrors) {
    test::TempDir dir;
    auto tables = test::TinyTables();
    tables[kGreekTableName] = "MAT\t1\t1\tλόγος\tG3056\tN-NSM\tλόγος\tслово\n";
    test::WriteTables(dir.Path(), tables);
    test::RunResult build = test::Run(dir.Path(), "'" + kMkdata + "' build --tables . --out out.dll");
    EXPECT_EQ(build.status, 1);
    EXPECT_NE(build.output.find("greek.tsv:1: error: Strong's number \"G3056\""), std::string::npos) << build.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "out.dll"));
}

TEST(MkdataCommand, InspectRejectsWhatIsNoModule) {
    test::TempDir dir;
    test::WriteFile(dir / "text.dll", "hello");
    test::RunResult inspect = test::Run(dir.Path(), "'" + kMkdata + "' inspect text.dll");
    EXPECT_EQ(inspect.status, 1);
    EXPECT_NE(inspect.output.find("invalid: not a PE image"), std::string::npos) << inspect.output;
    // A FIFO is refused at once rather than waited on (timeout gives 124 when it hangs).
    test::RunResult fifo =
        test::Run(dir.Path(), "mkfifo Mirtosa.dll && timeout 10 '" + kMkdata + "' inspect Mirtosa.dll");
    EXPECT_EQ(fifo.status, 1) << fifo.output;
    EXPECT_NE(fifo.output.find("invalid: Mirtosa.dll: not a regular file"), std::string::npos) << fifo.output;
    EXPECT_EQ(test::Run(dir.Path(), "'" + kMkdata + "'").status, 2);
    EXPECT_EQ(test::Run(dir.Path(), "'" + kMkdata + "' build --tables .").status, 2);
}

}  // namespace
}  // namespace tavrolex
