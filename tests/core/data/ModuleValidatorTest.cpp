/*
 * Checks the block validators: the main block, the synodal text block, the caption, and the whole
 * module, where the main block's Strong's numbers and lemmas must have entries in the Strongs and
 * DICT string lists. Good blocks come from the BlockFixture builders. Each test then cuts a good
 * block at every shorter length, or overwrites one field, and expects a rejection with a non-empty
 * reason. On success ValidateMainBlock also fills MainBlockInfo with the counts it found.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BlockFixture.h"
#include "data/ModuleValidator.h"

namespace tavrolex {
namespace {

using test::Get32;
using test::Set32;

// Views a string's storage as unsigned bytes for the validators; the pointer is valid only while
// the string lives and is unchanged.
const uint8_t* Bytes(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

// No info struct is passed, so only the verdict and the optional reason are checked.
bool MainValid(const std::string& block, std::string* why = nullptr) {
    return ValidateMainBlock(Bytes(block), block.size(), nullptr, why);
}

bool SynodalValid(const std::string& block, std::string* why = nullptr) {
    return ValidateSynodalBlock(Bytes(block), block.size(), nullptr, why);
}

// Block offset of record i of the unit area (the small block's book 1 chapter 1 is records 0-3).
size_t Record(const std::string& block, int i) { return Get32(block, 8) + 10 * i; }

// Writes v as two little-endian bytes, low byte first, so a negative value wraps: -2 is stored as
// FE FF, which the Strong's case below expects to be refused.
void Put16At(std::string& s, size_t at, int v) {
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

// chapterStarts holds one entry per chapter over all books: three here, two from book 1 and so one
// from book 2.
TEST(MainBlockCheck, AcceptsAWellFormedBlockAndReportsItsFigures) {
    const std::string block = test::MainBlock(test::SmallMainSpec());
    MainBlockInfo info;
    std::string why;
    ASSERT_TRUE(ValidateMainBlock(Bytes(block), block.size(), &info, &why)) << why;
    EXPECT_EQ(info.bookCount, 2);
    EXPECT_EQ(info.verses, 4);
    EXPECT_EQ(info.words, 4);
    EXPECT_EQ(info.chapterStarts.size(), 3u);
    EXPECT_EQ(info.books[0].chapters, 2);
    EXPECT_EQ(info.maxStrong, 3056);
    EXPECT_EQ(info.maxLemma, 1);
}

// Each prefix, from empty up to one byte short, must fail, so no read may reach past the length
// passed in.
TEST(MainBlockCheck, EveryShorterBlockFails) {
    const std::string block = test::MainBlock(test::SmallMainSpec());
    for (size_t size = 0; size < block.size(); ++size)
        EXPECT_FALSE(MainValid(block.substr(0, size))) << "cut to " << size;
}

TEST(MainBlockCheck, RejectsCorruptions) {
    const std::string good = test::MainBlock(test::SmallMainSpec());
    struct Case {
        const char* what;
        std::function<void(std::string&)> corrupt;
    };
    // The cases use these header words: 4 the book count, 8 the unit area's offset and 12 its
    // size, 32, 36 and 44 list fields, and 48 the chapter table's offset, whose first word is a
    // chapter count and whose word at +8 is a chapter start. Unit records are 10 bytes; words hold
    // form, gloss, Strong's number, morphology and lemma at 0, 2, 4, 6 and 8, and a verse header
    // keeps its book and chapter in bytes 8 and 9.
    const Case cases[] = {
        {"magic", [](std::string& b) { b[0] = 'X'; }},
        {"no books", [](std::string& b) { Set32(b, 4, 0); }},
        {"256 books", [](std::string& b) { Set32(b, 4, 256); }},
        {"book count past the book index", [](std::string& b) { Set32(b, 4, 200); }},
        {"unit area past the end", [](std::string& b) { Set32(b, 12, Get32(b, 12) + 0x7FFFFFF0); }},
        {"unit offset past the end", [](std::string& b) { Set32(b, 8, 0xFFFFFFF0); }},
        {"list offset past the end", [](std::string& b) { Set32(b, 32, static_cast<uint32_t>(b.size())); }},
        {"list size past the end", [](std::string& b) { Set32(b, 44, Get32(b, 44) + 1); }},
        {"list size one byte short", [](std::string& b) { Set32(b, 36, Get32(b, 36) - 1); }},
        {"chapter table past the end", [](std::string& b) { Set32(b, 48, 0xFFFFFFFF); }},
        {"chapter count 0", [](std::string& b) { Set32(b, Get32(b, 48), 0); }},
        {"chapter count beyond its table", [](std::string& b) { Set32(b, Get32(b, 48), 200); }},
        {"chapter start off by a record", [](std::string& b) { Set32(b, Get32(b, 48) + 8, Get32(b, Get32(b, 48) + 8) + 10); }},
        {"header names another book", [](std::string& b) { b[Record(b, 0) + 8] = 2; }},
        {"header names another chapter", [](std::string& b) { b[Record(b, 0) + 9] = 2; }},
        {"word before the first header", [](std::string& b) { Put16At(b, Record(b, 0) + 4, 5); }},
        {"Strong's number 0", [](std::string& b) { Put16At(b, Record(b, 1) + 4, 0); }},
        {"Strong's number -2", [](std::string& b) { Put16At(b, Record(b, 1) + 4, -2); }},
        {"form index outside its list", [](std::string& b) { Put16At(b, Record(b, 1), 3); }},
        {"gloss index outside its list", [](std::string& b) { Put16At(b, Record(b, 1) + 2, 2); }},
        {"morphology index outside its list", [](std::string& b) { Put16At(b, Record(b, 1) + 6, 2); }},
        {"lemma index outside its list", [](std::string& b) { Put16At(b, Record(b, 2) + 8, 2); }},
        {"header label outside its list", [](std::string& b) { Put16At(b, Record(b, 3), 3); }},
        {"area ends before the last marker", [](std::string& b) { Set32(b, 12, Get32(b, 12) - 4); }},
        {"area holds bytes after the last chapter", [](std::string& b) { Set32(b, 12, Get32(b, 12) + 2); }},
    };
    // Each case starts from an untouched copy of the good block, so each corruption is tested on
    // its own.
    for (const Case& c : cases) {
        std::string block = good;
        c.corrupt(block);
        std::string why;
        EXPECT_FALSE(MainValid(block, &why)) << c.what;
        // A refusal must also explain itself; an empty reason fails the case.
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

// The added book's single chapter has no verses, and the block must still pass.
TEST(MainBlockCheck, AcceptsAChapterWithoutVerses) {
    test::MainBlockSpec spec = test::SmallMainSpec();
    spec.books.push_back({{}});
    EXPECT_TRUE(MainValid(test::MainBlock(spec)));
}

// SynodalBlock takes books of chapters of verse strings. Here book 1 has a chapter of two verses
// and a chapter of one, and book 2 has one chapter of one verse.
TEST(SynodalBlockCheck, AcceptsAndRejects) {
    const std::string good = test::SynodalBlock({{{"a1", "a2"}, {"b1"}}, {{"c1"}}});
    ASSERT_TRUE(SynodalValid(good));
    for (size_t size = 0; size < good.size(); ++size) EXPECT_FALSE(SynodalValid(good.substr(0, size))) << size;

    struct Case {
        const char* what;
        std::function<void(std::string&)> corrupt;
    };
    // Header words as the cases use them: 4 the book count, 8 the verse count, 12 the chapter
    // table's offset and 16 the verse text's offset. The book table starts at 24.
    const Case cases[] = {
        {"magic", [](std::string& b) { b[1] = 'Y'; }},
        {"negative book count", [](std::string& b) { Set32(b, 4, 0xFFFFFFFF); }},
        {"book table past the end", [](std::string& b) { Set32(b, 4, 1000); }},
        {"verse count above the strings", [](std::string& b) { Set32(b, 8, 5); }},
        {"verse count far above the block", [](std::string& b) { Set32(b, 8, 0x7FFFFFFF); }},
        {"chapter table inside the header", [](std::string& b) { Set32(b, 12, 4); }},
        {"verse text past the end", [](std::string& b) { Set32(b, 16, 0xFFFFFF00); }},
        {"book with chapters past the table", [](std::string& b) { b[24 + 2] = 9; }},
        {"chapter with verses past the list", [](std::string& b) { b[Get32(b, 12) + 2] = 9; }},
    };
    for (const Case& c : cases) {
        std::string block = good;
        c.corrupt(block);
        std::string why;
        EXPECT_FALSE(SynodalValid(block, &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

// The small block's largest Strong's number is 3056, so the Strongs list needs 3057 entries before
// index 3056 exists. Its largest lemma, 1, needs two DICT entries. With one entry fewer in either
// list the check fails, with a reason naming that list.
TEST(ModuleCheck, WordsNeedTheirStrongsAndDictEntries) {
    const std::string main = test::MainBlock(test::SmallMainSpec());  // Strong's 3056, lemma 1
    const std::string rst = test::SynodalBlock({{{"a"}}});
    std::vector<std::string> strongEntries(3057, "");
    const std::string strongs = test::StringList(strongEntries);
    const std::string dict = test::StringList({"", "article"});
    auto check = [&](const std::string& s, const std::string& d, std::string* why) {
        return ValidateModule({Bytes(main), main.size(), Bytes(s), s.size(), Bytes(rst), rst.size(), Bytes(d), d.size()},
                              nullptr, why);
    };
    std::string why;
    EXPECT_TRUE(check(strongs, dict, &why)) << why;
    strongEntries.pop_back();
    EXPECT_FALSE(check(test::StringList(strongEntries), dict, &why));
    EXPECT_NE(why.find("Strongs"), std::string::npos) << why;
    EXPECT_FALSE(check(strongs, test::StringList({""}), &why));
    EXPECT_NE(why.find("DICT"), std::string::npos) << why;
    EXPECT_FALSE(check(strongs, "", &why));  // an empty DICT has not even its header
}

// Per these cases, a caption passes with 1 to 255 bytes and no line break, tab, zero byte, 0x7F or
// byte undefined in code page 1251.
TEST(CaptionCheck, OneLineOfCodePage1251) {
    struct Case {
        const char* what;
        std::string block;
        bool valid;
    } const cases[] = {
        {"Russian and Latin", "\xCE\xE1\xF0\xE0\xE7\xE5\xF6 Nestle 1904 (a-b)", true},
        {"one character", "x", true},
        {"255 bytes", std::string(255, 'x'), true},
        {"empty", "", false},
        {"256 bytes", std::string(256, 'x'), false},
        {"line break", "one\ntwo", false},
        {"tab", "one\ttwo", false},
        {"terminating zero", std::string("caption\0", 8), false},
        {"delete", "a\x7F", false},
        {"byte the code page leaves undefined", "a\x98", false},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(ValidateCaptionBlock(Bytes(c.block), c.block.size(), &why), c.valid) << c.what;
        // The reason stays empty exactly when the caption passes.
        EXPECT_EQ(why.empty(), c.valid) << c.what;
    }
}

TEST(ModuleCheck, CaptionIsOptionalAndChecked) {
    const std::string main = test::MainBlock(test::SmallMainSpec());
    const std::string rst = test::SynodalBlock({{{"a"}}});
    const std::string strongs = test::StringList(std::vector<std::string>(3057, ""));
    const std::string dict = test::StringList({"", "article"});
    // A null caption passes a null pointer and size 0, which the module check accepts as no
    // caption at all.
    auto check = [&](const std::string* caption, std::string* why) {
        return ValidateModule({Bytes(main), main.size(), Bytes(strongs), strongs.size(), Bytes(rst), rst.size(),
                               Bytes(dict), dict.size(), caption ? Bytes(*caption) : nullptr,
                               caption ? caption->size() : 0},
                              nullptr, why);
    };
    std::string why;
    EXPECT_TRUE(check(nullptr, &why)) << why;
    const std::string good = "Nestle 1904", bad = "two\r\nlines";
    EXPECT_TRUE(check(&good, &why)) << why;
    EXPECT_FALSE(check(&bad, &why));
    EXPECT_NE(why.find("CAPTION"), std::string::npos) << why;
}

}  // namespace
}  // namespace tavrolex
