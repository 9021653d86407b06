// Reading and writing the file on disk: bounded reading, and saving that never loses the old file.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempDir.h"
#include "settings/IniFile.h"

namespace tavrolex {
namespace {
namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// Written in the exact form SaveToText produces, so comparing bytes after a failed save shows any
// change.
const std::string kOldText = "[Old]\r\nKey = 1\r\n\r\n";

TIniFile NewSettings() {
    TIniFile ini;
    ini.OpenSection("New");
    ini.WriteInteger("Key", 2);
    return ini;
}

// The names in the folder: a save leaves no file of its own behind.
std::set<std::string> FolderNames(const TempDir& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Path())) names.insert(entry.path().filename().string());
    return names;
}

TEST(IniFileLoad, CreateReadsTheFile) {
    TempDir dir;
    const std::string path = dir.File("a.ini");
    // Lines ending in LF alone are read as well.
    WriteBytes(path, "[Main]\nWidth=640\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.FileName(), path);
    ASSERT_TRUE(ini.SelectSection("Main"));
    EXPECT_EQ(ini.ReadInteger("Width", 0), 640);
}

TEST(IniFileLoad, UnreadableSourcesGiveAnEmptyTree) {
    TempDir dir;
    const std::string big = dir.File("big.ini");
    // The padding alone is kMaxFileSize bytes, so the file is over the limit.
    WriteBytes(big, "[s]\nk=v\n" + std::string(TIniStorage::kMaxFileSize, ' '));
    // The sources are a missing file, a folder and an oversized file. Each clears the stale tree
    // left by the earlier load, but still records the name.
    for (const std::string& path : {dir.File("missing.ini"), dir.Path().string(), big}) {
        TIniFile ini;
        ini.LoadFromText("[stale]\n");
        ini.LoadFromFile(path);
        EXPECT_EQ(ini.SaveToText(), "") << path;
        EXPECT_EQ(ini.FileName(), path);
    }
}

TEST(IniFileLoad, ByteOrderMarkAndZeroBytesLoseNothingAtTheNextSave) {
    TempDir dir;
    const std::string path = dir.File("a.ini");
    using namespace std::string_literals;
    WriteBytes(path, "\xEF\xBB\xBF[Main]\r\nWidth = 640\r\nHeight = 4\0" "80\r\n\r\n[Back]\r\n65793\r\n"s);
    TIniFile ini(path);
    ASSERT_TRUE(ini.SaveToFile(path));
    EXPECT_EQ(ReadBytes(path), "[Main]\r\nWidth = 640\r\nHeight = 480\r\n\r\n[Back]\r\n65793\r\n\r\n");
}

TEST(IniFileSave, AFileThatWasNotReadIsLeftAsItWas) {
    TempDir dir;
    const std::string big = dir.File("big.ini");
    const std::string bigText = "[Main]\r\nWidth = 640\r\n" + std::string(TIniStorage::kMaxFileSize, ';');
    WriteBytes(big, bigText);
    const std::string locked = dir.File("locked.ini");
    WriteBytes(locked, kOldText);
    fs::permissions(locked, fs::perms::none);
    // One file is too large and the other unreadable. After a Refused load, a save to the same
    // name fails and the file keeps its bytes.
    for (const auto& [path, text] : {std::pair{big, bigText}, std::pair{locked, kOldText}}) {
        // Permission bits do not stop root from reading the file.
        if (path == locked && geteuid() == 0) continue;  // root reads it anyway
        TIniFile ini;
        EXPECT_EQ(ini.LoadFromFile(path), TFileStatus::Refused) << path;
        EXPECT_TRUE(ini.Sections().empty()) << path;  // the program runs on defaults
        ini.OpenSection("Main");
        ini.WriteInteger("Width", 800);
        EXPECT_FALSE(ini.SaveToFile(ini.FileName())) << path;
        // Read access is given back so that ReadBytes can compare the content.
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_TRUE(ReadBytes(path) == text) << path;
    }
    // A file that is not there is simply made.
    TIniFile fresh;
    // A missing file loads as Missing rather than Refused, so saving to that name is allowed.
    EXPECT_EQ(fresh.LoadFromFile(dir.File("new.ini")), TFileStatus::Missing);
    fresh.OpenSection("Main");
    EXPECT_TRUE(fresh.SaveToFile(fresh.FileName()));
}

TEST(IniFileSave, WritesTheWrittenFormAndKeepsPermissions) {
    TempDir dir;
    const std::string path = dir.File("a.ini");
    WriteBytes(path, kOldText);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    const TIniFile ini = NewSettings();
    EXPECT_TRUE(ini.SaveToFile(path));
    EXPECT_EQ(ReadBytes(path), ini.SaveToText());
    // The saved file keeps the owner-only read and write bits it had before.
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FolderNames(dir), std::set<std::string>{"a.ini"});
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
    // The link itself stays a link; the new text goes into the file it points to.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), NewSettings().SaveToText());
}

// Saves from two programs at once: every save succeeds, and whoever reads the file in between
// finds one whole save, never an empty or mixed one.
TEST(IniFileSave, TwoProgramsSavingAtOnceLeaveOneWholeSave) {
    TempDir dir;
    const std::string path = dir.File("a.ini");
    constexpr int kSaves = 100;  // by each of the two
    // Large enough that a torn or interleaved write would show.
    const auto settings = [](int who, int n) {
        TIniFile ini;
        ini.OpenSection("Save");
        ini.WriteInteger("Who", who);
        ini.WriteInteger("Number", n);
        ini.WriteString("Padding", std::string(20000 + 37 * n, static_cast<char>('a' + who)));
        return ini;
    };
    // A read counts only if it parses, names a valid program and save number, and matches that
    // save byte for byte.
    const auto isWholeSave = [&](const std::string& bytes) {
        TIniFile read;
        read.LoadFromText(bytes);
        if (!read.SelectSection("Save")) return false;
        const int who = read.ReadInteger("Who", -1), n = read.ReadInteger("Number", -1);
        return (who == 0 || who == 1) && n >= 0 && n < kSaves && bytes == settings(who, n).SaveToText();
    };
    // Returns the number of failed saves and torn reads.
    const auto saveMany = [&](int who) {
        int failures = 0;
        for (int n = 0; n < kSaves; ++n) {
            if (!settings(who, n).SaveToFile(path)) ++failures;
            if (!isWholeSave(ReadBytes(path))) ++failures;
        }
        return failures;
    };
    // Written first, so the first read in either process already finds a whole save.
    ASSERT_TRUE(settings(0, 0).SaveToFile(path));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // _exit ends the child without running exit handlers, such as Google Test's report. Its
    // failure count is capped so it fits the exit status byte.
    if (child == 0) _exit(std::min(saveMany(1), 100));
    const int parentFailures = saveMany(0);
    int status = 0;
    // Waits for the child before checking, so all of its saves are done.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(parentFailures, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child failures: " << WEXITSTATUS(status);
    // The last save wins: the last of one program or the other.
    const std::string last = ReadBytes(path);
    // Each program's last save has the number kSaves - 1, and either program may have finished
    // last.
    EXPECT_TRUE(last == settings(0, kSaves - 1).SaveToText() || last == settings(1, kSaves - 1).SaveToText());
    EXPECT_EQ(FolderNames(dir), std::set<std::string>{"a.ini"});
}

struct FailureCase {
    const char* what;
    // Prepares the folder around an existing settings file and returns its path, or "" to skip.
    // Restore, when set, undoes what the preparation did to the process.
    std::function<std::string(const TempDir&, std::function<void()>& restore)> setup;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.what; }

class IniFileSaveFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(IniFileSaveFailure, LeavesTheOldFileUnchanged) {
    TempDir dir;
    std::function<void()> restore;
    const std::string path = GetParam().setup(dir, restore);
    // The setup returns an empty path when the case cannot be made here, for example when running
    // as root.
    if (path.empty()) GTEST_SKIP() << "not possible here: " << GetParam().what;
    const bool saved = NewSettings().SaveToFile(path);
    // Undone right after the save, so the limits set up for the case do not reach the checks below
    // or later tests.
    if (restore) restore();
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes(path), kOldText);
    // Only the settings file remains, so a failed save cleaned up any temporary file it made.
    EXPECT_EQ(FolderNames(dir), std::set<std::string>{fs::path(path).filename().string()});
}

std::string OldFile(const TempDir& dir, const std::string& name = "a.ini") {
    const std::string path = dir.File(name);
    WriteBytes(path, kOldText);
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileSaveFailure,
    testing::Values(
        FailureCase{"read-only file",
                    [](const TempDir& dir, std::function<void()>&) {
                        const std::string path = OldFile(dir);
                        // No write bit for anyone, so the save must fail.
                        fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
                        return path;
                    }},
        FailureCase{"temporary file cannot be created (its name would be too long)",
                    [](const TempDir& dir, std::function<void()>&) {
                        // The name is 244 characters. The file itself can be created, but the case
                        // description says the temporary name made from it would be too long.
                        return OldFile(dir, std::string(240, 'n') + ".ini");
                    }},
        FailureCase{"write fails (file size limit, as on a full disk)",
                    [](const TempDir& dir, std::function<void()>& restore) {
                        const std::string path = OldFile(dir);
                        rlimit old{};
                        getrlimit(RLIMIT_FSIZE, &old);
                        // With SIGXFSZ ignored, a write past the limit returns an error instead of
                        // ending the process.
                        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
                        rlimit tiny = old;
                        // The file already holds more than 4 bytes, so any new write exceeds the
                        // limit.
                        tiny.rlim_cur = 4;
                        setrlimit(RLIMIT_FSIZE, &tiny);
                        restore = [old, oldHandler] {
                            setrlimit(RLIMIT_FSIZE, &old);
                            std::signal(SIGXFSZ, oldHandler);
                        };
                        return path;
                    }},
        FailureCase{"read-only folder",
                    [](const TempDir& dir, std::function<void()>&) {
                        if (geteuid() == 0) return std::string();  // root writes anyway
                        const std::string path = OldFile(dir);
                        // Read and execute only: the file stays readable, but no new entry can be
                        // made in the folder.
                        fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
                        return path;
                    }}),
    [](const testing::TestParamInfo<FailureCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace tavrolex
