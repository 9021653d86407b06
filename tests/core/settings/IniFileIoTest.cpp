// Reading and writing the file on disk: bounded reading, and saving that never loses the old file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include <unistd.h>

#include "TempDir.h"
#include "settings/IniFile.h"

namespace tavrolex {
namespace {
namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

const std::string kOldText = "[Old]\r\nKey = 1\r\n\r\n";

TIniFile NewSettings() {
    TIniFile ini;
    ini.OpenSection("New");
    ini.WriteInteger("Key", 2);
    return ini;
}

TEST(IniFileLoad, CreateReadsTheFile) {
    TempDir dir;
    const std::string path = dir.File("a.ini");
    WriteBytes(path, "[Main]\nWidth=640\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.FileName(), path);
    ASSERT_TRUE(ini.SelectSection("Main"));
    EXPECT_EQ(ini.ReadInteger("Width", 0), 640);
}

TEST(IniFileLoad, UnreadableSourcesGiveAnEmptyTree) {
    TempDir dir;
    const std::string big = dir.File("big.ini");
    WriteBytes(big, "[s]\nk=v\n" + std::string(TIniStorage::kMaxFileSize, ' '));
    for (const std::string& path : {dir.File("missing.ini"), dir.Path().string(), big}) {
        TIniFile ini;
        ini.LoadFromText("[stale]\n");
        ini.LoadFromFile(path);
        EXPECT_EQ(ini.SaveToText(), "") << path;
        EXPECT_EQ(ini.FileName(), path);
    }
}

TEST(IniFileSave, WritesTheWrittenFormAndKeepsPermissions) {
    TempDir dir;
    const std::string path = dir.File("a.ini");
    WriteBytes(path, kOldText);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    const TIniFile ini = NewSettings();
    EXPECT_TRUE(ini.SaveToFile(path));
    EXPECT_EQ(ReadBytes(path), ini.SaveToText());
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST(IniFileSave, CreatesAMissingFile) {
    TempDir dir;
    const std::string path = dir.File("new.ini");
    EXPECT_TRUE(NewSettings().SaveToFile(path));
    EXPECT_EQ(ReadBytes(path), NewSettings().SaveToText());
}

TEST(IniFileSave, ThroughALinkReplacesTheLinkedFile) {
    TempDir dir;
    const std::string real = dir.File("real.ini");
    const std::string link = dir.File("link.ini");
    WriteBytes(real, kOldText);
    fs::create_symlink(real, link);
    EXPECT_TRUE(NewSettings().SaveToFile(link));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), NewSettings().SaveToText());
}

struct FailureCase {
    const char* what;
    // Prepares the folder around an existing settings file; returns false to skip.
    std::function<bool(const TempDir&, const std::string& path)> setup;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.what; }

class IniFileSaveFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(IniFileSaveFailure, LeavesTheOldFileUnchanged) {
    TempDir dir;
    const std::string path = dir.File("a.ini");
    WriteBytes(path, kOldText);
    if (!GetParam().setup(dir, path)) GTEST_SKIP() << "not possible here: " << GetParam().what;
    EXPECT_FALSE(NewSettings().SaveToFile(path));
    EXPECT_EQ(ReadBytes(path), kOldText);
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(path + ".tmp")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileSaveFailure,
    testing::Values(
        FailureCase{"read-only file",
                    [](const TempDir&, const std::string& path) {
                        fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
                        return true;
                    }},
        FailureCase{"temporary file cannot be created",
                    [](const TempDir&, const std::string& path) {
                        fs::create_directories(path + ".tmp/occupied");
                        return true;
                    }},
        FailureCase{"write fails (disk full)",
                    [](const TempDir&, const std::string& path) {
                        if (!fs::exists("/dev/full")) return false;
                        fs::create_symlink("/dev/full", path + ".tmp");
                        return true;
                    }},
        FailureCase{"read-only folder",
                    [](const TempDir& dir, const std::string&) {
                        if (geteuid() == 0) return false;  // root writes anyway
                        fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
                        return true;
                    }}),
    [](const testing::TestParamInfo<FailureCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace tavrolex
