// Greek at the edges: Nelko bytes to Unicode and back with the compiled-in table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/CodePage1251.h"
#include "text/GreekUnicode.h"
#include "text/NelkoUnicode.h"

namespace tavrolex {
namespace {

std::u32string CodePoints(std::string_view utf8) {
    std::u32string out;
    for (size_t pos = 0; pos < utf8.size();) out += NextUtf8(utf8, pos);
    return out;
}

std::string Hex(std::string_view bytes) {
    std::string out;
    char buf[8];
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, "%02X ", c);
        out += buf;
    }
    return out;
}

// In NFC: nothing that normalisation would replace or that a composition could have joined.
bool IsNfc(char32_t cp) {
    if (GreekNfc(cp) != cp) return false;
    for (size_t i = 0; i < kGreekDecompositionCount; ++i)
        if (kGreekDecompositions[i].cp == cp) return kGreekDecompositions[i].composes;
    return !IsCombiningMark(cp);
}

// The stand-alone varia reads as the ASCII grave accent in NFC, which is also what byte 0x60 is.
constexpr uint8_t kVaria = 0x89;

TEST(NelkoToUnicode, EveryByteReadsAsOneCharacterInNfcAndBack) {
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const std::string byte(1, static_cast<char>(b));
        const std::u32string cps = CodePoints(NelkoToUnicode(byte));
        ASSERT_EQ(cps.size(), 1u);
        EXPECT_TRUE(IsNfc(cps[0])) << std::hex << unsigned(cps[0]);
        EXPECT_NE(cps[0], 0xFFFDu);
        if (b == kVaria) {
            EXPECT_EQ(cps[0], U'`');
            continue;
        }
        std::vector<char32_t> bad;
        EXPECT_EQ(Hex(UnicodeToNelko(NelkoToUnicode(byte), &bad)), Hex(byte));
        EXPECT_TRUE(bad.empty());
    }
}

TEST(NelkoToUnicode, MarksBeforeCapitalsJoinThemWhereUnicodeHasTheCapital) {
    int joined = 0;
    for (int mark = 0x80; mark <= 0x8A; ++mark) {
        for (char capital : std::string("ABGDEZHYIKLMNJOPRSTUFXCV")) {
            const std::string bytes{static_cast<char>(mark), capital};
            SCOPED_TRACE(Hex(bytes));
            const std::u32string cps = CodePoints(NelkoToUnicode(bytes));
            ASSERT_FALSE(cps.empty());
            for (char32_t cp : cps) EXPECT_TRUE(IsNfc(cp)) << std::hex << unsigned(cp);
            if (cps.size() == 1) ++joined;
            if (mark == kVaria && cps.size() == 2) continue;
            EXPECT_EQ(Hex(UnicodeToNelko(NelkoToUnicode(bytes))), Hex(bytes));
        }
    }
    // The capitals Unicode has with a breathing or an accent (none with a circumflex alone).
    EXPECT_EQ(joined, 63);
    EXPECT_EQ(NelkoToUnicode("\x80" "E"), "Ἐ");
    EXPECT_EQ(NelkoToUnicode("\x81R"), "Ῥ");
    EXPECT_EQ(NelkoToUnicode("\x88O"), "Ό");            // tonos, not oxia
    EXPECT_EQ(NelkoToUnicode("\x80" "B"), "᾿Β");        // no such capital: the mark stays apart
    EXPECT_EQ(NelkoToUnicode("\x88"), "´");             // the stand-alone oxia in NFC
}

struct Verse {
    const char* reference;
    const char* text;
};

// Verses with capitals under breathings, iota subscripts, diaeresis, elision and Greek punctuation.
const Verse kVerses[] = {
    {"John 1:1", "Ἐν ἀρχῇ ἦν ὁ λόγος, καὶ ὁ λόγος ἦν πρὸς τὸν θεόν, καὶ θεὸς ἦν ὁ λόγος."},
    {"John 1:3", "πάντα δι’ αὐτοῦ ἐγένετο, καὶ χωρὶς αὐτοῦ ἐγένετο οὐδὲ ἕν ὃ γέγονεν."},
    {"Matthew 1:1", "Βίβλος γενέσεως Ἰησοῦ Χριστοῦ υἱοῦ Δαυεὶδ υἱοῦ Ἀβραάμ."},
    {"Matthew 10:25", "ἀρκετὸν τῷ μαθητῇ ἵνα γένηται ὡς ὁ διδάσκαλος αὐτοῦ· εἰ τὸν οἰκοδεσπότην Βεελζεβοὺλ ἐπεκάλεσαν"},
    {"Acts 27:6", "Κἀκεῖ εὑρὼν ὁ ἑκατοντάρχης πλοῖον Ἀλεξανδρῖνον πλέον εἰς τὴν Ἰταλίαν ἐνεβίβασεν ἡμᾶς εἰς αὐτό."},
    {"Romans 16:22", "ἀσπάζομαι ὑμᾶς ἐγὼ Τέρτιος ὁ γράψας τὴν ἐπιστολὴν ἐν κυρίῳ. Ῥοῦφον Ὧν ᾯ Ἅιδης πραΰς ΐ"},
};

TEST(NelkoToUnicode, RealVersesRoundTrip) {
    for (const Verse& v : kVerses) {
        SCOPED_TRACE(v.reference);
        std::vector<char32_t> bad;
        const std::string bytes = UnicodeToNelko(v.text, &bad);
        EXPECT_TRUE(bad.empty());
        // Capital iota subscript is written as a small iota after the capital, which reads back as that.
        std::string expected = v.text;
        if (const size_t at = expected.find("ᾯ"); at != std::string::npos) expected.replace(at, 3, "Ὧι");
        EXPECT_EQ(NelkoToUnicode(bytes), expected);
    }
    EXPECT_EQ(Hex(UnicodeToNelko("Ἐν ἀρχῇ ἦν ὁ λόγος,")), Hex("\x80" "En \x8Erx\xBC \xB5n \xF5 l\xF1gow,"));
}

TEST(UnicodeToNelko, DecomposedAndComposedInputGiveTheSameBytes) {
    EXPECT_EQ(UnicodeToNelko("λο\u0301γος"), UnicodeToNelko("λόγος"));
    EXPECT_EQ(UnicodeToNelko("\u0395\u0313\u03BD \u03B1\u0313\u03C1\u03C7\u03B7\u0342\u0345"), UnicodeToNelko("Ἐν ἀρχῇ"));
    EXPECT_EQ(UnicodeToNelko("λ\u1F79γος"), UnicodeToNelko("λόγος"));  // oxia is tonos
    // Greek text on its own: the shared punctuation is Greek even without a letter beside it.
    EXPECT_EQ(UnicodeToNelko("’ — ·"), "' - :");
}

}  // namespace
}  // namespace tavrolex
