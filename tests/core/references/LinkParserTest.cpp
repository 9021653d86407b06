// Typed references resolved against a small abbreviation file (the rules) and against the shipped
// data/Books.ini (the lists themselves).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "references/LinkParser.h"
#include "settings/IniFile.h"
#include "text/CodePage1251.h"

namespace tavrolex {
namespace {
namespace fs = std::filesystem;

// The program's own abbreviation file, taken from the source tree the build names in
// TAVROLEX_SOURCE_DIR.
const std::string kShippedBooks = std::string(TAVROLEX_SOURCE_DIR) + "/data/Books.ini";

// The place expected from a typed reference. Book 0 means no match; chapter or verse 0 means that
// part was absent or rejected.
struct RefCase {
    const char* typed;  // UTF-8
    int book;
    int chapter;
    int verse;
};

// Lets gtest name a failing parameter by its typed text rather than by raw bytes.
void PrintTo(const RefCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

// The parser reads code page 1251, so the UTF-8 literal is converted first. Each field is checked
// on its own so that a wrong chapter and a wrong verse are reported apart.
void ExpectParses(const TLinkParser& parser, const RefCase& c) {
    const TPlace place = parser.Parse(Utf8ToCp1251(c.typed));
    EXPECT_EQ(place.Book, c.book);
    EXPECT_EQ(place.Chapter, c.chapter);
    EXPECT_EQ(place.Verse, c.verse);
}

// Book 1 "мф;матф", book 2 "мк;марк", book 14 "1кор", nothing else.
class SmallBooksFile : public testing::TestWithParam<RefCase> {
protected:
    static void SetUpTestSuite() {
        // The process id in the name keeps runs started at the same time from writing the same
        // file.
        path_ = (fs::temp_directory_path() / ("tavrolex-books-" + std::to_string(getpid()) + ".ini")).string();
        // Written in code page 1251 with CRLF line ends, uneven spaces around '=' and the
        // upper-case "МФ", so that a typed "мф" matching it shows that the loader trims and
        // ignores case.
        std::ofstream(path_, std::ios::binary)
            << Utf8ToCp1251("[Abbreviations]\r\n1 = МФ;матф\r\n2=мк;марк\r\n14 = 1кор\r\n");
        // Loaded once for the whole suite; every parameter reads the same static parser.
        parser_.LoadFromFile(path_);
    }
    static void TearDownTestSuite() { fs::remove(path_); }

    static inline std::string path_;
    static inline TLinkParser parser_;
};

TEST_P(SmallBooksFile, Parses) {
    // Stops a case if the file could not be read, rather than reporting each reference as
    // unmatched.
    ASSERT_TRUE(parser_.Loaded);
    ExpectParses(parser_, GetParam());
}

// A typed abbreviation may be a leading part of a listed one ("Мат" finds "матф"). A chapter past
// INT_MAX clamps to INT_MAX. A zero chapter drops the verse that follows it. "2 Кор" gives 0
// because this file lists no book 15. Full names such as "Иуды" and "Откровение" resolve even
// though this file does not list those books.
INSTANTIATE_TEST_SUITE_P(
    Rules, SmallBooksFile,
    testing::Values(RefCase{"Мф. 5:3", 1, 5, 3}, RefCase{"мф 5:3", 1, 5, 3}, RefCase{"Мф.5,3", 1, 5, 3},
                    RefCase{"МФ 5 3", 1, 5, 3}, RefCase{"Мф5:3", 1, 5, 3}, RefCase{"\t Мф 5:3 \r\n", 1, 5, 3},
                    RefCase{"Мат 5", 1, 5, 0}, RefCase{"Мф", 1, 0, 0}, RefCase{"Мф.", 1, 0, 0},
                    RefCase{"Мф 5:", 1, 5, 0}, RefCase{"Мф 0:3", 1, 0, 0}, RefCase{"Мф 05:03", 1, 5, 3},
                    RefCase{"Мф 99999999999:2", 1, INT_MAX, 2},
                    RefCase{"1 Кор 13:4", 14, 13, 4}, RefCase{"1кор. 13:4", 14, 13, 4},
                    RefCase{"1   КОР 13:4", 14, 13, 4}, RefCase{"Марк 1:1", 2, 1, 1},
                    RefCase{"М", 0, 0, 0}, RefCase{"1к", 0, 0, 0}, RefCase{"1", 0, 0, 0},
                    RefCase{"1 ", 0, 0, 0}, RefCase{"Быт 1:1", 0, 0, 0}, RefCase{"2 Кор 1:1", 0, 0, 0},
                    RefCase{"", 0, 0, 0}, RefCase{" \t\r\n", 0, 0, 0}, RefCase{"??? !!!", 0, 0, 0},
                    // A leading part shared by two books selects the lower one.
                    RefCase{"Ма 1:2", 1, 1, 2},
                    // An empty book part matches every loaded list, so the first book.
                    RefCase{"5:3", 1, 5, 3}, RefCase{", 7", 1, 7, 0}, RefCase{". 7", 1, 7, 0},
                    // A full book name means its book, listed or not, in any case, with or without
                    // a dot; its first word alone is still only an abbreviation.
                    RefCase{"От Матфея 5:3", 1, 5, 3}, RefCase{"ОТ МАТФЕЯ. 5:3", 1, 5, 3},
                    RefCase{"от матфея5", 1, 5, 0}, RefCase{"От Марка", 2, 0, 0}, RefCase{"Откровение 1:1", 27, 1, 1},
                    RefCase{"1 Коринфянам 13:4", 14, 13, 4}, RefCase{"1коринфянам. 13:4", 14, 13, 4},
                    RefCase{"От Матфеям 5:3", 0, 0, 0}, RefCase{"От 5:3", 0, 0, 0},
                    // In a book of one chapter a single number is the verse.
                    RefCase{"Иуды 3", 12, 1, 3}, RefCase{"Иуды 1:3", 12, 1, 3}, RefCase{"Иуды", 12, 0, 0},
                    RefCase{"Иуды 0", 12, 0, 0}, RefCase{"Филимону 4", 25, 1, 4}));

TEST(LinkParser, ControlBytesAndHighBytesDoNotMatch) {
    TLinkParser parser;
    parser.LoadFromFile(kShippedBooks);
    // The explicit length of 8 keeps the zero byte inside the string; a plain C-string constructor
    // would stop at it.
    const TPlace place = parser.Parse(std::string("\xFF\x98\x00\x01 1:1", 8));
    EXPECT_EQ(place.Book, 0);
    EXPECT_EQ(place.Chapter, 0);
    EXPECT_EQ(place.Verse, 0);
}

TEST(LinkParser, WithoutTheFileNothingMatches) {
    TLinkParser parser;
    parser.LoadFromFile(kShippedBooks);
    // Loading a missing file after a good one leaves Loaded false and drops the lists read before,
    // so even "5:3", which with lists loaded goes to the first book, finds nothing.
    parser.LoadFromFile((fs::temp_directory_path() / "tavrolex-no-such-books.ini").string());
    EXPECT_FALSE(parser.Loaded);
    for (const char* typed : {"Мф 5:3", "5:3"}) ExpectParses(parser, RefCase{typed, 0, 0, 0});
}

// The user's own file is read after the program's: the books it lists take its lists, the others
// keep the program's; either file alone is enough.
TEST(LinkParser, UserFileWinsForTheBooksItLists) {
    // A directory per process, removed as a whole at the end.
    const fs::path dir = fs::temp_directory_path() / ("tavrolex-user-books-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string user = (dir / "Books.ini").string();
    const std::string missing = (dir / "none.ini").string();
    // The user's file holds a comment line, a new list for book 1, an empty list for book 27 and
    // an [Other] section whose book 2 entry must be ignored.
    std::ofstream(user, std::ios::binary)
        << Utf8ToCp1251("; свои сокращения\r\n[Abbreviations]\r\n1 = Мтф;Матфеево\r\n27 = \r\n"
                        "[Other]\r\n2 = Мрк\r\n");
    const std::string utf8 = (dir / "utf8.ini").string();
    // UTF-8 with bare LF line ends; the cases below expect its letters, "Ё" among them, to match
    // as well.
    std::ofstream(utf8, std::ios::binary) << "[Abbreviations]\n26 = Евр;Ёвр\n2 = Сё\n";
    struct Case {
        std::vector<std::string> files;
        bool loaded;
        std::vector<RefCase> refs;
    } cases[] = {
        {{kShippedBooks, user},
         true,
         {{"Мтф 5:3", 1, 5, 3}, {"Матфеево 5", 1, 5, 0}, {"Мк 1:1", 2, 1, 1}, {"Ин 3:16", 4, 3, 16},
          // The user's list replaces the program's: "Мф" is gone, and so is every name of book 27.
          {"Мф 5:3", 0, 0, 0}, {"Откр 1:1", 0, 0, 0}, {"Мрк 1:1", 0, 0, 0}}},
        {{kShippedBooks, missing}, true, {{"Мф 5:3", 1, 5, 3}, {"Откр 1:1", 27, 1, 1}, {"Мтф 5:3", 0, 0, 0}}},
        {{missing, user}, true, {{"Мтф 5:3", 1, 5, 3}, {"Мк 1:1", 0, 0, 0}}},
        // Written by an editor of today: UTF-8 rather than code page 1251.
        {{kShippedBooks, utf8}, true, {{"Ёвр 11:1", 26, 11, 1}, {"Евр 11:1", 26, 11, 1}, {"Сё 1:1", 2, 1, 1}}},
        {{missing}, false, {{"Мф 5:3", 0, 0, 0}}},
        {{}, false, {{"Мф 5:3", 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.files.size() << " files, first " << (c.files.empty() ? "" : c.files[0]));
        TLinkParser parser;
        // The files are read in order; a later file replaces the lists of the books it names and
        // leaves the others as they were.
        parser.LoadFromFiles(c.files);
        EXPECT_EQ(parser.Loaded, c.loaded);
        for (const RefCase& ref : c.refs) {
            SCOPED_TRACE(ref.typed);
            ExpectParses(parser, ref);
        }
    }
    fs::remove_all(dir);
}

class ShippedBooks : public testing::TestWithParam<RefCase> {
protected:
    // The whole shipped file, loaded once for all parameters.
    static void SetUpTestSuite() { parser_.LoadFromFile(kShippedBooks); }
    static inline TLinkParser parser_;
};

TEST_P(ShippedBooks, Parses) {
    ASSERT_TRUE(parser_.Loaded) << kShippedBooks;
    ExpectParses(parser_, GetParam());
}

// Latin abbreviations work alongside the Cyrillic ones, while books outside the 27 ("Быт", "Gen",
// "Пс") give 0. "От 5:3" gives book 27 here but 0 with the small file, so the shipped lists decide
// that case, not the full names.
INSTANTIATE_TEST_SUITE_P(
    Typed, ShippedBooks,
    testing::Values(RefCase{"Мф. 5:3", 1, 5, 3}, RefCase{"Мат 5", 1, 5, 0}, RefCase{"мАтФеЯ 1:1", 1, 1, 1},
                    RefCase{"Мк 1:1", 2, 1, 1}, RefCase{"Лук 2:1", 3, 2, 1}, RefCase{"Иоан 3:16", 4, 3, 16},
                    RefCase{"Деян 2", 5, 2, 0}, RefCase{"Иак 1:1", 6, 1, 1}, RefCase{"1 Пет 1:3", 7, 1, 3},
                    RefCase{"1Пт 1:3", 7, 1, 3}, RefCase{"2 петр 3:8", 8, 3, 8}, RefCase{"1 Ин 4:8", 9, 4, 8},
                    RefCase{"3 Ин 1:4", 11, 1, 4}, RefCase{"3 Ин 4", 11, 1, 4}, RefCase{"2 Ин 5", 10, 1, 5},
                    RefCase{"Иуд 1:3", 12, 1, 3}, RefCase{"Иуд 3", 12, 1, 3}, RefCase{"Флм 4", 25, 1, 4}, RefCase{"Рим 8:28", 13, 8, 28},
                    RefCase{"1 Кор 13:4", 14, 13, 4}, RefCase{"2 Кор 5:17", 15, 5, 17}, RefCase{"Флп 4:13", 18, 4, 13},
                    RefCase{"Филимону 1:1", 25, 1, 1}, RefCase{"Евр 11:1", 26, 11, 1},
                    RefCase{"Откр. 22:21", 27, 22, 21}, RefCase{"Апок 1:1", 27, 1, 1},
                    RefCase{"Mt 5:3", 1, 5, 3}, RefCase{"MATT 5:3", 1, 5, 3}, RefCase{"Mark 1:1", 2, 1, 1},
                    RefCase{"Jn 3:16", 4, 3, 16}, RefCase{"Acts 2:1", 5, 2, 1}, RefCase{"Jas 2:17", 6, 2, 17},
                    RefCase{"1 Pet 1:3", 7, 1, 3}, RefCase{"1John 4:8", 9, 4, 8}, RefCase{"Jude 3", 12, 1, 3},
                    RefCase{"Rom 8:28", 13, 8, 28}, RefCase{"1Cor 13:4", 14, 13, 4}, RefCase{"Phil 4:13", 18, 4, 13},
                    RefCase{"Philem 4", 25, 1, 4}, RefCase{"2 Tim 3:16", 23, 3, 16}, RefCase{"Rev 22:21", 27, 22, 21},
                    RefCase{"Быт 1:1", 0, 0, 0}, RefCase{"Gen 1:1", 0, 0, 0}, RefCase{"Пс 22", 0, 0, 0},
                    // The names the open-passage dialog shows.
                    RefCase{"От Матфея 5:3", 1, 5, 3}, RefCase{"от луки 2:1", 3, 2, 1},
                    RefCase{"Деяния Апостолов 2:1", 5, 2, 1}, RefCase{"2 Фессалоникийцам 3:1", 21, 3, 1},
                    RefCase{"Откровение 22:21", 27, 22, 21}, RefCase{"От 5:3", 27, 5, 3}));

// Every abbreviation in the shipped file must lead to its own book, not to an earlier one
// that happens to share its beginning.
TEST(ShippedBooksFile, EveryAbbreviationResolvesToItsBook) {
    // The file is read directly through TIniFile to list each book's abbreviations, which are then
    // fed back through the parser.
    TIniFile ini(kShippedBooks);
    ASSERT_TRUE(ini.SelectSection("Abbreviations")) << kShippedBooks;
    TLinkParser parser;
    parser.LoadFromFile(kShippedBooks);
    // Each book from 1 to kBookCount must have a non-empty list in the shipped file.
    for (int book = 1; book <= kBookCount; ++book) {
        const std::string list = ini.ReadString(std::to_string(book), "");
        ASSERT_FALSE(list.empty()) << "book " << book;
        size_t start = 0;
        // The condition is <= so that the piece after the last ';' is also checked. For "a;b": "a"
        // ends at 1, "b" ends at 3, then start becomes 4 and the loop stops.
        while (start <= list.size()) {
            const size_t end = std::min(list.find(';', start), list.size());
            const std::string abbreviation = list.substr(start, end - start);
            // The ". 2:3" tail also checks that the dot and the chapter and verse still parse
            // after every abbreviation.
            const TPlace place = parser.Parse(abbreviation + ". 2:3");
            // Failures print the abbreviation converted back to UTF-8, so it is readable.
            EXPECT_EQ(place.Book, book) << Cp1251ToUtf8(abbreviation);
            EXPECT_EQ(place.Chapter, 2);
            EXPECT_EQ(place.Verse, 3);
            start = end + 1;
        }
    }
}

}  // namespace
}  // namespace tavrolex
