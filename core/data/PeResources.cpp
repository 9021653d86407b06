/*
 * Locates resources in a PE image held as raw file bytes. Open parses the MZ and PE headers,
 * records the resource data directory and builds a table of section ranges that really exist in
 * the file. Every later read goes through AtRva, which maps an RVA to file bytes only when the
 * whole range lies inside one such section. FindRcData and List walk the three-level tree (type,
 * name, language) from the root. Each walk has its own Walk that caps the entries and name units
 * read and enters each subdirectory offset at most once. Open must succeed before either walk;
 * otherwise both fail with "no resource section".
 */
#include "data/PeResources.h"

#include <unordered_set>

#include "data/LittleEndian.h"
#include "text/CodePage1251.h"

namespace tavrolex {

namespace {

constexpr uint32_t kHighBit = 0x80000000u;
constexpr size_t kDirectoryHeaderSize = 16;
constexpr size_t kEntrySize = 8;
constexpr size_t kDataEntrySize = 16;
constexpr size_t kSectionHeaderSize = 40;
constexpr uint32_t kResourceDirectoryIndex = 2;
// A real module has a handful of entries; a tree needing more work than this is malformed.
// Shared or cyclic subdirectories are visited once.
constexpr uint64_t kMaxEntriesVisited = 1000000;
// Cap on the UTF-16 units ReadName may claim over one walk, summed across all names read.
constexpr uint64_t kMaxNameUnitsRead = 4000000;

// Always returns false, so a failing path can set *error and return in one statement; a null error
// pointer is allowed.
bool SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// Folds only a to z; every other unit, non-ASCII included, is compared unchanged.
uint32_t AsciiUpper(uint32_t c) { return c >= 'a' && c <= 'z' ? c - 32 : c; }

std::string Utf16ToUtf8(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) AppendUtf8(out, c);  // names are plain ASCII in practice
    return out;
}

}  // namespace

bool PeResources::Open(const uint8_t* image, size_t size, std::string* error) {
    // Earlier state is cleared first, so after a failed Open both walks report no resource
    // section.
    image_ = nullptr;
    size_ = 0;
    sections_.clear();
    if (!image || size < 64 || image[0] != 'M' || image[1] != 'Z')
        return SetError(error, "not a PE image (no MZ header)");
    // The offset of the PE signature is stored at 0x3C; the size >= 64 test above keeps that
    // 4-byte read inside the image.
    const uint64_t peOffset = ReadU32(image + 0x3C);
    const uint64_t coffOffset = peOffset + 4;
    // One bound covers both the 4-byte signature at peOffset and the 20-byte COFF header right
    // after it.
    if (coffOffset + 20 > size || std::string_view(reinterpret_cast<const char*>(image + peOffset), 4) !=
                                      std::string_view("PE\0\0", 4))
        return SetError(error, "not a PE image (no PE signature)");
    const uint8_t* coff = image + coffOffset;
    const uint32_t sectionCount = ReadU16(coff + 2);
    const uint32_t optionalSize = ReadU16(coff + 16);
    const uint64_t optionalOffset = coffOffset + 20;
    if (optionalOffset + optionalSize > size) return SetError(error, "optional header past the end of the file");
    const uint8_t* optional = image + optionalOffset;
    // This comes after the end bound above, so the 2-byte magic read stays inside the file.
    if (optionalSize < 2) return SetError(error, "no optional header");
    uint32_t countField = 0, directories = 0;
    switch (ReadU16(optional)) {
        // countField is the offset of the data directory count and directories the offset of the
        // first directory, both measured from the start of the optional header.
        case 0x10B: countField = 92; directories = 96; break;    // PE32
        case 0x20B: countField = 108; directories = 112; break;  // PE32+
        default: return SetError(error, "unknown optional header magic");
    }
    // The resource directory is entry 2 and entries are 8 bytes (RVA, size), so entries 0 to 2
    // must fit in the optional header: 96 + 24 = 120 bytes for PE32. The count field must also
    // list at least three directories.
    const uint64_t resourceEntryEnd = directories + 8ull * (kResourceDirectoryIndex + 1);
    if (optionalSize < resourceEntryEnd || ReadU32(optional + countField) <= kResourceDirectoryIndex)
        return SetError(error, "no resource section");
    rootRva_ = ReadU32(optional + directories + 8 * kResourceDirectoryIndex);
    rootSize_ = ReadU32(optional + directories + 8 * kResourceDirectoryIndex + 4);
    if (rootRva_ == 0 || rootSize_ == 0) return SetError(error, "no resource section");

    // Section headers follow the optional header directly, 40 bytes each.
    const uint64_t tableOffset = optionalOffset + optionalSize;
    if (tableOffset + uint64_t(sectionCount) * kSectionHeaderSize > size)
        return SetError(error, "section table past the end of the file");
    for (uint32_t i = 0; i < sectionCount; ++i) {
        const uint8_t* header = image + tableOffset + uint64_t(i) * kSectionHeaderSize;
        const uint32_t virtualSize = ReadU32(header + 8);
        const uint32_t virtualAddress = ReadU32(header + 12);
        const uint32_t rawSize = ReadU32(header + 16);
        const uint32_t rawOffset = ReadU32(header + 20);
        // Only bytes that are both part of the section and present in the file can be read.
        uint64_t length = rawSize;
        // A zero virtual size is ignored; otherwise the smaller size wins, so raw 0x1000 and
        // virtual 0x800 give 0x800. The length is then clipped to the file, and a section starting
        // at or past its end gets length 0.
        if (virtualSize != 0 && virtualSize < length) length = virtualSize;
        if (rawOffset >= size) length = 0;
        else if (length > size - rawOffset) length = size - rawOffset;
        // Sections with nothing readable are not recorded, so AtRva can never match them.
        if (length > 0) sections_.push_back({virtualAddress, static_cast<uint32_t>(length), rawOffset});
    }
    // Set before the root check because AtRva reads through image_; undone below if the root
    // directory header cannot be reached.
    image_ = image;
    size_ = size;
    if (!AtRva(rootRva_, kDirectoryHeaderSize)) {
        image_ = nullptr;
        size_ = 0;
        return SetError(error, "resource directory outside the file");
    }
    return true;
}

const uint8_t* PeResources::AtRva(uint64_t rva, uint64_t length) const {
    for (const Section& s : sections_) {
        // Sections are tried in table order and the first one that holds the whole range wins; a
        // range that no single section holds fully yields null.
        if (rva < s.virtualAddress) continue;
        const uint64_t inside = rva - s.virtualAddress;
        // Testing inside first keeps s.length - inside from wrapping. Example: a section at 0x2000
        // with 0x300 bytes serves rva 0x2100 for up to 0x200 bytes.
        if (inside > s.length || length > s.length - inside) continue;
        return image_ + s.fileOffset + inside;
    }
    return nullptr;
}

const uint8_t* PeResources::AtResource(uint64_t offset, uint64_t length) const {
    // Offsets inside the tree (directories, names, data entries) are relative to the resource root
    // RVA.
    return AtRva(uint64_t(rootRva_) + offset, length);
}

bool PeResources::Walk::FirstVisit(uint32_t target) {
    // Only targets with the high bit set are subdirectories, so data-entry targets always give
    // false; the offset is stored without the flag.
    return (target & kHighBit) && seen.insert(target & ~kHighBit).second;
}

bool PeResources::ReadDirectory(uint32_t offset, Walk* walk, std::vector<Entry>* entries,
                                std::string* error) const {
    entries->clear();
    const uint8_t* header = AtResource(offset, kDirectoryHeaderSize);
    if (!header) return SetError(error, "resource directory outside the file");
    // Named and id entry counts sit at bytes 12 and 14 of the header. Their sum, at most 131070,
    // is the number of 8-byte entries that follow the 16-byte header.
    const uint64_t count = uint64_t(ReadU16(header + 12)) + ReadU16(header + 14);
    const uint8_t* table = AtResource(uint64_t(offset) + kDirectoryHeaderSize, count * kEntrySize);
    if (!table) return SetError(error, "resource directory entries outside the file");
    // The count is charged before reserve and summed across every directory of this walk, so
    // allocation stays bounded as well.
    walk->entries += count;
    if (walk->entries > kMaxEntriesVisited) return SetError(error, "resource tree too large");
    entries->reserve(count);
    for (uint64_t i = 0; i < count; ++i)
        entries->push_back({ReadU32(table + i * kEntrySize), ReadU32(table + i * kEntrySize + 4)});
    return true;
}

bool PeResources::NameEquals(uint32_t name, std::string_view wanted) const {
    // An id entry never matches a name.
    if (!(name & kHighBit)) return false;
    const uint32_t offset = name & ~kHighBit;
    const uint8_t* length = AtResource(offset, 2);
    // A name string is a 16-bit unit count followed by that many UTF-16 units; a length mismatch
    // fails before any text is read.
    if (!length || ReadU16(length) != wanted.size()) return false;
    const uint8_t* text = AtResource(uint64_t(offset) + 2, uint64_t(wanted.size()) * 2);
    if (!text) return false;
    for (size_t i = 0; i < wanted.size(); ++i)
        if (AsciiUpper(ReadU16(text + 2 * i)) != AsciiUpper(static_cast<unsigned char>(wanted[i]))) return false;
    return true;
}

bool PeResources::ReadName(uint32_t name, Walk* walk, std::u16string* out) const {
    out->clear();
    if (!(name & kHighBit)) return false;
    const uint32_t offset = name & ~kHighBit;
    const uint8_t* length = AtResource(offset, 2);
    if (!length) return false;
    const uint32_t count = ReadU16(length);
    // The claimed count is charged before the text is bounds-checked, so the budget counts what
    // names claim, not only what was read.
    walk->nameUnits += count;
    if (walk->nameUnits > kMaxNameUnitsRead) return false;
    const uint8_t* text = AtResource(uint64_t(offset) + 2, uint64_t(count) * 2);
    if (!text) return false;
    out->reserve(count);
    for (uint32_t i = 0; i < count; ++i) out->push_back(static_cast<char16_t>(ReadU16(text + 2 * i)));
    return true;
}

bool PeResources::ReadData(uint32_t offset, const uint8_t** data, uint32_t* size, std::string* error) const {
    const uint8_t* entry = AtResource(offset, kDataEntrySize);
    if (!entry) return SetError(error, "resource data entry outside the file");
    // Unlike offsets within the tree, the data entry holds a full RVA, so it goes straight to
    // AtRva; a zero length is accepted.
    const uint32_t rva = ReadU32(entry);
    const uint32_t length = ReadU32(entry + 4);
    const uint8_t* bytes = AtRva(rva, length);
    if (!bytes) return SetError(error, "resource data outside the file");
    *data = bytes;
    *size = length;
    return true;
}

bool PeResources::FindRcData(std::string_view name, const uint8_t** data, uint32_t* size, std::string* error,
                             bool* missing) const {
    *data = nullptr;
    *size = 0;
    if (missing) *missing = false;
    if (!image_) return SetError(error, "no resource section");
    Walk walk;
    // Marking the root offset as seen keeps any entry from leading back into the root directory.
    walk.seen.insert(0);
    std::vector<Entry> types, names, languages;
    if (!ReadDirectory(0, &walk, &types, error)) return false;
    for (const Entry& type : types) {
        // Only type id 10 is searched; a named type has its high bit set and never equals it.
        if (type.name != kResourceTypeRcData || !walk.FirstVisit(type.target)) continue;
        if (!ReadDirectory(type.target & ~kHighBit, &walk, &names, error)) return false;
        for (const Entry& named : names) {
            // A matching entry whose subdirectory this walk already entered is skipped, and the
            // search goes on with the next entry.
            if (!NameEquals(named.name, name) || !walk.FirstVisit(named.target)) continue;
            if (!ReadDirectory(named.target & ~kHighBit, &walk, &languages, error)) return false;
            for (const Entry& language : languages) {
                if (language.target & kHighBit) continue;  // a fourth level is not a resource
                // The first data entry ends the search, whether ReadData succeeds or fails.
                return ReadData(language.target, data, size, error);
            }
        }
    }
    // Reached only when no RCDATA entry with this name led to a data entry; ReadDirectory errors
    // return earlier with *missing still false.
    if (missing) *missing = true;
    return SetError(error, "resource \"" + std::string(name) + "\" not found");
}

bool PeResources::List(std::vector<PeResourceInfo>* out, std::string* error) const {
    out->clear();
    if (!image_) return SetError(error, "no resource section");
    Walk walk;
    walk.seen.insert(0);
    std::vector<Entry> types, names, languages;
    if (!ReadDirectory(0, &walk, &types, error)) return false;
    std::u16string text;
    for (const Entry& type : types) {
        // Types whose target is a data entry, or a subdirectory already entered, are left out.
        if (!walk.FirstVisit(type.target)) continue;
        PeResourceInfo info;
        if (type.name & kHighBit) {
            // This also fails, with the same message, once the walk's name unit budget is used up.
            if (!ReadName(type.name, &walk, &text)) return SetError(error, "resource type name outside the file");
            info.typeName = Utf16ToUtf8(text);
        } else {
            info.typeId = type.name;
        }
        if (!ReadDirectory(type.target & ~kHighBit, &walk, &names, error)) return false;
        for (const Entry& named : names) {
            if (!walk.FirstVisit(named.target)) continue;
            // info is reused within a type: the type fields stay, the name fields are reset for
            // each name, and each data leaf pushes a copy carrying its language.
            info.name.clear();
            info.nameId = 0;
            if (named.name & kHighBit) {
                if (!ReadName(named.name, &walk, &text)) return SetError(error, "resource name outside the file");
                info.name = Utf16ToUtf8(text);
            } else {
                info.nameId = named.name;
            }
            if (!ReadDirectory(named.target & ~kHighBit, &walk, &languages, error)) return false;
            for (const Entry& language : languages) {
                // Leaves under a further subdirectory are not listed.
                if (language.target & kHighBit) continue;
                info.language = language.name;
                if (!ReadData(language.target, &info.data, &info.size, error)) return false;
                out->push_back(info);
            }
        }
    }
    return true;
}

}  // namespace tavrolex
