/*
 * Builds the fixture tables into module blocks and reads them back through the program's own
 * readers. The tests check that interlinear words, Synodal verses and both dictionaries survive
 * the round trip. TinyModule's SetUp builds afresh for each test. It opens the main block as
 * interlinear text and the rst block as Synodal text, and loads strongs and dict as string lists.
 * The Builder tests instead rebuild from edited copies of TinyTables and search the joined report
 * for one expected error or warning, which names the table file and line. The last two tests run
 * ResolveLemmaLinks and the table reader on their own.
 */
#include <gtest/gtest.h>

#include <string>

#include "LemmaLinks.h"
#include "MkdataFixture.h"
#include "TableReader.h"
#include "data/InterlinearModule.h"
#include "data/ModuleValidator.h"
#include "data/StringList.h"
#include "data/SynodalModule.h"
#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

// Encodes UTF-8 Greek with the same encoding the fixture hands to the builder, so results compare
// directly with GetWordText. Characters it cannot encode are collected and then ignored.
std::string Nelko(const std::string& utf8) {
    std::vector<char32_t> bad;
    return test::Encoding().EncodeField(utf8, &bad);
}

class TinyModule : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test reads an unopened
    // module. Each streamed message shows the report or the reader's error.
    void SetUp() override {
        ASSERT_TRUE(test::BuildBlocks(test::TinyTables(), &blocks, &report)) << test::Joined(report);
        ASSERT_TRUE(text.Open(blocks.main.data(), static_cast<uint32_t>(blocks.main.size()))) << text.Error;
        ASSERT_TRUE(synodal.Open(blocks.rst.data(), static_cast<uint32_t>(blocks.rst.size()))) << synodal.Error;
        ASSERT_TRUE(strongs.Load(blocks.strongs.data(), static_cast<uint32_t>(blocks.strongs.size())));
        ASSERT_TRUE(dict.Load(blocks.dict.data(), static_cast<uint32_t>(blocks.dict.size())));
    }

    // The records of a chapter up to its end marker.
    std::vector<PTextUnit> Chapter(int book, int chapter) {
        std::vector<PTextUnit> records;
        // GreekWord 0 ends the walk; index 0 of GreekWords is the empty string, as the first test
        // checks. A null chapter pointer gives an empty list.
        for (PTextUnit u = text.GetChapter({book, chapter}); u && u->GreekWord != 0; ++u) records.push_back(u);
        return records;
    }

    BuildReport report;
    ModuleBlockBytes blocks;
    TTextModule text;
    TSimpleTextModule synodal;
    TStrList strongs, dict;
};

TEST_F(TinyModule, InterlinearTextReadsBack) {
    EXPECT_EQ(text.BookCount, kBookCount);
    EXPECT_EQ(text.ChapterCount(1), 2);
    const std::vector<PTextUnit> mt1 = Chapter(1, 1);
    ASSERT_EQ(mt1.size(), 5u);  // header, three words, header of the verse without words
    // A verse header carries its verse number in Mnem, shows that number as its text and has no
    // gloss.
    EXPECT_TRUE(IsVerseHeader(mt1[0]));
    EXPECT_EQ(mt1[0]->Mnem, 1);
    EXPECT_EQ(text.GetWordText(mt1[0], true), "1");
    EXPECT_EQ(mt1[0]->Gloss, 0);
    // With true, GetWordText gives the encoded Greek form; with false, it gives the gloss in code
    // page 1251.
    EXPECT_EQ(text.GetWordText(mt1[1], true), Nelko("Βίβλος"));
    EXPECT_EQ(text.GetWordText(mt1[1], false), Utf8ToCp1251("книга"));
    EXPECT_EQ(mt1[1]->Strong, 976);
    EXPECT_STREQ(text.Mnemonics.Get(mt1[2]->Mnem), "N-GSF");
    EXPECT_EQ(text.Lemmas.Get(mt1[2]->Lemma), Nelko("γένεσις"));
    // Equal strings share an index; index 0 is the empty string.
    EXPECT_EQ(mt1[3]->Lemma, mt1[1]->Lemma);
    EXPECT_EQ(mt1[3]->Gloss, 0);
    EXPECT_NE(mt1[3]->GreekWord, mt1[1]->GreekWord);  // capital and small forms differ
    // The verse declared without words still gets a header, holding verse 2 and the book and
    // chapter it belongs to.
    EXPECT_TRUE(IsVerseHeader(mt1[4]));
    EXPECT_EQ(mt1[4]->Mnem, 2);
    EXPECT_EQ(HeaderBook(mt1[4]), 1);
    EXPECT_EQ(HeaderChapter(mt1[4]), 1);
    EXPECT_STREQ(text.GreekWords.Get(0), "");
}

TEST_F(TinyModule, BooksWithoutTextGetOneEmptyChapter) {
    // Mark has no rows in the fixture, yet it gets one chapter whose first record is already the
    // end marker. The report's first line names MRK.
    EXPECT_EQ(text.ChapterCount(2), 1);
    int book = 2, chapter = 1;
    PTextUnit first = text.GetChapter({book, chapter});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GreekWord, 0);  // straight to the end marker
    EXPECT_NE(report.Lines().front().find("MRK"), std::string::npos);
}

TEST_F(TinyModule, SynodalTextReadsBack) {
    EXPECT_EQ(synodal.VerseCount(1, 1), 3);  // the highest verse given
    EXPECT_STREQ(synodal.GetVerse(1, 1, 1), Utf8ToCp1251("Родословие Иисуса Христа").c_str());
    EXPECT_STREQ(synodal.GetVerse(1, 1, 2), "");  // skipped in the table
    EXPECT_STREQ(synodal.GetVerse(1, 2, 1), Utf8ToCp1251("Когда же").c_str());
    EXPECT_EQ(synodal.VerseCount(4, 1), 0);  // John has no Synodal lines here
}

TEST_F(TinyModule, DictionariesAreIndexedAndLinksResolved) {
    EXPECT_EQ(strongs.Count, 2425);  // up to the highest number the text uses
    // Numbers between with no article read back as empty strings.
    EXPECT_STREQ(strongs.Get(975), "");
    const std::vector<PTextUnit> mt1 = Chapter(1, 1);
    const int genesis = mt1[2]->Lemma;
    // The %γένεσις link in the article becomes %N, where N is the lemma index of γένεσις, read
    // here from word 2 of Matthew 1. The Greek inside the article is encoded like the text.
    EXPECT_EQ(std::string(strongs.Get(976)),
              "<FG>" + Nelko("βίβλος") + "<F> a book; see <a href=%" + std::to_string(genesis) + ">2</a>");
    // One string per lemma, indexed like the text's lemma list, so a record's Lemma looks up its
    // article directly.
    EXPECT_EQ(dict.Count, text.Lemmas.Count);
    int book = 4, chapter = 1;
    // Index [1] is the word after the header of John 1:1. The dict link keeps its double quotes,
    // and its link text is encoded.
    const int en = text.GetChapter({book, chapter})[1].Lemma;
    EXPECT_EQ(std::string(dict.Get(mt1[1]->Lemma)),
              Utf8ToCp1251("книга, ") + "<a href=\"%" + std::to_string(en) + "\">" + Nelko("ἐν") + "</a>");
    EXPECT_STREQ(dict.Get(genesis), "");  // no article
}

// Each case replaces only the Greek table, so the expected message must come from that table. The
// check is a substring search, so any other report lines do not matter.
TEST(Builder, ReportsStructuralErrorsWithFileAndLine) {
    struct Case {
        const char* greek;
        const char* expected;
    };
    const Case cases[] = {
        {"XYZ\t1\t1\n", "greek.tsv:1: error: unknown book \"XYZ\""},
        {"MAT\t1\t1\nMRK\t1\t1\nMAT\t2\t1\n", "greek.tsv:3: error: book MAT after MRK"},
        {"MAT\t1\t1\nMAT\t3\t1\n", "greek.tsv:2: error: chapter 3 after chapter 1"},
        {"MAT\t2\t1\n", "greek.tsv:1: error: chapter 2 after chapter 0"},
        {"MAT\t1\t1\nMAT\t1\t2\nMAT\t1\t1\n", "greek.tsv:3: error: verse 1 again"},
        {"MAT\t1\t0\n", "greek.tsv:1: error: verse \"0\""},
        {"MAT\t256\t1\n", "greek.tsv:1: error: chapter \"256\""},
        {"MAT\t1\t1\t\t5\tN\tx\ty\n", "greek.tsv:1: error: a word needs its FORM"},
        {"MAT\t1\t1\tλόγος\t0\tN\tλόγος\tслово\n", "greek.tsv:1: error: Strong's number \"0\""},
        {"MAT\t1\t1\tλόγος\t40000\tN\tλόγος\tслово\n", "greek.tsv:1: error: Strong's number \"40000\""},
        {"MAT\t1\t1\tλόγος\t3056\tN\tλόγος\tслово\textra\n", "greek.tsv:1: error: more than 8 fields"},
        {"MAT\t1\n", "greek.tsv:1: error: expected BOOK, CHAPTER and VERSE"},
    };
    for (const Case& c : cases) {
        auto tables = test::TinyTables();
        tables[kGreekTableName] = c.greek;
        BuildReport report;
        ModuleBlockBytes blocks;
        EXPECT_FALSE(test::BuildBlocks(tables, &blocks, &report)) << c.greek;
        EXPECT_NE(test::Joined(report).find(c.expected), std::string::npos) << test::Joined(report);
    }
}

// The same pattern applies to the Synodal, Strong's, dictionary and caption tables. A duplicate
// verse also names the line that first gave it.
TEST(Builder, ReportsErrorsInTheOtherTables) {
    struct Case {
        const char* table;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {kSynodalTableName, "MAT\t1\t1\ta\nMAT\t1\t1\tb\n", "synodal.tsv:2: error: verse given again (first on line 1)"},
        {kStrongsTableName, "976\ta\n976\tb\n", "strongs.tsv:2: error: Strong's number 976 again"},
        {kStrongsTableName, "G976\ta\n", "strongs.tsv:1: error: Strong's number \"G976\""},
        {kDictTableName, "\tarticle\n", "dict.tsv:1: error: an article needs its LEMMA"},
        {kCaptionTableName, "one\ntwo\n", "caption.tsv:2: error: a second caption"},
        {kCaptionTableName, "one\ttwo\n", "caption.tsv:1: error: expected one field, the caption"},
    };
    for (const Case& c : cases) {
        auto tables = test::TinyTables();
        tables[c.table] = c.text;
        BuildReport report;
        ModuleBlockBytes blocks;
        EXPECT_FALSE(test::BuildBlocks(tables, &blocks, &report)) << c.text;
        EXPECT_NE(test::Joined(report).find(c.expected), std::string::npos) << test::Joined(report);
    }
}

TEST(Builder, WarnsAboutWhatItCannotEncodeOrLink) {
    auto tables = test::TinyTables();
    tables[kGreekTableName] += "JHN\t1\t2\tοὗτος\t3778\tD-NSM\tοὗτος\tэтот א\n";
    tables[kDictTableName] += "λόγος\tслово\n";
    tables[kStrongsTableName] += "3778\tsee <a href=%ἄγνωστος>x</a>\n";
    tables[kCaptionTableName] = "Подстрочник λόγος\n";  // Greek has no place in the window's font
    BuildReport report;
    ModuleBlockBytes blocks;
    ASSERT_TRUE(test::BuildBlocks(tables, &blocks, &report)) << test::Joined(report);
    const std::string all = test::Joined(report);
    EXPECT_NE(all.find("greek.tsv:8: warning: cannot encode U+05D0"), std::string::npos) << all;
    EXPECT_NE(all.find("dict.tsv:3: warning: lemma \"λόγος\" does not occur in the text"), std::string::npos) << all;
    EXPECT_NE(all.find("strongs.tsv:2: warning: link to lemma \"ἄγνωστος\""), std::string::npos) << all;
    EXPECT_NE(all.find("caption.tsv:1: warning: cannot encode U+03BB"), std::string::npos) << all;
    // The caption is still written, with one "?" for each of the five Greek letters it cannot
    // encode.
    EXPECT_EQ(blocks.caption, Utf8ToCp1251("Подстрочник ?????"));
    EXPECT_EQ(report.ErrorCount(), 0);
}

TEST(LemmaLinks, RewritesLemmaTargetsOnly) {
    // Two lemmas map to indices, and -1 stands for anything else, which must leave that link as
    // written.
    auto lookup = [](std::string_view lemma) { return lemma == "λόγος" ? 7 : lemma == "ἐν" ? 12 : -1; };
    // Quoted and unquoted targets, an upper-case attribute and two links in one string are all
    // rewritten. Numeric targets, a prefix other than %, unknown lemmas and an empty target pass
    // through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"<a href=%λόγος>w</a>", "<a href=%7>w</a>"},
        {"<a href=\"%λόγος\">w</a>", "<a href=\"%7\">w</a>"},
        {"<a HREF='%ἐν'>w</a> <a href=%λόγος>v</a>", "<a HREF='%12'>w</a> <a href=%7>v</a>"},
        {"<a href=%15>w</a>", "<a href=%15>w</a>"},
        {"<a href=$3056>w</a>", "<a href=$3056>w</a>"},
        {"<a href=%unknown>w</a>", "<a href=%unknown>w</a>"},
        {"href=%", "href=%"},
        {"plain text", "plain text"},
    };
    for (const auto& [in, out] : cases) {
        std::vector<std::string> unknown;
        EXPECT_EQ(ResolveLemmaLinks(in, lookup, &unknown), out) << in;
    }
    std::vector<std::string> unknown;
    // Only the unresolved target x is collected; λόγος resolves and is not listed.
    ResolveLemmaLinks("<a href=%x>1</a><a href=%λόγος>2</a>", lookup, &unknown);
    EXPECT_EQ(unknown, std::vector<std::string>{"x"});
}

TEST(TableReader, SplitsAndUnescapesFields) {
    EXPECT_EQ(SplitTableLine("a\tb\t\tc"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(SplitTableLine("x\\ty\\nz\\\\w\\q"), (std::vector<std::string>{"x\ty\nz\\w\\q"}));

    test::TempDir dir;
    // The file opens with a UTF-8 byte order mark and mixes CRLF and LF line ends around comment
    // and blank lines. The two rows keep their file line numbers, 3 and 5.
    test::WriteFile(dir / "t.tsv", "\xEF\xBB\xBF# comment\r\n\r\nMAT\t1\r\n# another\nJHN\t2\n");
    std::vector<TableRow> rows;
    ASSERT_TRUE(ReadTable(dir / "t.tsv", &rows, nullptr));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].line, 3);
    EXPECT_EQ(rows[0].fields, (std::vector<std::string>{"MAT", "1"}));
    EXPECT_EQ(rows[1].line, 5);
    EXPECT_FALSE(ReadTable(dir / "missing.tsv", &rows, nullptr));
}

}  // namespace
}  // namespace tavrolex
