// Files from outside are refused at once when they are not regular files: a FIFO under the name of
// the data module, the settings file or Books.ini must never block the program.
#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "TempDir.h"
#include "data/MappedFile.h"
#include "data/ModuleLoader.h"
#include "files/RegularFile.h"
#include "references/LinkParser.h"
#include "settings/IniFile.h"

namespace tavrolex {
namespace {
using testing_support::TempDir;
using testing_support::WriteBytes;

// A read that blocks ends the test program with SIGALRM instead of hanging it.
class HangGuard {
public:
    // With the default SIGALRM action, the whole test program ends after 20 seconds.
    HangGuard() { alarm(20); }
    // Cancels the pending alarm once the test finishes.
    ~HangGuard() { alarm(0); }
};

class OutsideFiles : public testing::Test {
protected:
    // A failed mkfifo is reported, but the path is still returned so the remaining checks run and
    // fail on their own.
    std::string Fifo(const std::string& name) {
        const std::string path = dir.File(name);
        if (mkfifo(path.c_str(), 0600) != 0) ADD_FAILURE() << "mkfifo " << path;
        return path;
    }
    TempDir dir;
    HangGuard guard;
};

TEST_F(OutsideFiles, ReadsOnlyRegularFiles) {
    WriteBytes(dir.File("a.txt"), "abc");
    struct Case {
        std::string path;
        TFileStatus status;
        std::string bytes;
    };
    // A directory and /dev/zero are refused like the FIFO; a path under a missing directory counts
    // as missing, not refused.
    const Case cases[] = {
        {dir.File("a.txt"), TFileStatus::Read, "abc"},
        {dir.File("missing"), TFileStatus::Missing, ""},
        {dir.File("missing/below"), TFileStatus::Missing, ""},
        {Fifo("fifo"), TFileStatus::Refused, ""},
        {dir.Path().string(), TFileStatus::Refused, ""},
        {"/dev/zero", TFileStatus::Refused, ""},
    };
    for (const Case& c : cases) {
        // Starting from "stale" shows the output is cleared whenever the file is not read.
        std::string bytes = "stale", error;
        EXPECT_EQ(ReadRegularFile(c.path, 100, bytes, &error), c.status) << c.path;
        EXPECT_EQ(bytes, c.bytes) << c.path;
        if (c.status != TFileStatus::Read) {
            // On every outcome but Read, the error message names the path.
            EXPECT_NE(error.find(c.path), std::string::npos) << error;
        }
    }
    std::string bytes;
    // With a limit of 2 bytes, the 3-byte file is refused and nothing is returned.
    EXPECT_EQ(ReadRegularFile(dir.File("a.txt"), 2, bytes), TFileStatus::Refused);
    EXPECT_EQ(bytes, "");
}

TEST_F(OutsideFiles, EveryReaderRefusesAFifo) {
    MappedFile mapped;
    std::string error;
    EXPECT_FALSE(mapped.Open(Fifo("Mirtosa.dll"), &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;

    // The loader searches the directory and meets the FIFO just made under the name Mirtosa.dll.
    TDllLoader loader("Mirtosa", {dir.Path().string()});
    EXPECT_FALSE(loader.Ready);
    EXPECT_NE(loader.Error.find("not a regular file"), std::string::npos) << loader.Error;

    TIniFile settings;
    EXPECT_EQ(settings.LoadFromFile(Fifo("tavrolex.ini")), TFileStatus::Refused);
    EXPECT_TRUE(settings.Sections().empty());
    settings.OpenSection("Main");
    settings.WriteInteger("Width", 1);
    // Saving over the FIFO fails, and stat shows the path is still a FIFO afterwards.
    EXPECT_FALSE(settings.SaveToFile(settings.FileName()));
    struct stat info {};
    EXPECT_TRUE(stat(settings.FileName().c_str(), &info) == 0 && S_ISFIFO(info.st_mode));

    TLinkParser books;
    books.LoadFromFile(Fifo("Books.ini"));
    EXPECT_FALSE(books.Loaded);
}

}  // namespace
}  // namespace tavrolex
