#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace tavrolex {

// Index over a string-list block: a 32-bit N, then N + 1 zero-terminated strings back to back.
// Entry i points at string i inside the block; nothing is copied.
class TStrList {
public:
    TStrList() = default;
    ~TStrList();
    TStrList(const TStrList&) = delete;
    TStrList& operator=(const TStrList&) = delete;

    // Replaces the table. A block that does not hold exactly N + 1 terminated strings within its
    // size leaves the list empty and returns false, with *why saying what is wrong.
    bool Load(const void* block, uint32_t size, std::string* why = nullptr);

    void Clear();

    // String i, or "" for an index outside the list (indices that come from links or settings).
    const char* Get(int i) const { return i >= 0 && i < Count ? Items[i] : ""; }
    // Length of string i without its zero byte; 0 outside the list.
    size_t Length(int i) const {
        return i >= 0 && i < Count ? static_cast<size_t>(Items[i + 1] - Items[i] - 1) : 0;
    }

    // The format check alone: *count gets N + 1 when the block is well formed.
    static bool Check(const uint8_t* block, uint64_t size, int32_t* count, std::string* why);

    // N + 3 entries: the N + 1 strings, the end of the block, and a null.
    const char** Items = nullptr;
    int32_t Count = 0;
};

}  // namespace tavrolex
