/*
 * Writes the pieces of a data block: fields low byte first, appended or patched in place, string
 * lists with a count, and a pool that numbers distinct strings for records to refer to.
 */
#include "BlockWriter.h"

namespace tavrolex {

void PutU16(std::string& out, uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

void PutU32(std::string& out, uint32_t value) {
    PutU16(out, static_cast<uint16_t>(value & 0xFFFF));
    PutU16(out, static_cast<uint16_t>(value >> 16));
}

void SetU32(std::string& out, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string StringListBlock(const std::vector<std::string>& strings) {
    std::string block;
    // The count is the size less one: three strings store 2.
    PutU32(block, static_cast<uint32_t>(static_cast<int32_t>(strings.size()) - 1));
    for (const std::string& s : strings) {
        block += s;
        block += '\0';
    }
    return block;
}

int StringPool::Add(const std::string& text) {
    // The size before insertion is a new string's number; a repeat keeps its first number.
    auto [it, added] = index_.emplace(text, Size());
    if (added) strings_.push_back(text);
    return it->second;
}

}  // namespace tavrolex
