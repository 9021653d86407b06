/*
 * Runs the mkdata program as a child process in a temporary directory over tables that the fixture
 * writes there, then checks its exit status and printed output. The build command writes a module
 * file, which the inspect command then summarises and validates. The caption comes from
 * caption.tsv, or from --caption when that option is given. Bad tables or a caption the loader
 * would refuse give status 1 and leave no module file. A malformed command line gives status 2.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MkdataFixture.h"
#include "ToolRunner.h"

namespace tavrolex {
namespace {

// The path comes from the macro TAVROLEX_MKDATA. Each command wraps it in single quotes so the
// shell takes it as one word.
const std::string kMkdata = TAVROLEX_MKDATA;

TEST(MkdataCommand, BuildsAndInspectsAModule) {
    test::TempDir dir;
    test::WriteTables(dir.Path(), test::TinyTables());
    test::RunResult build = test::Run(dir.Path(), "'" + kMkdata + "' build --tables . --out out.dll");
    ASSERT_EQ(build.status, 0) << build.output;
    // The fixture's Greek table holds five words.
    EXPECT_NE(build.output.find("5 words"), std::string::npos) << build.output;

    test::RunResult inspect = test::Run(dir.Path(), "'" + kMkdata + "' inspect out.dll");
    EXPECT_EQ(inspect.status, 0) << inspect.output;
    // Matthew's two chapters plus one each for the other 26 books make 28 chapters. MAT 1:1, 1:2
    // and 2:1 with JHN 1:1 are the 4 verses, and Matthew holds 4 of the 5 words.
    for (const char* expected : {"name \"MIRTOSA\"", "name \"DICT\"", "27 books, 28 chapters, 4 verses, 5 words",
                                 "1 MAT: 2 chapters, 3 verses, 4 words", "caption: none", "valid\n"})
        EXPECT_NE(inspect.output.find(expected), std::string::npos) << expected << "\n" << inspect.output;
    // With no caption table, no CAPTION resource appears at all.
    EXPECT_EQ(inspect.output.find("CAPTION"), std::string::npos) << inspect.output;
}

// The caption comes from caption.tsv, and --caption replaces it.
TEST(MkdataCommand, WritesTheCaption) {
    test::TempDir dir;
    auto tables = test::TinyTables();
    // The comment line in caption.tsv is skipped, so the caption is the second line.
    tables[kCaptionTableName] = "# what the module holds\nКрошечный модуль (тест)\n";
    test::WriteTables(dir.Path(), tables);
    const std::string build = "'" + kMkdata + "' build --tables . --out out.dll";
    ASSERT_EQ(test::Run(dir.Path(), build).status, 0);
    test::RunResult inspect = test::Run(dir.Path(), "'" + kMkdata + "' inspect out.dll");
    EXPECT_NE(inspect.output.find("name \"CAPTION\""), std::string::npos) << inspect.output;
    EXPECT_NE(inspect.output.find("caption: \"Крошечный модуль (тест)\""), std::string::npos) << inspect.output;

    // --caption replaces the caption even when caption.tsv gives one.
    ASSERT_EQ(test::Run(dir.Path(), build + " --caption 'Nestle 1904 (подстрочник)'").status, 0);
    inspect = test::Run(dir.Path(), "'" + kMkdata + "' inspect out.dll");
    EXPECT_NE(inspect.output.find("caption: \"Nestle 1904 (подстрочник)\""), std::string::npos) << inspect.output;

    // A caption the program would refuse is an error, and nothing is written.
    std::filesystem::remove(dir / "out.dll");
    // A 300-character caption must fail the build with status 1, and the message must name
    // CAPTION.
    tables[kCaptionTableName] = std::string(300, 'x') + "\n";
    test::WriteTables(dir.Path(), tables);
    test::RunResult tooLong = test::Run(dir.Path(), build);
    EXPECT_EQ(tooLong.status, 1);
    EXPECT_NE(tooLong.output.find("CAPTION"), std::string::npos) << tooLong.output;
    // out.dll was removed before this build, so its absence shows that the failed build wrote
    // nothing.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.dll"));
}

TEST(MkdataCommand, WritesNothingWhenTheTablesHaveErrors) {
    test::TempDir dir;
    auto tables = test::TinyTables();
    // A Strong's number with a letter in front is rejected by the Greek table parser.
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
    // Status 2 marks a malformed command line: no command at all, or build without --out.
    EXPECT_EQ(test::Run(dir.Path(), "'" + kMkdata + "'").status, 2);
    EXPECT_EQ(test::Run(dir.Path(), "'" + kMkdata + "' build --tables .").status, 2);
}

}  // namespace
}  // namespace tavrolex
