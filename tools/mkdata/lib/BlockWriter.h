#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tavrolex {

// Little-endian fields appended to, or patched into, a block under construction.
void PutU16(std::string& out, uint16_t value);
void PutU32(std::string& out, uint32_t value);
void SetU32(std::string& out, size_t at, uint32_t value);

// A string-list block: N, then the N + 1 strings each with its zero byte.
std::string StringListBlock(const std::vector<std::string>& strings);

// Distinct strings numbered in order of first use; entry 0 is the empty string, so that a
// record's index 0 always means "nothing".
class StringPool {
public:
    StringPool() { Add(""); }
    int Add(const std::string& text);
    int Size() const { return static_cast<int>(strings_.size()); }
    const std::vector<std::string>& Strings() const { return strings_; }

private:
    std::vector<std::string> strings_;
    std::unordered_map<std::string, int> index_;
};

}  // namespace tavrolex
