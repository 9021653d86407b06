/*
 * Writes module files through WriteResourceDll, whole or damaged, into temporary directories and
 * checks what TDllLoader makes of them. ModuleWith starts from the fixture's blocks and lets a
 * test change them. It then packs the named resources, leaving one out on request and writing
 * CAPTION only when a caption was set. A good file yields each block byte for byte, the word count
 * and the caption. Each damaged one leaves the loader not Ready with an Error. The loader searches
 * its directories in order and keeps the first Mirtosa.dll it finds, even a broken one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Inspect.h"
#include "MkdataFixture.h"
#include "PeWriter.h"
#include "data/InterlinearModule.h"
#include "data/ModuleLoader.h"
#include "data/SynodalModule.h"

namespace tavrolex {
namespace {

ModuleBlockBytes TinyBlocks() {
    ModuleBlockBytes blocks;
    BuildReport report;
    EXPECT_TRUE(test::BuildBlocks(test::TinyTables(), &blocks, &report)) << test::Joined(report);
    return blocks;
}

// Writes v into four bytes of s starting at at, least significant byte first, to overwrite a
// header field inside a block. at+3 must lie within s.
void SetU32(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A module file made of the given blocks; a block left null is not written at all.
std::string Module(const std::vector<RcDataResource>& resources) { return WriteResourceDll(resources); }

// A library whose resource directory entry is empty.
std::string WithoutResourceDirectory(std::string image) {
    // Takes the PE signature to be at 0x40. The 4-byte signature, the 20-byte COFF header and the
    // 112 bytes of PE32+ optional header before its data directories come next, and each directory
    // entry is 8 bytes.
    const size_t directory = 0x40 + 4 + 20 + 112 + 8 * 2;  // PE32+ data directory 2
    // Zeroing all 8 bytes clears both the address and the size of the resource directory entry.
    for (size_t i = 0; i < 8; ++i) image[directory + i] = 0;
    return image;
}

// The tiny module changed by change; a caption set there is written as a "CAPTION" block, empty
// ones too.
std::string ModuleWith(const std::function<void(ModuleBlockBytes&)>& change, const char* leaveOut = nullptr) {
    ModuleBlockBytes b = TinyBlocks();
    b.caption = "\x01";  // marks "no caption block" unless change sets one
    change(b);
    std::vector<RcDataResource> resources;
    for (const RcDataResource& r : std::vector<RcDataResource>{
             {"MIRTOSA", b.main}, {"STRONGS", b.strongs}, {"RST", b.rst}, {"DICT", b.dict}, {"CAPTION", b.caption}})
        if ((!leaveOut || r.name != leaveOut) && !(r.name == "CAPTION" && r.bytes == "\x01")) resources.push_back(r);
    return Module(resources);
}

TEST(DllLoader, ReadsAWellFormedModule) {
    test::TempDir dir;
    test::WriteFile(dir / "Mirtosa.dll", ModuleWith([](ModuleBlockBytes&) {}));
    TDllLoader loader("Mirtosa", {dir.Path()});
    ASSERT_TRUE(loader.Ready) << loader.Error;
    // Path records the file the loader chose.
    EXPECT_EQ(loader.Path, dir / "Mirtosa.dll");
    const ModuleBlockBytes blocks = TinyBlocks();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(loader.MainBlock), loader.MainSize), blocks.main);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(loader.StrongsBlock), loader.StrongsSize), blocks.strongs);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(loader.RstBlock), loader.RstSize), blocks.rst);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(loader.DictBlock), loader.DictSize), blocks.dict);
    EXPECT_EQ(loader.Info.main.words, 5);
    EXPECT_EQ(loader.CaptionBlock, nullptr);
    EXPECT_EQ(loader.Caption(), "");
}

TEST(DllLoader, ReadsTheModulesCaption) {
    test::TempDir dir;
    // Caption() must return the stored bytes exactly as written.
    const std::string caption = "Nestle 1904 (\xEF\xEE\xE4\xF1\xF2\xF0\xEE\xF7\xED\xE8\xEA)";
    test::WriteFile(dir / "Mirtosa.dll", ModuleWith([&](ModuleBlockBytes& b) { b.caption = caption; }));
    TDllLoader loader("Mirtosa", {dir.Path()});
    ASSERT_TRUE(loader.Ready) << loader.Error;
    EXPECT_EQ(loader.Caption(), caption);
}

// Each case is the only Mirtosa.dll in a fresh directory, and the loader must refuse it and give a
// reason.
TEST(DllLoader, CorruptModulesAreNotReady) {
    struct Case {
        const char* what;
        std::string file;
    };
    const ModuleBlockBytes good = TinyBlocks();
    // The damage covers the whole file, the resource directory, each block missing or one byte
    // short, header fields pointing past a block's end, surplus bytes, and captions that span two
    // lines, are too long or are empty.
    const Case cases[] = {
        {"empty file", ""},
        {"text file", "This is not a library.\nIt only has some text in it, and that is all.\n"},
        {"PE without resources", WithoutResourceDirectory(ModuleWith([](ModuleBlockBytes&) {}))},
        {"PE with no RCDATA", Module({})},
        {"lacking DICT", ModuleWith([](ModuleBlockBytes&) {}, "DICT")},
        {"lacking RST", ModuleWith([](ModuleBlockBytes&) {}, "RST")},
        {"lacking Mirtosa", ModuleWith([](ModuleBlockBytes&) {}, "MIRTOSA")},
        {"lacking Strongs", ModuleWith([](ModuleBlockBytes&) {}, "STRONGS")},
        {"Mirtosa cut short", ModuleWith([](ModuleBlockBytes& b) { b.main.pop_back(); })},
        {"Strongs cut short", ModuleWith([](ModuleBlockBytes& b) { b.strongs.pop_back(); })},
        {"RST cut short", ModuleWith([](ModuleBlockBytes& b) { b.rst.pop_back(); })},
        {"DICT cut short", ModuleWith([](ModuleBlockBytes& b) { b.dict.pop_back(); })},
        {"Mirtosa empty", ModuleWith([](ModuleBlockBytes& b) { b.main.clear(); })},
        {"DICT empty", ModuleWith([](ModuleBlockBytes& b) { b.dict.clear(); })},
        {"unit area past the end", ModuleWith([](ModuleBlockBytes& b) { SetU32(b.main, 8, uint32_t(b.main.size())); })},
        {"gloss list past the end", ModuleWith([](ModuleBlockBytes& b) { SetU32(b.main, 40, 0xFFFFFFF0); })},
        {"verse text past the end", ModuleWith([](ModuleBlockBytes& b) { SetU32(b.rst, 16, 0x10000); })},
        {"Strongs with too many zero bytes", ModuleWith([](ModuleBlockBytes& b) { b.strongs += '\0'; })},
        {"DICT with too few strings", ModuleWith([](ModuleBlockBytes& b) { SetU32(b.dict, 0, 100); })},
        {"whole file cut in the resources", ModuleWith([](ModuleBlockBytes&) {}).substr(0, 0x300)},
        {"caption of two lines", ModuleWith([](ModuleBlockBytes& b) { b.caption = "one\r\ntwo"; })},
        {"caption too long", ModuleWith([](ModuleBlockBytes& b) { b.caption = std::string(300, 'x'); })},
        {"caption empty", ModuleWith([](ModuleBlockBytes& b) { b.caption.clear(); })},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        test::WriteFile(dir / "Mirtosa.dll", c.file);
        TDllLoader loader("Mirtosa", {dir.Path()});
        EXPECT_FALSE(loader.Ready) << c.what;
        EXPECT_FALSE(loader.Error.empty()) << c.what;
    }
}

TEST(DllLoader, LooksInTheDirectoriesInOrder) {
    test::TempDir first, second;
    test::WriteFile(second / "Mirtosa.dll", ModuleWith([](ModuleBlockBytes&) {}));
    TDllLoader fromSecond("Mirtosa", {first.Path(), second.Path()});
    EXPECT_TRUE(fromSecond.Ready) << fromSecond.Error;
    EXPECT_EQ(fromSecond.Path, second / "Mirtosa.dll");

    // The first file found is the module, even when it is broken.
    test::WriteFile(first / "Mirtosa.dll", "broken");
    TDllLoader fromFirst("Mirtosa", {first.Path(), second.Path()});
    EXPECT_FALSE(fromFirst.Ready);
    EXPECT_EQ(fromFirst.Path, first / "Mirtosa.dll");

    // A directory without the file gives an error containing "not found" and leaves the block
    // pointers null.
    test::TempDir empty;
    TDllLoader missing("Mirtosa", {empty.Path()});
    EXPECT_FALSE(missing.Ready);
    EXPECT_NE(missing.Error.find("not found"), std::string::npos);
    EXPECT_EQ(missing.MainBlock, nullptr);
}

TEST(SampleModule, LoadsAndOpens) {
    // TAVROLEX_SAMPLE_MODULE names a module file. The test is skipped when the file is absent;
    // otherwise the loader searches that file's directory.
    const std::string path = TAVROLEX_SAMPLE_MODULE;
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "sample module not built: " << path;
    TDllLoader loader("Mirtosa", {std::filesystem::path(path).parent_path().string()});
    ASSERT_TRUE(loader.Ready) << loader.Error;
    TTextModule text;
    ASSERT_TRUE(text.Open(loader.MainBlock, loader.MainSize)) << text.Error;
    EXPECT_EQ(text.BookCount, kBookCount);
    TSimpleTextModule synodal;
    EXPECT_TRUE(synodal.Open(loader.RstBlock, loader.RstSize)) << synodal.Error;
    std::ostringstream out;
    EXPECT_TRUE(InspectModule(path, out)) << out.str();
}

}  // namespace
}  // namespace tavrolex
