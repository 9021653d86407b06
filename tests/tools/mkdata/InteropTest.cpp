/*
 * Checks that the module format works with tools outside this program. A DLL linked from the raw
 * blocks by the MinGW windres and ld must load through TDllLoader with every block unchanged, and
 * so must the same DLL after objcopy converts it to PE32. wrestool must list the resources that
 * PackModule writes, with the right names and sizes, and extract their exact bytes. Each test is
 * skipped when its tools are not installed.
 */
#include <gtest/gtest.h>

#include <string>

#include "MkdataFixture.h"
#include "PeWriter.h"
#include "ToolRunner.h"
#include "data/ModuleLoader.h"

namespace tavrolex {
namespace {

// Uses EXPECT, because ASSERT cannot be used in a function that returns a value; a failed build is
// reported and its blocks are returned as they stand.
ModuleBlockBytes TinyBlocks() {
    ModuleBlockBytes blocks;
    BuildReport report;
    EXPECT_TRUE(test::BuildBlocks(test::TinyTables(), &blocks, &report)) << test::Joined(report);
    return blocks;
}

// Copies a loaded block into a string so EXPECT_EQ compares it byte for byte with a built block.
std::string AsString(const uint8_t* data, uint32_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// A failed ASSERT returns only from this helper, and the calling test carries on.
void ExpectSameBlocks(const TDllLoader& loader, const ModuleBlockBytes& blocks) {
    ASSERT_TRUE(loader.Ready) << loader.Error;
    EXPECT_EQ(AsString(loader.MainBlock, loader.MainSize), blocks.main);
    EXPECT_EQ(AsString(loader.StrongsBlock, loader.StrongsSize), blocks.strongs);
    EXPECT_EQ(AsString(loader.RstBlock, loader.RstSize), blocks.rst);
    EXPECT_EQ(AsString(loader.DictBlock, loader.DictSize), blocks.dict);
}

// The same four blocks through windres and ld: a producer we did not write, PE32+ and PE32.
TEST(Interop, ReadsADllMadeByTheMingwTools) {
    const std::string windres = "x86_64-w64-mingw32-windres", ld = "x86_64-w64-mingw32-ld";
    if (!test::HaveProgram(windres) || !test::HaveProgram(ld)) GTEST_SKIP() << "binutils-mingw-w64 not installed";
    // windres preprocesses with the cross compiler, or failing that with the host's cpp.
    std::string preprocessor;
    if (!test::HaveProgram("x86_64-w64-mingw32-gcc")) {
        if (!test::HaveProgram("cpp")) GTEST_SKIP() << "no C preprocessor for windres";
        preprocessor = " --preprocessor=cpp";
    }
    const ModuleBlockBytes blocks = TinyBlocks();
    test::TempDir dir;
    test::WriteFile(dir / "main.bin", blocks.main);
    test::WriteFile(dir / "strongs.bin", blocks.strongs);
    test::WriteFile(dir / "rst.bin", blocks.rst);
    test::WriteFile(dir / "dict.bin", blocks.dict);
    // Names in mixed case: the compiler upper-cases them, the reader ignores case.
    test::WriteFile(dir / "module.rc",
                    "Mirtosa RCDATA \"main.bin\"\nStrongs RCDATA \"strongs.bin\"\nRST RCDATA \"rst.bin\"\n"
                    "dict RCDATA \"dict.bin\"\n");
    // -O coff writes an object file holding the resources. ld then links it into a DLL with entry
    // point 0, so no code is needed.
    test::RunResult r = test::Run(dir.Path(), windres + preprocessor + " module.rc -O coff -o module.o");
    ASSERT_EQ(r.status, 0) << r.output;
    r = test::Run(dir.Path(), ld + " --dll -e0 -o Mirtosa.dll module.o");
    ASSERT_EQ(r.status, 0) << r.output;
    // The loader is given only this directory and finds Mirtosa.dll there.
    ExpectSameBlocks(TDllLoader("Mirtosa", {dir.Path()}), blocks);

    // objcopy is optional: without it the PE32 check is left out and the test still passes.
    if (!test::HaveProgram("x86_64-w64-mingw32-objcopy")) return;
    test::TempDir pe32;
    r = test::Run(dir.Path(), "x86_64-w64-mingw32-objcopy -O pei-i386 Mirtosa.dll '" + (pe32 / "Mirtosa.dll") + "'");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string image = test::ReadFile(pe32 / "Mirtosa.dll");
    ASSERT_GT(image.size(), 0x200u);
    // The little-endian 16-bit value at 0x3C is the offset of the PE signature. The 4-byte
    // signature and the 20-byte COFF header follow it, so the optional header starts 24 bytes
    // further on. Its magic 0x10B marks PE32.
    const size_t optionalHeader = static_cast<uint8_t>(image[0x3C]) + 256 * static_cast<uint8_t>(image[0x3D]) + 24;
    ASSERT_EQ(image.substr(optionalHeader, 2), "\x0B\x01") << "objcopy did not make a PE32 image";
    ExpectSameBlocks(TDllLoader("Mirtosa", {pe32.Path()}), blocks);
}

TEST(Interop, WrestoolListsOurResources) {
    if (!test::HaveProgram("wrestool")) GTEST_SKIP() << "icoutils not installed";
    const ModuleBlockBytes blocks = TinyBlocks();
    test::TempDir dir;
    test::WriteFile(dir / "Mirtosa.dll", PackModule(blocks));
    const test::RunResult r = test::Run(dir.Path(), "wrestool -l Mirtosa.dll");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::pair<const char*, size_t> expected[] = {
        {"MIRTOSA", blocks.main.size()}, {"STRONGS", blocks.strongs.size()},
        {"RST", blocks.rst.size()}, {"DICT", blocks.dict.size()}};
    for (const auto& [name, size] : expected) {
        // Resource type 10 is RCDATA. Each name must appear with language 0 and with its block's
        // exact size.
        const std::string line = std::string("--type=10 --name='") + name + "' --language=0 [type=rcdata offset=";
        const size_t at = r.output.find(line);
        ASSERT_NE(at, std::string::npos) << name << "\n" << r.output;
        // Only the rest of that one output line is searched, so a size printed on another
        // resource's line cannot match.
        const std::string rest = r.output.substr(at, r.output.find('\n', at) - at);
        EXPECT_NE(rest.find(" size=" + std::to_string(size) + "]"), std::string::npos) << rest;
    }
    // And the bytes it extracts are the blocks.
    const test::RunResult rst = test::Run(dir.Path(), "wrestool -x --raw --type=10 --name=RST Mirtosa.dll > rst.out");
    ASSERT_EQ(rst.status, 0) << rst.output;
    EXPECT_EQ(test::ReadFile(dir / "rst.out"), blocks.rst);
}

}  // namespace
}  // namespace tavrolex
