/*
 * Validates a string-list block and builds a pointer table into it without copying. Check counts
 * the terminators after the 4-byte header against the header count plus one and rejects trailing
 * bytes. Load runs Check, then records where each string starts, plus the block end, which Length
 * uses to measure the last string.
 */
#include "data/StringList.h"

#include <cstdint>
#include <cstring>

#include "data/LittleEndian.h"

namespace tavrolex {

namespace {

constexpr uint64_t kHeaderSize = 4;

bool Fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

// Zero bytes in [begin, end), counting no further than limit + 1.
uint64_t CountZeros(const uint8_t* begin, const uint8_t* end, uint64_t limit) {
    // The scan stops after limit + 1 zeros, so a block with far more terminators than claimed is
    // not scanned to its end; the caller only needs to see that the count was exceeded.
    uint64_t zeros = 0;
    while (begin < end && zeros <= limit) {
        const void* hit = std::memchr(begin, 0, static_cast<size_t>(end - begin));
        if (!hit) break;
        ++zeros;
        begin = static_cast<const uint8_t*>(hit) + 1;
    }
    return zeros;
}

}  // namespace

TStrList::~TStrList() { delete[] Items; }

bool TStrList::Check(const uint8_t* block, uint64_t size, int32_t* count, std::string* why) {
    if (!block || size < kHeaderSize) return Fail(why, "shorter than its 4-byte header");
    const int64_t strings = int64_t(ReadI32(block)) + 1;
    // N of -1 gives zero strings; the upper limit keeps the strings + 2 table entries within int32
    // range.
    if (strings < 0 || strings > INT32_MAX - 2) return Fail(why, "string count " + std::to_string(strings));
    // Each string needs at least its zero byte.
    if (uint64_t(strings) > size - kHeaderSize)
        return Fail(why, "header says " + std::to_string(strings) + " strings but only " +
                             std::to_string(size - kHeaderSize) + " bytes follow");
    // Example: N = 1 with body "ab\0c\0" gives two strings and two zeros. Body "ab\0c\0d" also has
    // two zeros but fails the last-byte test below.
    const uint64_t zeros = CountZeros(block + kHeaderSize, block + size, uint64_t(strings));
    if (zeros != uint64_t(strings))
        return Fail(why, "header says " + std::to_string(strings) + " strings, the block holds " +
                             (zeros > uint64_t(strings) ? "more" : std::to_string(zeros)));
    // With zero strings (N = -1), any byte after the header fails here.
    if (size > kHeaderSize && block[size - 1] != 0) return Fail(why, "bytes after the last string");
    if (count) *count = static_cast<int32_t>(strings);
    return true;
}

void TStrList::Clear() {
    delete[] Items;
    Items = nullptr;
    Count = 0;
}

bool TStrList::Load(const void* block, uint32_t size, std::string* why) {
    // Cleared first, so a block that fails Check leaves the list empty.
    Clear();
    const auto* bytes = static_cast<const uint8_t*>(block);
    int32_t strings = 0;
    if (!Check(bytes, size, &strings, why)) return false;
    Items = new const char*[static_cast<size_t>(strings) + 2];
    const char* p = reinterpret_cast<const char*>(bytes) + kHeaderSize;
    for (int32_t i = 0; i < strings; ++i) {
        Items[i] = p;
        p += std::strlen(p) + 1;  // Check found every terminator
    }
    Items[strings] = p;  // the end of the block
    Items[strings + 1] = nullptr;
    Count = strings;
    return true;
}

}  // namespace tavrolex
