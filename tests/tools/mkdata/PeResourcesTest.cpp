/*
 * Tests PeResources, a reader of named resources in a PE image, against a small DLL that
 * WriteResourceDll builds from kResources. The first test checks that FindRcData matches whole
 * names without regard to case, and that List gives sorted, upper-cased entries. The others feed
 * it damaged images: no resource directory, a bad optional header magic, a PE header offset past
 * the end, truncation at every length, single overwritten bytes, and resource directories that
 * point back into the tree. For each, Open must fail with a message, or every later lookup must
 * either fail or return a span inside the image, and a cycle must end with no entries. Each
 * instance is opened before FindRcData or List is called on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PeWriter.h"
#include "data/LittleEndian.h"
#include "data/PeResources.h"

namespace tavrolex {
namespace {

// Lets a std::string serve as the reader's byte buffer. The pointer is valid only while the string
// lives unchanged.
const uint8_t* Bytes(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

// "Strongs" is built with an explicit length of 3 so it holds an inner zero byte, and "dict" is
// empty. Lookups must therefore go by the stored size, not stop at a NUL, and must accept a
// zero-size resource.
const std::vector<RcDataResource> kResources = {
    {"Mirtosa", "main block"}, {"Strongs", std::string("s\0t", 3)}, {"RST", "r"}, {"dict", ""}};

// File offset of the resource section of what WriteResourceDll makes.
constexpr size_t kSection = 0x200;

TEST(PeResources, FindsRcDataByNameWithoutRegardToCase) {
    const std::string image = WriteResourceDll(kResources);
    PeResources pe;
    std::string error;
    ASSERT_TRUE(pe.Open(Bytes(image), image.size(), &error)) << error;
    const std::pair<const char*, std::string> cases[] = {
        {"Mirtosa", "main block"}, {"MIRTOSA", "main block"}, {"mirtosa", "main block"},
        {"strongs", std::string("s\0t", 3)}, {"RST", "r"}, {"DICT", ""}};
    for (const auto& [name, bytes] : cases) {
        const uint8_t* data = nullptr;
        // Size starts at 99 so that the empty "DICT" case proves FindRcData writes a size of 0
        // rather than leaving the old value.
        uint32_t size = 99;
        ASSERT_TRUE(pe.FindRcData(name, &data, &size, &error)) << name << ": " << error;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(data), size), bytes) << name;
    }
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    // "MIRTOS" is a prefix of a stored name and "MIRTOSAX" extends one; both must miss, so names
    // match only as a whole.
    EXPECT_FALSE(pe.FindRcData("MIRTOS", &data, &size, &error));
    EXPECT_NE(error.find("not found"), std::string::npos);
    EXPECT_FALSE(pe.FindRcData("MIRTOSAX", &data, &size, &error));

    std::vector<PeResourceInfo> list;
    ASSERT_TRUE(pe.List(&list, &error)) << error;
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].name, "DICT");  // sorted, upper-cased
    EXPECT_EQ(list[1].name, "MIRTOSA");
    EXPECT_EQ(list[1].typeId, kResourceTypeRcData);
    // 10 is the length of "main block".
    EXPECT_EQ(list[1].size, 10u);
}

TEST(PeResources, RejectsWhatIsNoImageWithResources) {
    const std::string image = WriteResourceDll(kResources);
    std::string noResources = image;
    // The offset adds 4 bytes of PE signature at 0x40, the 20-byte COFF file header and the 112
    // bytes of PE32+ optional header before its data directories, then 8 bytes each for
    // directories 0 and 1. Zeroing the 8 bytes clears both the RVA and the size of the resource
    // directory.
    const size_t directory = 0x40 + 4 + 20 + 112 + 8 * 2;  // PE32+ data directory 2
    for (size_t i = 0; i < 8; ++i) noResources[directory + i] = 0;
    std::string badMagic = image;
    // 0x40 + 4 + 20 is the low byte of the optional header magic; 0x0C makes it a value that is
    // neither PE32 nor PE32+.
    badMagic[0x40 + 24] = 0x0C;
    std::string peSignatureFar = image;
    // Bytes 0x3C..0x3F hold the little-endian offset of the PE signature. A top byte of 0x7F puts
    // it at 0x7F000000 or more, far past any image this small.
    peSignatureFar[0x3C] = '\xF0';
    peSignatureFar[0x3F] = '\x7F';
    // "headers only" keeps the image up to the resource section, so the directory still points at
    // bytes that are missing.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"text", "just some text, not a library at all, long enough to pass the first size check...."},
        {"no resource directory", noResources},
        {"unknown optional header", badMagic},
        {"PE header offset past the end", peSignatureFar},
        {"headers only", image.substr(0, kSection)},
    };
    for (const auto& [what, bytes] : cases) {
        PeResources pe;
        std::string error;
        EXPECT_FALSE(pe.Open(Bytes(bytes), bytes.size(), &error)) << what;
        EXPECT_FALSE(error.empty()) << what;
        const uint8_t* data = nullptr;
        uint32_t size = 0;
        // A lookup on an instance whose Open failed must also fail, here without an error string.
        EXPECT_FALSE(pe.FindRcData("RST", &data, &size));
    }
}

// Whatever the damage, a lookup either fails or returns bytes inside the image.
void ExpectSafe(const std::string& image, const std::string& what) {
    PeResources pe;
    // Damage that Open rejects is acceptable; only images it accepts are probed.
    if (!pe.Open(Bytes(image), image.size())) return;
    for (const char* name : {"MIRTOSA", "STRONGS", "RST", "DICT"}) {
        const uint8_t* data = nullptr;
        uint32_t size = 0;
        if (pe.FindRcData(name, &data, &size)) {
            EXPECT_GE(data, Bytes(image)) << what;
            // Together with the check above, [data, data + size) must lie within the image; an
            // empty resource may end exactly at the image's end.
            EXPECT_LE(data + size, Bytes(image) + image.size()) << what;
        }
    }
    std::vector<PeResourceInfo> list;
    // The result of List is not checked; it only has to return without reading outside the image
    // or looping.
    pe.List(&list);
}

TEST(PeResources, DamagedImagesNeverReadOutside) {
    const std::string image = WriteResourceDll(kResources);
    // Every length from 0 up to one byte short of the whole image, so each header and table is cut
    // at every byte.
    for (size_t size = 0; size < image.size(); ++size) ExpectSafe(image.substr(0, size), "cut to " + std::to_string(size));
    // Every byte of the headers and the resource tree, set to values that push offsets and counts out.
    for (size_t at = 0; at < kSection + 0x120; ++at) {
        // Zero, the largest and smallest signed byte, and all ones. Put into an offset or a count,
        // these push it to zero, into the middle of the range or to its top.
        for (uint8_t value : {uint8_t(0x00), uint8_t(0x7F), uint8_t(0x80), uint8_t(0xFF)}) {
            std::string damaged = image;
            damaged[at] = static_cast<char>(value);
            ExpectSafe(damaged, "byte " + std::to_string(at));
        }
    }
}

TEST(PeResources, CyclicTreesEnd) {
    const std::string image = WriteResourceDll(kResources);
    // Root entry 0 -> the RCDATA directory at offset 24; make that point back at the root, and
    // every name entry's subdirectory at the name directory itself.
    std::string toRoot = image;
    // The root directory's 16-byte header is followed by its first entry, whose offset field
    // starts 4 bytes in. Zeroing its low byte turns offset 24 into 0, the root itself, while the
    // subdirectory flag in its top byte stays.
    toRoot[kSection + 16 + 4] = 0;
    std::string toSelf = image;
    for (int i = 0; i < 4; ++i) {
        // Each entry of the name directory at 24 is 8 bytes after its 16-byte header. For example,
        // i = 0 gives kSection + 44. The three low bytes of each entry's offset become 24, 0, 0,
        // pointing at that same directory.
        const size_t entry = kSection + 24 + 16 + 8 * i + 4;
        toSelf[entry] = 24;
        toSelf[entry + 1] = toSelf[entry + 2] = 0;
    }
    for (const std::string& bytes : {toRoot, toSelf}) {
        PeResources pe;
        // The headers are intact, so Open succeeds; only the walk of the tree meets the cycle.
        ASSERT_TRUE(pe.Open(Bytes(bytes), bytes.size()));
        const uint8_t* data = nullptr;
        uint32_t size = 0;
        EXPECT_FALSE(pe.FindRcData("RST", &data, &size));
        std::vector<PeResourceInfo> list;
        pe.List(&list);
        // A cyclic tree must stop the walk and yield nothing, not repeat entries or hang.
        EXPECT_TRUE(list.empty());
    }
}

}  // namespace
}  // namespace tavrolex
