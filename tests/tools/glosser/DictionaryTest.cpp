// The English-Russian dictionary as the glosser reads it: articles of the dict format written
// here by hand, plain and compressed, and the English side of the look-up.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GlossDictionary.h"

namespace tavrolex {
namespace {

// Headwords at the start of a line, articles indented; a translation comes first in its sense,
// examples (English with Russian) after a semicolon, notes in parentheses, labels after "_".
constexpr const char* kArticles =
    "00-database-short\n"
    "     Словарь для проверки\n"
    "cleanse\n"
    "   [klɛnz] _v. очищать(ся) (from от чего-л.); to cleanse the soul очищать душу\n"
    "heal\n"
    "   _v.\n"
    "   1) исцелять, излечивать\n"
    "   2) _уст. заживать; врачевать\n"
    "kept\n"
    "   _p. и _p-p. от keep\n"
    "keep\n"
    "   _v. хранить, беречь; to keep a secret хранить тайну\n"
    "stop\n"
    "   _v. останавливать\n";

// The senses of heal are gathered in an order the test does not fix, so both sides are sorted
// before comparing.
std::vector<std::string> Sorted(std::vector<std::string> words) {
    std::sort(words.begin(), words.end());
    return words;
}

TEST(EnglishRussianDictionary, TranslationsWithoutExamplesNotesOrLabels) {
    EnglishRussianWords dictionary;
    dictionary.Parse(kArticles);
    // From "[klɛnz] _v. очищать(ся) (from от чего-л.); to cleanse…", the transcription, the label,
    // the "(ся)" ending, the note and the example after the semicolon all drop out.
    EXPECT_EQ(dictionary.ForGloss("cleanse"), std::vector<std::string>{"очищать"});
    EXPECT_EQ(Sorted(dictionary.ForGloss("heal")), Sorted({"исцелять", "излечивать", "заживать", "врачевать"}));
    // The article for kept only points to keep through "от keep", so it yields keep's translations
    // in keep's order.
    EXPECT_EQ(dictionary.ForGloss("kept"), (std::vector<std::string>{"хранить", "беречь"}));  // by its reference
    // The "00-database-short" headword and its indented title are file metadata, so no English
    // word maps to them.
    EXPECT_TRUE(dictionary.ForGloss("database").empty());  // the file's own entries are no words
}

TEST(EnglishRussianDictionary, GlossWordsByTheirBaseForms) {
    EnglishRussianWords dictionary;
    dictionary.Parse(kArticles);
    // For each gloss, only the first Russian word is checked. The English is reduced to its base
    // form: healing and healed give heal, cleanses gives cleanse, stopped gives stop, and "Keep!"
    // gives keep.
    const struct {
        const char* gloss;
        const char* first;
    } cases[] = {
        {"[the] healing", "исцелять"},
        {"having been healed", "исцелять"},
        {"he cleanses", "очищать"},
        {"they were stopped", "останавливать"},
        {"Keep!", "хранить"},
    };
    for (const auto& c : cases) {
        const auto words = dictionary.ForGloss(c.gloss);
        ASSERT_FALSE(words.empty()) << c.gloss;
        EXPECT_EQ(words.front(), c.first) << c.gloss;
    }
    // "they were" has no content word once pronoun and auxiliary are dropped, so nothing is found.
    EXPECT_TRUE(dictionary.ForGloss("they were").empty());
    // The bracketed "[the]" and "of" drop out, and the remaining words come back lowercased.
    EXPECT_EQ(EnglishContentWords("[the] Day of Preparation"), (std::vector<std::string>{"day", "preparation"}));
}

class DictionaryFile : public testing::Test {
protected:
    // Each test gets this folder created in SetUp and removed in TearDown, so written files never
    // leak between tests.
    std::filesystem::path dir_ = std::filesystem::path(testing::TempDir()) / "gloss-dictionary";
    void SetUp() override { std::filesystem::create_directories(dir_); }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& bytes) {
        const auto path = dir_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    // A windowBits of 15 + 16 makes zlib write a gzip header and trailer. The buffer is sized by
    // deflateBound plus a margin so that one Z_FINISH call completes, and it is then cut to
    // total_out.
    static std::string Gzip(const std::string& text) {
        z_stream stream{};
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
        std::string out(deflateBound(&stream, text.size()) + 32, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
        stream.avail_in = static_cast<uInt>(text.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        deflate(&stream, Z_FINISH);
        out.resize(stream.total_out);
        deflateEnd(&stream);
        return out;
    }
};

TEST_F(DictionaryFile, PlainOrCompressedAndNothingElse) {
    // The same articles load from a plain file and from a gzip file with the .dz suffix.
    for (const auto& path : {Write("plain.dict", kArticles), Write("packed.dict.dz", Gzip(kArticles))}) {
        EnglishRussianWords dictionary;
        std::string error;
        ASSERT_TRUE(dictionary.Load(path, &error)) << error;
        EXPECT_EQ(dictionary.ForGloss("cleanse"), std::vector<std::string>{"очищать"}) << path;
    }
    const std::string packed = Gzip(kArticles);
    // A missing path, a directory and a gzip stream cut in half must each fail with a non-empty
    // error.
    for (const auto& path : {(dir_ / "missing").string(), dir_.string(), Write("cut.dz", packed.substr(0, packed.size() / 2))}) {
        EnglishRussianWords dictionary;
        std::string error;
        EXPECT_FALSE(dictionary.Load(path, &error)) << path;
        EXPECT_FALSE(error.empty()) << path;
    }
}

}  // namespace
}  // namespace tavrolex
