// tavrolex-usage over table files: the section goes ahead of the English article of each lemma.
#include <gtest/gtest.h>

#include <string>

#include "ToolFiles.h"
#include "UsageCommand.h"

namespace tavrolex {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

const char* const kGreek =
    "# BOOK CHAPTER VERSE FORM STRONG MORPH LEMMA GLOSS\n"
    "JHN\t1\t1\tὁ\t3588\tT-NSM\tὁ\t\n"
    "JHN\t1\t1\tΛόγος,\t3056\tN-NSM\tλόγος\tСлово\n"
    "JHN\t1\t2\n"
    "JHN\t1\t3\tδοῦλος\t1401\tN-NSM\tδοῦλος (II)\tраб\n"
    "JHN\t1\t3\tλόγον\t3056\tN-ASM\tλόγος\tслово\n";

// The article and δοῦλος's lemma-default gloss have FROM_VERSE 0. So only λόγος's two aligned
// glosses count, and δοῦλος gets the "no direct counterpart" text.
const char* const kSources =
    "# SOURCE FROM_VERSE\n"
    "article\t0\n"
    "aligned\t1\n"
    "lemma-default\t0\n"
    "aligned\t1\n";

// ζῷον has no words in the text. The expected output keeps its line unchanged.
const char* const kDict =
    "# LEMMA ARTICLE\n"
    "λόγος\t<FG>λόγος<F>: <b>word</b>\n"
    "ζῷον\tnot a lemma of the text\n";

class UsageTablesTest : public testing::Test {
protected:
    void SetUp() override {
        WriteFile(glossed_ / "greek.tsv", kGreek);
        WriteFile(glossed_ / "gloss-sources.tsv", kSources);
        WriteFile(glossed_ / "dict.tsv", kDict);
    }
    bool Run(std::string* error) {
        // The empty braces pass default options, so no Russian dictionary is used.
        return WriteUsageTables(glossed_.Path(), glossed_ / "dict.tsv", out_.Path(), {}, error);
    }
    TempDir glossed_, out_;
};

TEST_F(UsageTablesTest, SectionHeadsEveryArticle) {
    std::string error;
    ASSERT_TRUE(Run(&error)) << error;
    // The header line gains the list of sources. Each dictionary article is prefixed with its
    // heading and usage section, and dictionary order is kept. Lemmas of the text that have no
    // article, δοῦλος (II) and ὁ, follow with the heading and section alone.
    EXPECT_EQ(ReadFile(out_ / "dict.tsv"),
              "# LEMMA ARTICLE (renderings in the Synodal; Dodson; Abbott-Smith)\n"
              "λόγος\t<FG>λόγος<F><br><b>В Синодальном переводе</b> (2 употр.):<br><b>слово</b> 2: "
              "<a href=#4:1:1>Ин. 1:1</a>, <a href=#4:1:3>Ин. 1:3</a><br><br><FG>λόγος<F>: <b>word</b>\n"
              "ζῷον\tnot a lemma of the text\n"
              "δοῦλος (II)\t<FG>δοῦλος<F> (II)<br><b>В Синодальном переводе</b>: прямого соответствия не найдено "
              "(1 употр.).<br>\n"
              "ὁ\t<FG>ὁ<F><br><b>В Синодальном переводе</b>: артикль, по-русски не передаётся.<br>\n");
    // λόγος's report line lists its rendering with its count, "слово 2".
    EXPECT_NE(ReadFile(out_ / "usage-report.txt").find("λόγος\t2\t2\tслово 2\n"), std::string::npos);
}

// Each case rewrites the sources file with one fault and expects Run to fail with a message naming
// it. SURE is an optional third column that must also be 0 or 1.
TEST_F(UsageTablesTest, SourcesMustMatchTheWordLines) {
    const struct {
        const char* sources;
        const char* message;
    } cases[] = {
        {"# SOURCE FROM_VERSE\narticle\t0\naligned\t1\naligned\t1\n", "fewer lines"},
        {"# SOURCE FROM_VERSE\narticle\t0\naligned\t1\naligned\t1\naligned\t1\naligned\t1\n", "more lines"},
        {"# SOURCE FROM_VERSE\narticle\t0\naligned\tyes\naligned\t1\naligned\t1\n", "FROM_VERSE is not 0 or 1"},
        {"# SOURCE FROM_VERSE SURE\narticle\t0\t1\naligned\t1\tmaybe\naligned\t1\t1\naligned\t1\t1\n", "SURE is not 0 or 1"},
    };
    for (const auto& c : cases) {
        WriteFile(glossed_ / "gloss-sources.tsv", c.sources);
        std::string error;
        EXPECT_FALSE(Run(&error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    // Once the sources file is removed, the run fails on reading it instead.
    std::filesystem::remove(glossed_ / "gloss-sources.tsv");
    std::string error;
    EXPECT_FALSE(Run(&error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

}  // namespace
}  // namespace tavrolex
