// The Greek keyboard of the search dialog: the key table, the letter buttons and their hints, and
// Unicode Greek typed or pasted into the Greek text.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "search/GreekKeyboard.h"
#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

// Every character a key takes (UTF-8, turned into code page 1251) and the code it types.
struct KeyCase {
    const char* typed;
    char code;
};

const KeyCase kKeys[] = {
    {"AaФф", 'a'}, {"BbИи", 'b'}, {"CcСс", 'c'}, {"DdВв", 'd'}, {"EeУу", 'e'}, {"FfАа", 'f'},
    {"GgПп", 'g'}, {"HhРр", 'h'}, {"IiШш", 'i'}, {"JjОо", 'j'}, {"KkЛл", 'k'}, {"LlДд", 'l'},
    {"MmЬь", 'm'}, {"NnТт", 'n'}, {"OoЩщ", 'o'}, {"PpЗз", 'p'}, {"RrКк", 'r'}, {"SsЫыw", 's'},
    {"TtЕе", 't'}, {"UuГг", 'u'}, {"VvМм", 'v'}, {"XxЧч", 'x'}, {"YyНн", 'y'}, {"ZzЯя", 'z'},
    {"\b", '\b'},  {" ", ' '},
};

TEST(GreekKeyboard, KeysTypeTheirCode) {
    for (const KeyCase& k : kKeys)
        for (char typed : Utf8ToCp1251(k.typed))
            EXPECT_EQ(GreekKeyFor(typed), k.code) << "typed byte " << int(static_cast<unsigned char>(typed));
}

TEST(GreekKeyboard, EveryOtherCharacterIsDiscarded) {
    std::set<unsigned char> taken;
    for (const KeyCase& k : kKeys)
        for (char typed : Utf8ToCp1251(k.typed)) taken.insert(static_cast<unsigned char>(typed));
    for (int byte = 0; byte < 256; ++byte) {
        if (taken.count(static_cast<unsigned char>(byte))) continue;
        EXPECT_EQ(GreekKeyFor(static_cast<char>(byte)), 0) << "byte " << byte;
    }
    // The ones a reader is likely to try.
    for (char typed : Utf8ToCp1251("QqW15,.;'ЁёЖжХхЪъЭэЮюБб\r\x1B\x16\t")) EXPECT_EQ(GreekKeyFor(typed), 0);
}

TEST(GreekKeyboard, LetterButtons) {
    std::string codes;
    for (int tag = 1; tag <= kGreekLetterCount; ++tag) {
        const char code = GreekLetterCode(tag);
        codes += code;
        // A click is typed through the same keyboard and must come out as it went in.
        EXPECT_EQ(GreekKeyFor(code), code) << "tag " << tag;
        // The hint names the key that types the same letter.
        const std::string hint = GreekLetterHint(tag);
        ASSERT_FALSE(hint.empty());
        EXPECT_EQ(GreekKeyFor(hint.back()), code) << "tag " << tag;
    }
    EXPECT_EQ(codes, "abgdezhyiklmnjoprstufxcv");
    EXPECT_EQ(std::string(GreekLetterStrings[18]), "Ssw");
    EXPECT_EQ(GreekLetterHint(1), Utf8ToCp1251("Клавиша A"));
    EXPECT_EQ(GreekLetterHint(8), Utf8ToCp1251("Клавиша Y"));
    for (int bad : {0, -1, 25}) {
        EXPECT_EQ(GreekLetterCode(bad), 0);
        EXPECT_EQ(GreekLetterHint(bad), "");
    }
}

TEST(GreekKeyboard, UnicodeGreekLettersTypeTheCodesOfTheirButtons) {
    const std::u32string small = U"αβγδεζηθικλμνξοπρστυφχψω", capitals = U"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ";
    for (int tag = 1; tag <= kGreekLetterCount; ++tag) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(GreekKeyForUnicode(small[tag - 1]), GreekLetterCode(tag));
        EXPECT_EQ(GreekKeyForUnicode(capitals[tag - 1]), GreekLetterCode(tag));
    }
    EXPECT_EQ(GreekKeyForUnicode(U'ς'), 's');
    // Characters outside the Greek blocks go through the key table.
    EXPECT_EQ(GreekKeyForUnicode(U'L'), 'l');
    EXPECT_EQ(GreekKeyForUnicode(U'д'), 'l');
    EXPECT_EQ(GreekKeyForUnicode(U' '), ' ');
    for (char32_t dropped : {U'ϛ', U'ϝ', U'·', U'\u0387', U'\u037E', U'\u1FBF', U'\u0301', U'’', U'1', U'\n', U'€'})
        EXPECT_EQ(GreekKeyForUnicode(dropped), 0) << std::hex << unsigned(dropped);
}

TEST(GreekKeyboard, PastedTextGivesWhatTypingItGives) {
    const std::pair<const char*, const char*> kCases[] = {
        {"λόγος", "logos"},
        {"Λόγος", "logos"},
        {"ΛΌΓΟΣ", "logos"},
        {"λο\u0301γος", "logos"},                   // NFD
        {"\u039B\u03BF\u0301\u03B3\u03BF\u03C2", "logos"},
        {"Ἐν ἀρχῇ ἦν", "en arxh hn"},
        {"ῥῆμα ᾯ Ϊ ΰ", "rhma v i u"},
        {"δι’ αὐτοῦ, καὶ·", "di autou kai"},       // punctuation goes as it goes from the keys
        {"logos Слово", "logos ckjdj"},            // Latin and Russian as their keys type them
        {"12 ϛ\t\b\r\n", " "},
        {"", ""},
    };
    for (auto [pasted, letters] : kCases) EXPECT_EQ(UnicodeToSearchLetters(pasted), letters) << pasted;
}

}  // namespace
}  // namespace tavrolex
