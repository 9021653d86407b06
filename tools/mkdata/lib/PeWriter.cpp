#include "PeWriter.h"

#include <algorithm>
#include <cstdint>

#include "BlockWriter.h"

namespace tavrolex {

namespace {

constexpr uint32_t kFileAlignment = 0x200;
constexpr uint32_t kSectionAlignment = 0x1000;
constexpr uint32_t kSectionRva = 0x1000;
constexpr uint32_t kPeOffset = 0x40;
constexpr uint32_t kOptionalOffset = kPeOffset + 4 + 20;
constexpr uint32_t kOptionalSize = 240;  // PE32+ with 16 data directories
constexpr uint32_t kChecksumOffset = kOptionalOffset + 64;
constexpr uint32_t kSubdirectory = 0x80000000u;
constexpr uint32_t kRcData = 10;

uint32_t AlignUp(uint32_t value, uint32_t alignment) { return (value + alignment - 1) / alignment * alignment; }

void PutU64(std::string& out, uint64_t value) {
    PutU32(out, static_cast<uint32_t>(value));
    PutU32(out, static_cast<uint32_t>(value >> 32));
}

void PadTo(std::string& out, size_t size) { out.resize(std::max(out.size(), size), '\0'); }

void PutDirectoryHeader(std::string& out, uint16_t named, uint16_t numbered) {
    PutU32(out, 0);  // characteristics
    PutU32(out, 0);  // time stamp: zero keeps builds reproducible
    PutU32(out, 0);  // major and minor version
    PutU16(out, named);
    PutU16(out, numbered);
}

// The resource tree (root -> RCDATA -> name -> neutral language -> data) as the section's bytes.
std::string ResourceSection(std::vector<RcDataResource> resources) {
    for (RcDataResource& r : resources)
        std::transform(r.name.begin(), r.name.end(), r.name.begin(),
                       [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    // Named entries must be in ascending order for the system's binary search.
    std::sort(resources.begin(), resources.end(),
              [](const RcDataResource& a, const RcDataResource& b) { return a.name < b.name; });
    const uint32_t n = static_cast<uint32_t>(resources.size());
    const uint32_t typeDirectory = 16 + 8;
    const uint32_t languageDirectories = typeDirectory + 16 + 8 * n;
    const uint32_t dataEntries = languageDirectories + n * (16 + 8);
    const uint32_t names = dataEntries + 16 * n;
    std::vector<uint32_t> nameOffsets;
    uint32_t at = names;
    for (const RcDataResource& r : resources) {
        nameOffsets.push_back(at);
        at += 2 + 2 * static_cast<uint32_t>(r.name.size());
    }
    std::vector<uint32_t> dataOffsets;
    for (const RcDataResource& r : resources) {
        at = AlignUp(at, 8);
        dataOffsets.push_back(at);
        at += static_cast<uint32_t>(r.bytes.size());
    }

    std::string out;
    PutDirectoryHeader(out, 0, 1);
    PutU32(out, kRcData);
    PutU32(out, kSubdirectory | typeDirectory);
    PutDirectoryHeader(out, static_cast<uint16_t>(n), 0);
    for (uint32_t i = 0; i < n; ++i) {
        PutU32(out, kSubdirectory | nameOffsets[i]);
        PutU32(out, kSubdirectory | (languageDirectories + i * 24));
    }
    for (uint32_t i = 0; i < n; ++i) {
        PutDirectoryHeader(out, 0, 1);
        PutU32(out, 0);  // language neutral
        PutU32(out, dataEntries + 16 * i);
    }
    for (uint32_t i = 0; i < n; ++i) {
        PutU32(out, kSectionRva + dataOffsets[i]);
        PutU32(out, static_cast<uint32_t>(resources[i].bytes.size()));
        PutU32(out, 0);  // code page
        PutU32(out, 0);
    }
    for (const RcDataResource& r : resources) {
        PutU16(out, static_cast<uint16_t>(r.name.size()));
        for (char c : r.name) PutU16(out, static_cast<unsigned char>(c));
    }
    for (uint32_t i = 0; i < n; ++i) {
        PadTo(out, dataOffsets[i]);
        out += resources[i].bytes;
    }
    return out;
}

// The image checksum: 16-bit one's-complement-style sum of the file with the checksum field
// taken as zero, plus the file length.
uint32_t PeChecksum(const std::string& image) {
    uint64_t sum = 0;
    for (size_t i = 0; i + 1 < image.size(); i += 2) {
        if (i == kChecksumOffset || i == kChecksumOffset + 2) continue;
        sum += static_cast<unsigned char>(image[i]) | (static_cast<unsigned char>(image[i + 1]) << 8);
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    if (image.size() % 2) sum += static_cast<unsigned char>(image.back());
    sum = (sum & 0xFFFF) + (sum >> 16);
    sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<uint32_t>(sum + image.size());
}

}  // namespace

std::string WriteResourceDll(const std::vector<RcDataResource>& resources) {
    const std::string section = ResourceSection(resources);
    const uint32_t sectionSize = static_cast<uint32_t>(section.size());
    const uint32_t rawSize = AlignUp(sectionSize, kFileAlignment);
    const uint32_t headersSize = kFileAlignment;

    std::string out;
    out += "MZ";
    PadTo(out, 0x3C);
    PutU32(out, kPeOffset);
    PadTo(out, kPeOffset);
    out.append("PE\0\0", 4);
    PutU16(out, 0x8664);  // x86-64
    PutU16(out, 1);       // one section
    PutU32(out, 0);       // time stamp
    PutU32(out, 0);       // no symbols
    PutU32(out, 0);
    PutU16(out, kOptionalSize);
    PutU16(out, 0x0002 | 0x0020 | 0x2000);  // executable image, large addresses, DLL

    PutU16(out, 0x20B);  // PE32+
    out += '\x01';        // linker version 1.0
    out += '\x00';
    PutU32(out, 0);          // size of code
    PutU32(out, rawSize);    // size of initialised data
    PutU32(out, 0);          // size of uninitialised data
    PutU32(out, 0);          // no entry point
    PutU32(out, kSectionRva);  // base of code
    PutU64(out, 0x180000000ull);
    PutU32(out, kSectionAlignment);
    PutU32(out, kFileAlignment);
    PutU16(out, 6);  // operating system 6.0
    PutU16(out, 0);
    PutU32(out, 0);  // image version
    PutU16(out, 6);  // subsystem 6.0
    PutU16(out, 0);
    PutU32(out, 0);
    PutU32(out, kSectionRva + AlignUp(sectionSize, kSectionAlignment));  // size of image
    PutU32(out, headersSize);
    PutU32(out, 0);       // checksum, set below
    PutU16(out, 2);       // Windows GUI subsystem
    PutU16(out, 0x0100);  // NX compatible
    PutU64(out, 0x100000);
    PutU64(out, 0x1000);
    PutU64(out, 0x100000);
    PutU64(out, 0x1000);
    PutU32(out, 0);   // loader flags
    PutU32(out, 16);  // data directories
    for (uint32_t i = 0; i < 16; ++i) {
        PutU32(out, i == 2 ? kSectionRva : 0);
        PutU32(out, i == 2 ? sectionSize : 0);
    }

    out.append(".rsrc\0\0\0", 8);
    PutU32(out, sectionSize);
    PutU32(out, kSectionRva);
    PutU32(out, rawSize);
    PutU32(out, headersSize);
    PutU32(out, 0);  // relocations
    PutU32(out, 0);  // line numbers
    PutU16(out, 0);
    PutU16(out, 0);
    PutU32(out, 0x40000040);  // initialised data, readable

    PadTo(out, headersSize);
    out += section;
    PadTo(out, headersSize + rawSize);
    SetU32(out, kChecksumOffset, PeChecksum(out));
    return out;
}

}  // namespace tavrolex
