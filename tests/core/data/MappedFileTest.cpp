/*
 * Checks MappedFile against real files written into a temporary directory that SetUp creates and
 * TearDown removes for each test. A file's bytes come back whole through Data and Size, and a move
 * leaves the source closed. An empty file opens with a null Data and a Size of zero, and a missing
 * path or a directory fails with an error that names the path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/MappedFile.h"

namespace tavrolex {
namespace {

class MappedFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The run's random seed and the fixture's address together name the directory, so two
        // fixtures alive at once get different directories.
        dir = std::filesystem::temp_directory_path() /
              ("tavrolex-mapped-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path dir;
};

TEST_F(MappedFileTest, MapsTheWholeFile) {
    // The length 9 is passed so the embedded zero byte stays in the string; the literal alone
    // would end at that byte.
    const std::string bytes("MZ\0\x01 data", 9);
    MappedFile file;
    ASSERT_TRUE(file.Open(Write("f.bin", bytes)));
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.Data()), file.Size()), bytes);
    MappedFile moved = std::move(file);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(moved.Size(), bytes.size());
    moved.Close();
    EXPECT_EQ(moved.Data(), nullptr);
}

TEST_F(MappedFileTest, EmptyFileOpensWithNoBytes) {
    MappedFile file;
    ASSERT_TRUE(file.Open(Write("empty", "")));
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(file.Data(), nullptr);
    EXPECT_EQ(file.Size(), 0u);
}

TEST_F(MappedFileTest, MissingFileAndDirectoryFail) {
    for (const std::string& path : {(dir / "missing").string(), dir.string()}) {
        MappedFile file;
        std::string error;
        EXPECT_FALSE(file.Open(path, &error)) << path;
        EXPECT_FALSE(file.IsOpen());
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace tavrolex
