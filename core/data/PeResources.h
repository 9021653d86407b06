#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace tavrolex {

constexpr uint32_t kResourceTypeRcData = 10;

// One leaf of the resource tree, as listed for inspection.
struct PeResourceInfo {
    uint32_t typeId = 0;    // when the type is numbered
    std::string typeName;   // when the type is named (UTF-8)
    uint32_t nameId = 0;
    std::string name;       // when the resource is named (UTF-8)
    uint32_t language = 0;
    const uint8_t* data = nullptr;
    uint32_t size = 0;
};

// Reader of the resource section of a PE32 or PE32+ image as it lies in a file, without loading
// it. Every field read is bounds-checked against the image; the tree is walked to its usual
// three levels only, so a malformed tree cannot make it loop.
class PeResources {
public:
    // False with *error when the bytes are no PE image or have no resource section.
    bool Open(const uint8_t* image, size_t size, std::string* error = nullptr);

    // An RCDATA resource by name, compared without regard to ASCII case; the first language wins.
    // False with *error ("not found" or what is malformed) when there is none to read; *missing
    // tells the plain absence of the resource apart.
    bool FindRcData(std::string_view name, const uint8_t** data, uint32_t* size, std::string* error = nullptr,
                    bool* missing = nullptr) const;

    bool List(std::vector<PeResourceInfo>* out, std::string* error = nullptr) const;

private:
    struct Section {
        uint32_t virtualAddress;
        uint32_t length;  // bytes present both in the image and in the file
        uint64_t fileOffset;
    };
    struct Entry {
        uint32_t name;    // id, or offset of the name string with the high bit set
        uint32_t target;  // data entry offset, or subdirectory offset with the high bit set
    };

    // Work done by one walk of the tree, to keep a malformed tree from costing without bound.
    struct Walk {
        std::unordered_set<uint32_t> seen;  // subdirectory offsets already entered
        uint64_t entries = 0;
        uint64_t nameUnits = 0;
        // True for a subdirectory target that this walk has not entered yet.
        bool FirstVisit(uint32_t target);
    };

    // The bytes [rva, rva + length) as they lie in the file, or null.
    const uint8_t* AtRva(uint64_t rva, uint64_t length) const;
    const uint8_t* AtResource(uint64_t offset, uint64_t length) const;
    bool ReadDirectory(uint32_t offset, Walk* walk, std::vector<Entry>* entries, std::string* error) const;
    bool NameEquals(uint32_t name, std::string_view wanted) const;
    bool ReadName(uint32_t name, Walk* walk, std::u16string* out) const;
    bool ReadData(uint32_t offset, const uint8_t** data, uint32_t* size, std::string* error) const;

    const uint8_t* image_ = nullptr;
    size_t size_ = 0;
    std::vector<Section> sections_;
    uint32_t rootRva_ = 0;
    uint32_t rootSize_ = 0;
};

}  // namespace tavrolex
