/*
 * These tests check the single-byte Greek encoding returned by NelkoTable. Encode maps one
 * character to its bytes. EncodeField maps UTF-8 text to bytes and reports what it cannot encode.
 * DecodeGreek maps bytes back to UTF-8 and reads bytes with no Greek meaning as code page 1251.
 * Helpers convert between UTF-8 and code points and print bytes as hex, so a failure shows the
 * differing bytes. The groups cover letters, the accent classes that search folds, stand-alone
 * marks, round trips, punctuation shared with Cyrillic text, error reports, loading a table file,
 * and a whole corpus when its file is present.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "text/CodePage1251.h"
#include "text/GreekUnicode.h"
#include "text/NelkoEncoding.h"
#include "text/NelkoUnicode.h"

namespace tavrolex {
namespace {

// The load tests build their own NelkoEncoding instead of using this one.
const NelkoEncoding& Table() { return NelkoTable(); }

// The loop has no increment of its own; NextUtf8 advances pos, so each call must move it forward.
std::u32string CodePoints(std::string_view utf8) {
    std::u32string out;
    for (size_t pos = 0; pos < utf8.size();) out += NextUtf8(utf8, pos);
    return out;
}

std::string Utf8(char32_t cp) {
    std::string s;
    AppendUtf8(s, cp);
    return s;
}

// Each byte becomes two uppercase hex digits and a blank, so "l\xF1" gives "6C F1 ". Comparing
// these strings makes gtest print readable bytes instead of raw 8-bit text.
std::string Hex(std::string_view bytes) {
    std::string out;
    char buf[8];
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, "%02X ", c);
        out += buf;
    }
    return out;
}

// The Greek character a single byte stands for, or 0 when it decodes as code page 1251.
char32_t GreekOf(int byte) {
    const std::string one(1, static_cast<char>(byte));
    std::u32string cps = CodePoints(Table().DecodeGreek(one));
    // The byte counts as Greek only when it decodes to exactly one code point that differs from
    // its code page 1251 reading; several code points also give 0.
    if (cps.size() != 1 || cps[0] == Cp1251ToUnicode(static_cast<uint8_t>(byte))) return 0;
    return cps[0];
}

// Each lowercase Latin code must decode to its Greek letter and encode back to itself. The
// matching capitals are checked the same way; 'w' has no capital, so 'W' must have no Greek
// meaning.
TEST(NelkoLetters, LatinCodesAreTheGreekLettersOfTheLetterButtons) {
    const std::pair<char, char32_t> kLetters[] = {
        {'a', U'α'}, {'b', U'β'}, {'g', U'γ'}, {'d', U'δ'}, {'e', U'ε'}, {'z', U'ζ'}, {'h', U'η'},
        {'y', U'θ'}, {'i', U'ι'}, {'k', U'κ'}, {'l', U'λ'}, {'m', U'μ'}, {'n', U'ν'}, {'j', U'ξ'},
        {'o', U'ο'}, {'p', U'π'}, {'r', U'ρ'}, {'s', U'σ'}, {'w', U'ς'}, {'t', U'τ'}, {'u', U'υ'},
        {'f', U'φ'}, {'x', U'χ'}, {'c', U'ψ'}, {'v', U'ω'},
    };
    for (auto [latin, greek] : kLetters) {
        SCOPED_TRACE(std::string(1, latin));
        EXPECT_EQ(GreekOf(latin), greek);
        EXPECT_EQ(Table().Encode(greek), std::string(1, latin));
        if (latin == 'w') continue;  // no capital final sigma
        const char upper = static_cast<char>(latin - 'a' + 'A');
        // Greek small and capital letters lie 0x20 apart in Unicode, just as ASCII letters do: α
        // is U+03B1 and Α is U+0391.
        const char32_t capital = greek - 0x20;
        EXPECT_EQ(GreekOf(upper), capital);
        EXPECT_EQ(Table().Encode(capital), std::string(1, upper));
    }
    EXPECT_EQ(GreekOf('q'), U'ϛ');
    EXPECT_EQ(GreekOf('Q'), U'Ϛ');
    EXPECT_EQ(GreekOf('W'), 0u);
}

// The vowel that search folds the listed bytes onto, under a name used for tracing and for the
// size table.
struct VowelClass {
    const char* name;
    char32_t vowel;
    std::vector<int> bytes;
};

// Both ends are included, so Range(0xC4, 0xDA) has 23 bytes.
std::vector<int> Range(int from, int to) {
    std::vector<int> r;
    for (int b = from; b <= to; ++b) r.push_back(b);
    return r;
}

std::vector<int> Join(std::vector<int> a, std::vector<int> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The byte classes that search folds to the bare vowel; each is filled with distinct forms of it.
const VowelClass kClasses[] = {
    {"alpha", U'α', Join(Join({0x26}, Range(0x8B, 0x9F)), {0xAA})},
    {"epsilon", U'ε', Join({0xA1, 0xA2}, Range(0xA4, 0xA9))},
    {"eta", U'η', Join(Range(0xAE, 0xC3), {0xFA})},
    {"omega", U'ω', Range(0xC4, 0xDA)},
    {"iota", U'ι', Join(Range(0xDB, 0xE5), {0xF3, 0xFD, 0xFE})},
    {"omicron", U'ο', Join({0xF1, 0xF2}, Range(0xF4, 0xF9))},
    {"upsilon", U'υ', Join({0x23, 0x40, 0xA3}, Range(0xE6, 0xF0))},
    {"rho", U'ρ', {0x3D}},
};

// Each byte of a class must decompose to the class vowel with at least one mark, and no two bytes
// may share a mark set, so the set of marks is as large as the class. The size table catches a
// byte dropped from or added to a list.
TEST(NelkoClasses, EveryClassIsFilledWithDistinctFormsOfItsVowel) {
    const std::map<std::string, size_t> kSizes = {{"alpha", 23}, {"epsilon", 8}, {"eta", 23}, {"omega", 23},
                                                  {"iota", 14}, {"omicron", 8}, {"upsilon", 14}, {"rho", 1}};
    for (const VowelClass& cls : kClasses) {
        SCOPED_TRACE(cls.name);
        EXPECT_EQ(cls.bytes.size(), kSizes.at(cls.name));
        std::set<GreekMarks> forms;
        for (int byte : cls.bytes) {
            char32_t base;
            GreekMarks marks;
            DecomposeGreek(GreekOf(byte), &base, &marks);
            EXPECT_EQ(base, cls.vowel) << "byte " << std::hex << byte;
            EXPECT_NE(marks, 0) << "byte " << std::hex << byte;
            forms.insert(marks);
        }
        EXPECT_EQ(forms.size(), cls.bytes.size());
    }
    // The rho class holds a single byte, the rho with rough breathing.
    EXPECT_EQ(GreekOf(0x3D), U'ῥ');
}

// This is the converse check: every byte from 0x20 to 0xFF whose Greek reading carries marks must
// be a vowel that has a class and must lie in that class, so search folding misses no accented
// letter.
TEST(NelkoClasses, NoAccentedLetterLiesOutsideItsClass) {
    std::map<char32_t, std::set<int>> classOf;
    for (const VowelClass& cls : kClasses) classOf[cls.vowel].insert(cls.bytes.begin(), cls.bytes.end());
    for (int byte = 0x20; byte < 0x100; ++byte) {
        char32_t base;
        GreekMarks marks;
        DecomposeGreek(GreekOf(byte), &base, &marks);
        if (!marks) continue;
        ASSERT_TRUE(classOf.count(base)) << "byte " << std::hex << byte << " is an accented consonant";
        EXPECT_TRUE(classOf[base].count(byte)) << "byte " << std::hex << byte << " lies outside its class";
    }
}

// A capital takes its breathing and accent from a separate mark byte placed before the letter, as
// the round-trip rows show. So every one of the eleven combinations listed must occur among 0x80
// to 0x8A.
TEST(NelkoClasses, StandAloneMarksSitWhereSearchSkipsThem) {
    // 0x27 and 0x80-0x8A are skipped by search; every breathing or accent a capital needs is among them.
    const GreekMarks kCapitalMarks[] = {kPsili, kDasia, kPsili | kAcute, kPsili | kGrave, kPsili | kCircumflex,
                                        kDasia | kAcute, kDasia | kGrave, kDasia | kCircumflex, kAcute, kGrave,
                                        kCircumflex};
    std::set<GreekMarks> found;
    for (int byte = 0x80; byte <= 0x8A; ++byte) {
        GreekMarks marks = SpacingGreekMarks(GreekOf(byte));
        if (!marks) {
            // NFC spells the stand-alone oxia and varia as Latin-1 signs; on a capital they are Greek.
            char32_t base;
            const std::string beforeAlpha{static_cast<char>(byte), 'A'};
            // Decoded before 'A', the mark byte joins the capital, and the marks are taken from
            // that combined letter, the first code point.
            DecomposeGreek(CodePoints(Table().DecodeGreek(beforeAlpha))[0], &base, &marks);
        }
        found.insert(marks);
    }
    for (GreekMarks m : kCapitalMarks) EXPECT_TRUE(found.count(m)) << int(m);
    // Alone, 0x27 decodes to the right single quotation mark, U+2019.
    EXPECT_EQ(GreekOf(0x27), U'’');
    // 0x98 is undefined in code page 1251; what sits there must not be needed by the text.
    EXPECT_EQ(GreekOf(0x98), U'ᾲ');
}

struct RoundTrip {
    const char* text;
    const char* bytes;  // nullptr: only the round trip is checked
};

// Each text must encode with nothing reported, match the expected bytes when a row gives them, and
// decode back to the same text. The last row only checks the round trip.
TEST(NelkoEncodeField, GreekTextRoundTrips) {
    const RoundTrip kCases[] = {
        {"λόγος", "l\xF1gow"},
        {"Ἀβραὰμ", "\x80" "Abra\x8Cm"},
        {"Ἄγε", "\x82" "Age"},
        {"Ῥαββί", "\x81Rabb\xDB"},
        {"Ὧν", "\x87Vn"},
        {"δι’", "di'"},
        {"λέγων·", "l\xA1gvn:"},
        {"—καὶ", "-ka\xDC"},
        {"τί;", "t\xDB;"},
        {"(Υἱοῦ", "(U\xDFo\xE8"},
        {"[[Ἀναστὰς", "[[\x80" "Anast\x8Cw"},
        {"αὐτῷ, ᾗ ᾄσω", "a\xE9t\xD2, \xFA \x9C" "sv"},
        {"ΐ ΰ ϋ ῒ ῢ ϊ", "\xFD @ # \xFE \xA3 \xF3"},
        {"Ά Ὶ Ὠ", nullptr},
    };
    for (const RoundTrip& c : kCases) {
        SCOPED_TRACE(c.text);
        std::vector<char32_t> bad;
        const std::string encoded = Table().EncodeField(c.text, &bad);
        EXPECT_TRUE(bad.empty());
        if (c.bytes) {
            EXPECT_EQ(Hex(encoded), Hex(c.bytes));
        }
        EXPECT_EQ(Table().DecodeGreek(encoded), c.text);
    }
}

// Decomposed input, or marks in another order, must give the same bytes as the composed letter.
// The last row carries the same acute twice and must be reported as unencodable.
TEST(NelkoEncodeField, DecomposedInputEncodesLikeComposed) {
    const std::pair<const char*, const char*> kCases[] = {
        {"α\u0313\u0301", "ἄ"},          // NFD
        {"α\u0301\u0313", "ἄ"},          // marks in another order
        {"ω\u0314\u0342\u0345", "ᾧ"},    // three marks
        {"ι\u0308\u0301", "ΐ"},
        {"ι\u0344", "ΐ"},                // combining dialytika tonos
        {"Α\u0313", "Ἀ"},                // capital: mark byte before it
        {"Ω\u0314\u0342", "Ὧ"},
        {"ρ\u0314", "ῥ"},
        {"\u1F71", "ά"},                 // oxia is tonos
        {"λ\u0387", "λ·"},               // ano teleia is the middle dot
        {"\u037E", ";"},                 // Greek question mark is the semicolon
        {"λ\u03CC\u0301", nullptr},      // the same accent twice
    };
    for (auto [input, composed] : kCases) {
        SCOPED_TRACE(input);
        std::vector<char32_t> bad;
        const std::string encoded = Table().EncodeField(input, &bad);
        if (composed) {
            EXPECT_TRUE(bad.empty());
            EXPECT_EQ(Hex(encoded), Hex(Table().EncodeField(composed, nullptr)));
        } else {
            EXPECT_FALSE(bad.empty());
        }
    }
}

// A character that both the Greek table and code page 1251 contain, such as the dash or the middle
// dot, takes the Greek byte next to Greek letters and its code page 1251 byte next to Cyrillic or
// Latin text. A lone dash with no letter near it takes the code page 1251 byte.
TEST(NelkoEncodeField, SharedPunctuationFollowsTheNearestLetter) {
    const std::pair<const char*, const char*> kCases[] = {
        {"λόγος — λόγος", "l\xF1gow - l\xF1gow"},
        {"слово — слово", "\xF1\xEB\xEE\xE2\xEE \x97 \xF1\xEB\xEE\xE2\xEE"},
        {"God’s <FG>δι’</FG>", "God\x92s <FG>di'</FG>"},
        {"—καὶ", "-ka\xDC"},
        {"— word", "\x97 word"},
        {"a·b", "a\xB7" "b"},
        {"ἐστιν·", "\xA4stin:"},
        {"—", "\x97"},
        {"ʼ", "'"},  // only Greek uses it: always the Nelko byte
    };
    for (auto [input, bytes] : kCases) {
        SCOPED_TRACE(input);
        std::vector<char32_t> bad;
        EXPECT_EQ(Hex(Table().EncodeField(input, &bad)), Hex(bytes));
        EXPECT_TRUE(bad.empty());
    }
}

// Each character that cannot be encoded becomes one '?' and is appended to bad. A Latin letter
// with a combining mark becomes one '?' and both of its code points are reported. Malformed UTF-8
// is reported as U+FFFD.
TEST(NelkoEncodeField, UnencodableCharactersBecomeQuestionMarksAndAreReported) {
    struct Case {
        const char* input;
        const char* bytes;
        std::u32string bad;
    };
    const Case kCases[] = {
        {"ᾱβ", "?b", U"ᾱ"},                             // macron is not in the encoding
        {"Ϊ", "?", U"Ϊ"},                               // no stand-alone diaeresis
        {"\u0301α", "?a", U"\u0301"},                   // a mark with nothing to sit on
        {"e\u0301", "?", U"e\u0301"},                   // combining marks stay Greek-only
        {"café", "caf?", U"é"},                         // Latin-1 letters have no code page 1251 byte
        {"א x", "? x", U"א"},
        {"\xFF" "a", "?a", U"\uFFFD"},                  // malformed UTF-8
        {"abc Ivan Слово", "abc Ivan \xD1\xEB\xEE\xE2\xEE", U""},  // Latin and Cyrillic are not Greek
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.input);
        std::vector<char32_t> bad;
        EXPECT_EQ(Hex(Table().EncodeField(c.input, &bad)), Hex(c.bytes));
        EXPECT_EQ(std::u32string(bad.begin(), bad.end()), c.bad);
    }
}

// Encode returns an empty string for any character the Greek table lacks, including plain Latin
// and Cyrillic letters. A marked capital needs several bytes: the mark byte first, then the
// letter, then the iota subscript.
TEST(NelkoEncode, SingleCharacters) {
    EXPECT_EQ(Table().Encode(U'ἄ'), "\x90");
    EXPECT_EQ(Table().Encode(U'Ἄ'), "\x82" "A");
    EXPECT_EQ(Table().Encode(U'ᾯ'), "\x87Vi");  // iota subscript of a capital written after it
    EXPECT_EQ(Table().Encode(U'a'), "");
    EXPECT_EQ(Table().Encode(U'я'), "");
    EXPECT_EQ(Table().Encode(U'ᾱ'), "");
}

// A capital-mark byte that is not followed by a capital decodes to the spacing mark itself,
// whether it stands alone or before a small letter.
TEST(NelkoDecodeGreek, BytesWithoutGreekMeaningAreCodePage1251) {
    EXPECT_EQ(Table().DecodeGreek("12 ,.;()[]"), "12 ,.;()[]");
    EXPECT_EQ(Table().DecodeGreek("\xFB\xFC\xAB"), "ыь«");
    EXPECT_EQ(Table().DecodeGreek("\x80"), "᾿");           // a mark with no capital after it
    EXPECT_EQ(Table().DecodeGreek("\x80" "b"), "᾿β");      // nor on a small letter
}

// The file name is built from the random seed and the test name, so different tests do not
// collide. Each Write in one test reuses the same path, so TearDown has only one file to remove.
class NelkoLoad : public ::testing::Test {
protected:
    std::string Write(const std::string& text) {
        path_ = std::filesystem::temp_directory_path() /
                ("nelko-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".tsv");
        // Binary mode writes "\r\n" exactly as given, so the CR LF row tests the loader and not
        // the stream.
        std::ofstream(path_, std::ios::binary) << text;
        return path_.string();
    }
    void TearDown() override {
        if (!path_.empty()) std::filesystem::remove(path_);
    }
    std::filesystem::path path_;
};

// Each malformed table must fail with an error that names its line and the part found wrong. Lines
// count from 1, and comment and blank lines are counted too, as the "2:" and "3:" rows show. Bytes
// 0x1F and 0x100 fall outside the accepted range, and a surrogate code point is refused.
TEST_F(NelkoLoad, MalformedTablesAreRejectedWithTheirLine) {
    const std::pair<const char*, const char*> kCases[] = {
        {"0x61\tU+03B1\n", "1: expected"},
        {"0x61\tU+03B1\talpha\textra\n", "1: expected"},
        {"# c\n0x6\tU+03B1\talpha\n0x6G\tU+03B1\talpha\n", "2: BYTE"},
        {"0x100\tU+03B1\talpha\n", "1: BYTE"},
        {"0x1F\tU+03B1\talpha\n", "1: BYTE"},
        {"0x61\t03B1\talpha\n", "1: UNICODE"},
        {"0x61\tU+D800\talpha\n", "1: UNICODE"},
        {"0x61\tU+1234567\talpha\n", "1: UNICODE"},
        {"0x61\tU+03B1\t\n", "1: NAME"},
        {"0x61\tU+03B1\talpha\n\n0x62\tU+03B1\talpha again\n", "3: U+03B1 already has a byte (line 1)"},
        {"0x8B\tU+03AC\talpha tonos\n0x8C\tU+1F71\talpha oxia\n", "2: U+1F71 is canonically equal"},
        {"0x80\tU+1FBF\tpsili\n0x81\tU+1FBD\tkoronis\n", "2: two bytes"},
    };
    for (auto [text, message] : kCases) {
        SCOPED_TRACE(text);
        NelkoEncoding table;
        std::string error;
        EXPECT_FALSE(table.Load(Write(text), &error));
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
    // CR LF line ends and a last line without one are fine.
    NelkoEncoding table;
    std::string error;
    ASSERT_TRUE(table.Load(Write("0x61\tU+03B1\talpha\r\n0x62\tU+03B2\tbeta"), &error)) << error;
    EXPECT_EQ(table.DecodeGreek("ab"), "αβ");
}

// A failed load, whether from a duplicate code point or a missing file, keeps the table loaded
// before it. So 'a' still decodes as alpha, and 'b', which never loaded, stays as it is. The
// missing file's error names its path.
TEST_F(NelkoLoad, AFailedLoadLeavesTheTableAsItWas) {
    NelkoEncoding table;
    std::string error;
    ASSERT_TRUE(table.Load(Write("0x61\tU+03B1\talpha\n"), &error));
    EXPECT_FALSE(table.Load(Write("0x62\tU+03B2\tbeta\n0x63\tU+03B2\tdup\n"), &error));
    EXPECT_FALSE(table.Load("/nonexistent/nelko-encoding.tsv", &error));
    EXPECT_NE(error.find("/nonexistent/nelko-encoding.tsv"), std::string::npos);
    EXPECT_EQ(table.DecodeGreek("ab"), "αb");
}

// Every character of the Nestle 1904 forms (with their punctuation) and lemmas encodes, and decodes back.
TEST(NelkoCorpus, Nestle1904EncodesCompletely) {
    // Without the file the test skips. Each line after the header needs at least ten tab-separated
    // fields: fields 4 and 5 form the word with its punctuation, with trailing blanks removed, and
    // field 9 is checked as well.
    const std::string path = TAVROLEX_SOURCE_DIR "/../shared/data/greek-nestle1904/nestle1904.tsv";
    std::ifstream in(path);
    if (!in) GTEST_SKIP() << "corpus not found: " << path;
    std::string line;
    std::getline(in, line);  // header
    std::map<char32_t, int> bad;
    int mismatches = 0;
    std::string firstMismatch;
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string s; std::getline(fields, s, '\t');) f.push_back(s);
        ASSERT_GE(f.size(), 10u) << line;
        std::string form = f[4] + f[5];
        while (!form.empty() && form.back() == ' ') form.pop_back();
        for (const std::string& text : {form, f[9]}) {
            std::vector<char32_t> b;
            const std::string decoded = Table().DecodeGreek(Table().EncodeField(text, &b));
            // Unencodable characters are counted across the whole corpus, so the failure lists
            // each one once with its count.
            for (char32_t c : b) ++bad[c];
            // Roman numerals of homonyms, "(II)", share their byte with capital iota.
            std::string expected;
            for (char32_t c : CodePoints(text)) AppendUtf8(expected, c == U'I' ? U'Ι' : c);
            // Only texts that encoded without complaint are compared. Every mismatch is counted,
            // but only the first is kept for the message.
            if (b.empty() && decoded != expected && mismatches++ == 0) firstMismatch = text + " -> " + decoded;
        }
    }
    std::string report;
    for (auto [c, n] : bad) report += Utf8(c) + " x" + std::to_string(n) + " ";
    EXPECT_TRUE(bad.empty()) << "unencodable: " << report;
    EXPECT_EQ(mismatches, 0) << firstMismatch;
}

}  // namespace
}  // namespace tavrolex
