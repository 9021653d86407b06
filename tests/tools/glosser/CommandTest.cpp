// tavrolex-glosser over table files: only the GLOSS column changes, the report counts sources.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "GlossCommand.h"
#include "ToolFiles.h"
#include "TableReader.h"

namespace tavrolex {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// The seven word lines carry eight tab-separated fields, while the line for verse 2 has only three
// and no words at all. The last gloss holds a backslash and a t in the file, which the table
// reader turns into a real tab. Verse 4 has no Synodal line, so nothing there can be aligned.
const char* const kGreek =
    "# BOOK CHAPTER VERSE FORM STRONG MORPH LEMMA GLOSS\n"
    "MAT\t1\t1\tὁ\t3588\tT-NSM\tὁ\t-\n"
    "MAT\t1\t1\tθεὸς\t2316\tN-NSM\tθεός\tGod\n"
    "MAT\t1\t1\tλέγει\t3004\tV-PAI-3S\tλέγω\tsays\n"
    "MAT\t1\t2\n"
    "MAT\t1\t3\tἄνθρωπος\t444\tN-NSM\tἄνθρωπος\tman\n"
    "MAT\t1\t3\tλέγει,\t3004\tV-PAI-3S\tλέγω\tsays\n"
    "MAT\t1\t4\tθεὸς\t2316\tN-NSM\tθεός\tGod\n"
    "MAT\t1\t4\tχαίρει\t5463\tV-PAI-3S\tχαίρω\trejoices\\t(sic)\n";

const char* const kSynodal =
    "# BOOK CHAPTER VERSE TEXT\n"
    "MAT\t1\t1\tИ Бог говорит.\n"
    "MAT\t1\t3\tЧеловек говорит:\n";

// Splitting goes through SplitTableLine, so escapes are already undone when rows are compared.
// Index n is line n of the text, with 0 being the "#" header; that is why the word lines of kGreek
// sit at 1-3 and 5-8.
std::vector<std::vector<std::string>> Rows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) rows.push_back(SplitTableLine(line));
    return rows;
}

// Input and output live in separate temporary folders, so reading an output can never pick up an
// input of the same name such as greek.tsv.
class GlossTableFilesTest : public testing::Test {
protected:
    // Tests that need other input overwrite these files after SetUp has run.
    void SetUp() override {
        WriteFile(in_ / "greek.tsv", kGreek);
        WriteFile(in_ / "synodal.tsv", kSynodal);
    }
    TempDir in_, out_;
};

// A row of eight fields is a word line. Its first seven fields must come back byte-equal after
// unescaping, and only field 7, GLOSS, may differ.
TEST_F(GlossTableFilesTest, ReplacesOnlyTheGlossColumn) {
    std::string error;
    ASSERT_TRUE(GlossTableFiles(in_.Path(), out_.Path(), {}, &error)) << error;
    const auto before = Rows(kGreek), after = Rows(ReadFile(out_ / "greek.tsv"));
    ASSERT_EQ(after.size(), before.size());
    for (size_t n = 0; n < before.size(); ++n) {
        // Row 0 (the header comment) and row 4 (the bare "MAT 1 2" verse line) fall here and must
        // be untouched.
        if (before[n].size() < 8) {
            EXPECT_EQ(after[n], before[n]) << "line " << n + 1;  // comment and verse header as they were
            continue;
        }
        ASSERT_EQ(after[n].size(), 8u);
        EXPECT_EQ(std::vector<std::string>(after[n].begin(), after[n].begin() + 7),
                  std::vector<std::string>(before[n].begin(), before[n].begin() + 7))
            << "line " << n + 1;
    }
    // Indices follow kGreek: 1 is ὁ, 2 θεὸς and 3 λέγει of 1:1, 5 ἄνθρωπος of 1:3, 7 θεὸς and 8
    // χαίρει of 1:4.
    EXPECT_EQ(after[1][7], "");  // the article
    EXPECT_EQ(after[2][7], "Бог");
    EXPECT_EQ(after[3][7], "говорит");
    EXPECT_EQ(after[5][7], "человек");
    // A verse without Synodal text: the lemma's rendering rests on one verse only, so English.
    EXPECT_EQ(after[7][7], "God");
    // After splitting, the gloss holds a real tab. The next check shows that the written file
    // escapes it again, so the raw bytes still read backslash-t.
    EXPECT_EQ(after[8][7], "rejoices\t(sic)");    // nothing known: English, escapes kept
    EXPECT_NE(ReadFile(out_ / "greek.tsv").find("rejoices\\t(sic)"), std::string::npos);
}

// The file has one row per word line in input order. The ὁ article comes first, then the four
// aligned words of verses 1 and 3, then both words of verse 4 as English. FROM_VERSE is 1 only for
// the aligned rows.
TEST_F(GlossTableFilesTest, SourcesFileHasOneLinePerWordLine) {
    std::string error;
    ASSERT_TRUE(GlossTableFiles(in_.Path(), out_.Path(), {}, &error)) << error;
    EXPECT_EQ(ReadFile(out_ / "gloss-sources.tsv"),
              "# SOURCE FROM_VERSE SURE\n"
              "article\t0\t1\n"
              "aligned\t1\t1\n"
              "aligned\t1\t1\n"
              "aligned\t1\t1\n"
              "aligned\t1\t1\n"
              "english\t0\t1\n"
              "english\t0\t1\n");
}

// The expected figures follow from the seven words. One article gives 1/7 = 14.3 %, and two
// English words give 2/7 = 28.6 %. The article counts as Russian, so "all but English" is 5/7 =
// 71.4 %. Coverage leaves the article out: 4 of 6 = 66.67 %.
TEST_F(GlossTableFilesTest, ReportCountsSourcesChecksAndShowsTheSamples) {
    std::string error;
    GlossRunOptions options;
    options.report.randomSample = 3;
    options.report.rareSample = 2;
    options.report.seed = 7;
    ASSERT_TRUE(GlossTableFiles(in_.Path(), out_.Path(), options, &error)) << error;
    const std::string report = ReadFile(out_ / "gloss-report.txt");
    EXPECT_NE(report.find("words: 7\n"), std::string::npos) << report;
    EXPECT_NE(report.find("  article (empty): 1 (14.3 %)\n"), std::string::npos) << report;
    EXPECT_NE(report.find("  English (no Russian rendering known): 2 (28.6 %)\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Russian gloss (all but English): 5 (71.4 %)\n"), std::string::npos) << report;
    EXPECT_NE(report.find("coverage: a Russian gloss for 4 of 6 words that are not articles (66.67 %"), std::string::npos)
        << report;
    EXPECT_NE(report.find("  χαίρω 1\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Review sample 1: 3 words drawn uniformly among the 6 words that are not articles (seed 7)"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("Review sample 2: 2 words drawn uniformly among the 6 words of lemmas seen fewer than 10 "
                          "times (seed 8)"),
              std::string::npos)
        << report;
    // Each sampled word prints an id, a reference in verse 1, 3 or 4, the form, the code, the
    // bracketed lemma, the English and Russian glosses and the source in parentheses, then an
    // indented second line. Samples of 3 and 2 give 5 matches.
    const std::regex sampled("\n  \\[w\\d+\\] MAT 1:[134]  \\S+  \\S+  \\[\\S+\\]  en \"[^\"]*\"  = \"[^\"]*\"  \\([a-z-]+\\)\n      ");
    EXPECT_EQ(std::distance(std::sregex_iterator(report.begin(), report.end(), sampled), std::sregex_iterator()), 5)
        << report;
    EXPECT_EQ(report.find("verdict"), std::string::npos) << "no review file, no verdicts";
}

// gloss-review.txt in the output folder is read without reviewPaths being set. Blank lines and "#"
// lines are skipped. w99 is not in the sample, so only w2 and w3 count, and 1 acceptable of 2
// gives the Wilson interval 9.5-90.5 %.
TEST_F(GlossTableFilesTest, ReviewVerdictsJoinTheSampleAndAreCounted) {
    GlossRunOptions options;
    options.report.randomSample = 6;  // every word that is not an article
    options.report.rareSample = 0;
    WriteFile(out_ / "gloss-review.txt", "# reader's verdicts\nw2 ok\nw3 bad gloss from a neighbour\n\nw99 ok\n");
    std::string error;
    ASSERT_TRUE(GlossTableFiles(in_.Path(), out_.Path(), options, &error)) << error;
    const std::string report = ReadFile(out_ / "gloss-report.txt");
    EXPECT_NE(report.find("judged 2 of 6; acceptable 1 (50.0 %, Wilson 95 % 9.5-90.5 %)"), std::string::npos) << report;
    EXPECT_NE(report.find("verdict: NOT acceptable - gloss from a neighbour"), std::string::npos) << report;
    EXPECT_NE(report.find("verdict: not judged"), std::string::npos) << report;

    // Any verdict word other than ok or bad fails the whole run rather than being skipped.
    WriteFile(out_ / "gloss-review.txt", "w2 fine\n");
    EXPECT_FALSE(GlossTableFiles(in_.Path(), out_.Path(), options, &error));
    EXPECT_NE(error.find("expected ok or bad"), std::string::npos) << error;
    // An explicit path that cannot be read is an error as well, even though the default review
    // file is still present.
    options.reviewPaths = {out_ / "missing.txt"};
    EXPECT_FALSE(GlossTableFiles(in_.Path(), out_.Path(), options, &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

// Two readers' files, gloss-review-a.tsv and gloss-review-b.tsv, are found in the output folder by
// name. Each verdict carries two standards, STRICT and READER.
TEST_F(GlossTableFilesTest, ReviewSheetsOfTwoReadersGiveBothStandardsByKindAndSource) {
    GlossRunOptions options;
    options.report.randomSample = 6;
    options.report.rareSample = 2;
    options.report.seed = 5;
    options.report.rareSeed = 11;
    std::string error;
    ASSERT_TRUE(GlossTableFiles(in_.Path(), out_.Path(), options, &error)) << error;
    const auto sheet = Rows(ReadFile(out_ / "gloss-review-sheet.tsv"));
    // The sheet has a header row, then the 6 random rows, then the 2 rare rows, so the rare ones
    // start at index 7.
    ASSERT_EQ(sheet.size(), 1u + 6u + 2u);
    EXPECT_EQ(sheet[0], (std::vector<std::string>{"ID", "SAMPLE", "REFERENCE", "GREEK", "CODE", "LEMMA", "ENGLISH", "GLOSS",
                                                  "SOURCE", "SYNODAL", "STRICT", "READER", "KIND", "NOTE"}));
    // The four columns after SYNODAL stay empty for readers to fill. Id w2 is θεὸς of MAT 1:1.
    EXPECT_EQ(sheet[1], (std::vector<std::string>{"w2", "random", "MAT 1:1", "θεὸς", "N-NSM", "θεός", "God", "Бог",
                                                  "aligned", "И Бог говорит.", "", "", "", ""}));
    EXPECT_EQ(sheet[7][1], "rare");
    // Each reader fills a copy; a word both judged is bad under a standard when either says so.
    auto filled = [&](const std::vector<std::pair<std::string, std::string>>& verdicts) {
        // A reader's copy needs only ID and the four verdict columns, so the other sheet columns
        // may be dropped.
        std::string text = "ID\tSTRICT\tREADER\tKIND\tNOTE\n";
        for (const auto& [id, verdict] : verdicts) text += id + "\t" + verdict + "\n";
        return text;
    };
    // Three words end up judged: w2, w3 and w5. w4 has all-blank verdicts and counts as not
    // judged. For w3, reader a says STRICT bad and b says ok, so it is bad under STRICT but
    // acceptable under READER.
    WriteFile(out_ / "gloss-review-a.tsv", filled({{"w2", "ok\tok\t\t"}, {"w3", "bad\tok\tneighbour\t«Бог»"}}));
    WriteFile(out_ / "gloss-review-b.tsv", filled({{"w3", "ok\tok\t\t"}, {"w5", "bad\tbad\tform\t"}, {"w4", "\t\t\t"}}));
    ASSERT_TRUE(GlossTableFiles(in_.Path(), out_.Path(), options, &error)) << error;
    const std::string report = ReadFile(out_ / "gloss-report.txt");
    // STRICT: w2 ok, w3 and w5 bad, giving 1 of 3. READER: only w5 is bad, giving 2 of 3. All
    // three words were aligned, hence "aligned: STRICT 1 of 3". The kinds of bad are form for w5
    // and neighbour for w3.
    EXPECT_NE(report.find("  STRICT acceptable: 1 of 3 (33.3 %, Wilson 95 % 6.1-79.2 %)\n"), std::string::npos) << report;
    EXPECT_NE(report.find("  READER acceptable: 2 of 3 (66.7 %, Wilson 95 % 20.8-93.9 %)\n"), std::string::npos) << report;
    EXPECT_NE(report.find("  bad under STRICT by kind: form 1; neighbour 1;\n"), std::string::npos) << report;
    EXPECT_NE(report.find("    aligned: STRICT 1 of 3"), std::string::npos) << report;
    EXPECT_NE(report.find("verdict: NOT acceptable (READER: acceptable) [neighbour] - «Бог»"), std::string::npos) << report;
    EXPECT_NE(report.find("(seed 11)"), std::string::npos) << report;

    WriteFile(out_ / "gloss-review-b.tsv", filled({{"w5", "bad\tmaybe\t\t"}}));
    EXPECT_FALSE(GlossTableFiles(in_.Path(), out_.Path(), options, &error));
    EXPECT_NE(error.find("gloss-review-b.tsv:2: expected w<number> with STRICT and READER ok or bad"), std::string::npos)
        << error;
}

// Two runs into different folders must write identical bytes. The default sampling is therefore
// fixed, not drawn from a clock or random device.
TEST_F(GlossTableFilesTest, SameInputSameBytes) {
    TempDir again;
    std::string error;
    ASSERT_TRUE(GlossTableFiles(in_.Path(), out_.Path(), {}, &error)) << error;
    ASSERT_TRUE(GlossTableFiles(in_.Path(), again.Path(), {}, &error)) << error;
    EXPECT_EQ(ReadFile(out_ / "greek.tsv"), ReadFile(again / "greek.tsv"));
    EXPECT_EQ(ReadFile(out_ / "gloss-report.txt"), ReadFile(again / "gloss-report.txt"));
    EXPECT_EQ(ReadFile(out_ / "gloss-sources.tsv"), ReadFile(again / "gloss-sources.tsv"));
}

// The input starts with a byte-order mark and ends with a line of only a mark and CR. A lone "MAT"
// line, a four-field word line and a six-field word line without lemma sit between them. The
// Synodal file gains a verse line with no text and a line of empty fields.
TEST_F(GlossTableFilesTest, MalformedLinesPassThrough) {
    const std::string greek = std::string(kGreek) +
                              "MAT\n"                            // no verse number
                              "MAT\t2\t1\tλόγος\n"               // a word without its other fields
                              "MAT\t2\t2\tλόγος\t3056\tN-NSM\n"  // nor a lemma
                              "\xEF\xBB\xBF\r\n";
    WriteFile(in_ / "greek.tsv", "\xEF\xBB\xBF" + greek);
    WriteFile(in_ / "synodal.tsv", std::string(kSynodal) + "MAT\t2\n\t\t\t\n");
    std::string error;
    ASSERT_TRUE(GlossTableFiles(in_.Path(), out_.Path(), {}, &error)) << error;
    const auto after = Rows(ReadFile(out_ / "greek.tsv"));
    // Rows(greek) is built without the leading mark, and its row count must still match the
    // output.
    ASSERT_EQ(after.size(), Rows(greek).size());
    // A line that is too short to be a verse passes through unchanged, while the four-field word
    // line comes back padded to eight fields with its FORM kept.
    EXPECT_EQ(after[9], (std::vector<std::string>{"MAT"}));
    EXPECT_EQ(after[10].size(), 8u);
    EXPECT_EQ(after[10][3], "λόγος");
    // Both short word lines still have a FORM, so each has its line in the sources file.
    EXPECT_EQ(Rows(ReadFile(out_ / "gloss-sources.tsv")).size(), 1u + 9u);
}

// Each missing input is reported by file name, greek.tsv first. Then the output folder is placed
// under a regular file, where it cannot be created. A nested new output path, in contrast, is
// created.
TEST_F(GlossTableFilesTest, MissingInputIsAnError) {
    std::string error;
    TempDir empty;
    EXPECT_FALSE(GlossTableFiles(empty.Path(), out_.Path(), {}, &error));
    EXPECT_NE(error.find("greek.tsv"), std::string::npos) << error;
    WriteFile(empty / "greek.tsv", kGreek);
    EXPECT_FALSE(GlossTableFiles(empty.Path(), out_.Path(), {}, &error));
    EXPECT_NE(error.find("synodal.tsv"), std::string::npos) << error;
    WriteFile(out_ / "file", "");
    EXPECT_FALSE(GlossTableFiles(in_.Path(), out_ / "file/sub", {}, &error));
    EXPECT_NE(error.find("cannot make"), std::string::npos) << error;
    EXPECT_TRUE(GlossTableFiles(in_.Path(), out_ / "new/sub", {}, &error)) << error;
}

// Exit code 2 marks a bad command line: missing --tables or --out, a value missing, an unknown
// flag, or a sample size that is not a number. Code 1 marks a well-formed command whose run fails.
TEST(RunGlosser, RejectsBadCommandLines) {
    auto run = [](std::vector<std::string> args) {
        args.insert(args.begin(), "tavrolex-glosser");
        std::vector<char*> argv;
        // The pointers come from data() of the strings in args, which lives until RunGlosser
        // returns inside this lambda.
        for (auto& arg : args) argv.push_back(arg.data());
        return RunGlosser(static_cast<int>(argv.size()), argv.data());
    };
    EXPECT_EQ(run({}), 2);
    EXPECT_EQ(run({"--tables"}), 2);
    EXPECT_EQ(run({"--tables", "a"}), 2);
    EXPECT_EQ(run({"--tables", "a", "--out", "b", "--bogus", "c"}), 2);
    EXPECT_EQ(run({"--tables", "a", "--out", "b", "--sample", "many"}), 2);
    EXPECT_EQ(run({"--tables", "a", "--out", "b", "--rare-sample", "-"}), 2);
    EXPECT_EQ(run({"--tables", "/no/such/folder", "--out", "/no/such/folder"}), 1);
}

// The glosses the full module is built from, when the corpora were given.
TEST(FullGlosses, CoverTheTextAndLeaveArticlesEmpty) {
    // This test reads what a build configured with the corpora has produced. An empty report, as
    // when the file is absent, skips it.
    const std::string dir = std::string(TAVROLEX_BINARY_DIR) + "/full/tables";
    const std::string report = ReadFile(dir + "/gloss-report.txt");
    if (report.empty()) GTEST_SKIP() << "no " << dir << "/gloss-report.txt (configure with -DTAVROLEX_CORPORA)";
    EXPECT_NE(report.find("words: 137779\n"), std::string::npos);
    std::smatch share;
    ASSERT_TRUE(std::regex_search(report, share, std::regex("Russian gloss \\(all but English\\): \\d+ \\(([0-9.]+) %\\)")));
    EXPECT_GE(std::stod(share[1]), 95.0);
    // The targets the glosser is held to, as its own checks count them.
    auto figure = [&](const std::string& pattern) {
        std::smatch found;
        EXPECT_TRUE(std::regex_search(report, found, std::regex(pattern))) << pattern;
        return found.size() > 1 ? std::stod(found[1]) : -1.0;
    };
    EXPECT_GE(figure("coverage: a Russian gloss for \\d+ of \\d+ words that are not articles \\(([0-9.]+) %"), 99.8);
    EXPECT_LE(figure("English glosses: \\d+ of \\d+ words \\(([0-9.]+) %"), 0.05);
    EXPECT_EQ(figure("with a capital: (\\d+) \\(target 0\\)"), 0.0);
    EXPECT_EQ(figure("lacks the negation its verse has: (\\d+) \\(target 0\\)"), 0.0);
    std::vector<TableRow> rows;
    std::string error;
    ASSERT_TRUE(ReadTable(dir + "/greek.tsv", &rows, &error)) << error;
    size_t articles = 0, glossed = 0;
    for (const auto& row : rows) {
        // Column 5 is MORPH and column 7 is GLOSS. A code starting with "T-" marks an article, and
        // every article must have an empty gloss.
        if (row.fields.size() >= 8 && row.fields[5].rfind("T-", 0) == 0) {
            ++articles;
            if (!row.fields[7].empty()) ++glossed;
        }
    }
    EXPECT_GT(articles, 19000u);
    EXPECT_EQ(glossed, 0u);
}

}  // namespace
}  // namespace tavrolex
