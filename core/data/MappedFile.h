#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace tavrolex {

// A whole file mapped read-only. An empty file opens with Data() null and Size() 0.
// Move-only; the mapping ends with the object.
class MappedFile {
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;

    // path is UTF-8. On failure the object stays closed and *error says why.
    bool Open(const std::string& path, std::string* error = nullptr);
    void Close();

    bool IsOpen() const { return open_; }
    const uint8_t* Data() const { return data_; }
    size_t Size() const { return size_; }

private:
    void Steal(MappedFile& other);

    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    bool open_ = false;
#ifdef _WIN32
    void* mapping_ = nullptr;  // HANDLE of the file mapping object
#endif
};

}  // namespace tavrolex
