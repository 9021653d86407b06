// "tavrolex-mkdata search": every method on the sample module, and the one-line refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MkdataFixture.h"
#include "ToolRunner.h"

namespace tavrolex {
namespace {

// Path of the tool under test, given by the TAVROLEX_MKDATA macro; kSample likewise comes from
// TAVROLEX_SAMPLE_MODULE.
const std::string kMkdata = TAVROLEX_MKDATA;
const std::string kSample = TAVROLEX_SAMPLE_MODULE;

// Quotes the tool path and each argument in single quotes, so arguments with spaces, Cyrillic or
// Greek text reach the tool as one word each. When errorsToo is false, stderr is discarded and
// only stdout is captured. Run merges the two streams otherwise.
test::RunResult Search(const test::TempDir& dir, const std::vector<std::string>& args, bool errorsToo = true) {
    std::string command = "'" + kMkdata + "' search";
    for (const std::string& a : args) command += " '" + a + "'";
    if (!errorsToo) command += " 2>/dev/null";
    return test::Run(dir.Path(), command);
}

// Runs methods 0 to 7 once or more each. Each case checks the leading count line, pieces of the
// report and the absence of carriage returns.
TEST(SearchCommand, EveryMethodOnTheSample) {
    struct Case {
        std::vector<std::string> args;
        // Expected N of the first output line, "count: N".
        int count;
        std::vector<std::string> shown;  // pieces of the output, in any order
    } cases[] = {
        // John 1:1 word 5 is λόγος; the found words are glosses unless --greek.
        {{"--method", "0", "--word", "4:1:1:5"},
         6,
         {"pages: 1\n1-6:    Мк. 5:36 - 1 Ин. 1:1\n",
          "text:\n\"λόγος\"\nМорфологический поиск всех форм: 8 слов в 6 стихах.\n1. слово - 6\n"}},
        {{"--method", "0", "--word", "4:1:1:5", "--greek"}, 6, {"1. λόγος - 4\n", "Ин. 1:1  Ἐν ἀρχῇ ἦν ὁ λόγος, καὶ"}},
        {{"--method", "1", "--word", "4:1:1:11"}, 18, {"\"τὸν\"\nМорфологический поиск полного соответствия"}},
        // ἦν: the statistics have more than three words, so they get their own list.
        {{"--method", "2", "--word", "4:1:1:3"}, 36, {"statistics:\n1. есть - 16\n2. был - 10\n", "Поиск по номеру Стронга"}},
        {{"--method", "3", "--text", "Слово бог"}, 1, {"Поиск по подстрочнику: 5 слов в 1 стихе.", "1. Ин. 1:1  в начале"}},
        // Greek as Greek letters, composed or decomposed, or as the keys of the Greek keyboard.
        {{"--method", "4", "--text", "λόγος"}, 2, {"\"λογοσ\"\nПоиск по греческому тексту: 4 слова в 2 стихах."}},
        {{"--method", "4", "--text", "λο\u0301γος"}, 2, {"2. Ин. 1:14  Καὶ ὁ λόγος σὰρξ"}},
        {{"--method", "4", "--text", "logos"}, 2, {"1. λόγος - 4\n"}},
        {{"--method", "4", "--text", "ДЩПЩЫ"}, 2, {"1. λόγος - 4\n"}},
        {{"--method", "5", "--text", "слово бог"}, 1, {"1. Ин. 1:1 В начале было Слово, и Слово было у Бога"}},
        {{"--method", "6"}, 2, {"Стихи, отсутствующие в греческом тексте: 2.", "1. Мк. 7:16 Если кто имеет уши"}},
        {{"--method", "7"}, 0, {"pages: 0\nstatistics:\ntext:\nСтихи, отсутствующие в тексте перевода: 0.\n"}},
    };
    // One working directory serves every case.
    test::TempDir dir;
    for (const Case& c : cases) {
        // The module path comes first, then the case's own options.
        std::vector<std::string> args = {kSample};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const test::RunResult r = Search(dir, args);
        // Labels failures with the method number and, when present, the --word or --text value.
        // For {"--method", "6"}, args has 2 items, so only "6 " is used.
        const std::string where = c.args[1] + " " + (c.args.size() > 3 ? c.args[3] : "");
        EXPECT_EQ(r.status, 0) << where << "\n" << r.output;
        // rfind with position 0 can match only at the start, so this checks that the output begins
        // with "count: N\n".
        EXPECT_EQ(r.output.rfind("count: " + std::to_string(c.count) + "\n", 0), 0u) << where << "\n" << r.output;
        // Pieces may be found anywhere and in any order.
        for (const std::string& piece : c.shown) EXPECT_NE(r.output.find(piece), std::string::npos) << piece << "\n" << r.output;
        // Lines must end in a bare newline.
        EXPECT_EQ(r.output.find('\r'), std::string::npos) << where;
    }
}

// Each refusal must exit with status 2 and print exactly one line, beginning with the
// "tavrolex-mkdata search: " prefix and containing the expected message.
TEST(SearchCommand, RefusesBadArgumentsInOneLine) {
    test::TempDir dir;
    // A file that exists but holds only "hello", so reading succeeds and the PE check is what
    // refuses it.
    test::WriteFile(dir / "text.dll", "hello");
    const struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{}, "no MODULE"},
        {{kSample}, "no --method"},
        {{kSample, "--method", "8"}, "no method 8: 0 to 7"},
        {{kSample, "--method", "x"}, "no method x"},
        {{kSample, "--method"}, "missing value of --method"},
        {{kSample, "--method", "6", "--all"}, "unknown option --all"},
        {{kSample, kSample, "--method", "6"}, "one MODULE only"},
        {{"missing.dll", "--method", "6"}, "cannot read the module: missing.dll"},
        {{"text.dll", "--method", "6"}, "text.dll is not a data module the program opens: not a PE image"},
        // The start word.
        {{kSample, "--method", "0"}, "method 0 needs --word"},
        {{kSample, "--method", "0", "--word", "4:1:1"}, "--word 4:1:1 is not BOOK:CHAPTER:VERSE:K"},
        {{kSample, "--method", "0", "--word", "4:1:1:2:3"}, "is not BOOK:CHAPTER:VERSE:K"},
        {{kSample, "--method", "0", "--word", "a:1:1:1"}, "is not BOOK:CHAPTER:VERSE:K"},
        {{kSample, "--method", "0", "--word", "28:1:1:1"}, "no book 28 in the module"},
        {{kSample, "--method", "0", "--word", "0:1:1:1"}, "no book 0 in the module"},
        {{kSample, "--method", "0", "--word", "4:99:1:1"}, "no chapter 4:99 in the module"},
        {{kSample, "--method", "0", "--word", "4:1:999:1"}, "no verse 4:1:999 in the module"},
        {{kSample, "--method", "0", "--word", "4:1:1:18"}, "verse 4:1:1 has 17 words, no word 18"},
        {{kSample, "--method", "0", "--word", "4:1:1:0"}, "no word 0"},
        {{kSample, "--method", "6", "--word", "4:1:1:1"}, "--word is for methods 0 to 2"},
        {{kSample, "--method", "5", "--greek", "--text", "слово"}, "--greek is for methods 0 to 2"},
        // The text.
        {{kSample, "--method", "3"}, "method 3 needs --text"},
        {{kSample, "--method", "7", "--text", "слово"}, "--text is for methods 3 to 5"},
        {{kSample, "--method", "3", "--text", "λόγος"}, "not Russian"},
        {{kSample, "--method", "5", "--text", "слово\xFF"}, "not Russian"},
        {{kSample, "--method", "4", "--text", "λόγος 中"}, "the Greek keyboard cannot type"},
        {{kSample, "--method", "4", "--text", "123"}, "no letter to search for"},
        {{kSample, "--method", "5", "--text", "?!"}, "no letter to search for"},
    };
    for (const Case& c : cases) {
        const test::RunResult r = Search(dir, c.args);
        EXPECT_EQ(r.status, 2) << c.message << "\n" << r.output;
        EXPECT_EQ(r.output.rfind("tavrolex-mkdata search: ", 0), 0u) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.message << "\n" << r.output;
        // The first newline must be the last character, so there is one line that ends in a
        // newline. An empty output would make both sides npos, but the prefix check above already
        // fails that case.
        EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << "one line: " << r.output;
    }
}

TEST(SearchCommand, Help) {
    test::TempDir dir;
    // stderr is dropped so only the help text on stdout is searched.
    const test::RunResult search = Search(dir, {"--help"}, false);
    EXPECT_EQ(search.status, 0);
    for (const char* piece : {"count: N", "--word BOOK:CHAPTER:VERSE:K", "--greek", "Romans 13", "4:1:1:5", "Exit status"})
        EXPECT_NE(search.output.find(piece), std::string::npos) << piece;
    // The tool's top-level help must also point to the search command.
    const test::RunResult all = test::Run(dir.Path(), "'" + kMkdata + "' --help 2>/dev/null");
    EXPECT_EQ(all.status, 0);
    EXPECT_NE(all.output.find("tavrolex-mkdata search MODULE --method N"), std::string::npos) << all.output;
}

}  // namespace
}  // namespace tavrolex
