/*
 * Maps a whole file read-only, through the Win32 file-mapping calls or POSIX mmap chosen at
 * compile time. Open closes any earlier mapping first, and each failure path shown leaves the
 * object closed with the reason in *error. An empty file is not mapped at all, since neither
 * platform maps zero bytes; it counts as open with no data. Moves hand the mapping over through
 * Steal, which leaves the source closed, so only one object unmaps it.
 */
#include "data/MappedFile.h"

#include <cerrno>
#include <cstring>
#include <utility>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>

#include "files/RegularFile.h"
#endif

namespace tavrolex {

MappedFile::~MappedFile() { Close(); }

MappedFile::MappedFile(MappedFile&& other) noexcept { Steal(other); }

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    // Without this check a self-move would unmap the very mapping Steal is about to take.
    if (this != &other) {
        Close();
        Steal(other);
    }
    return *this;
}

void MappedFile::Steal(MappedFile& other) {
    // std::exchange resets the source, so its destructor and Close find nothing to release.
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    open_ = std::exchange(other.open_, false);
#ifdef _WIN32
    mapping_ = std::exchange(other.mapping_, nullptr);
#endif
}

#ifdef _WIN32

static std::string LastErrorText(const char* what) {
    return std::string(what) + " failed (error " + std::to_string(GetLastError()) + ")";
}

bool MappedFile::Open(const std::string& path, std::string* error) {
    Close();
    // With a null buffer the call returns the wide length needed, and with an input length of -1
    // that includes the terminating null.
    int wideLength = MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, nullptr, 0);
    // At least one character, so the buffer exists even when the length query failed.
    std::wstring widePath(wideLength > 0 ? wideLength : 1, L'\0');
    if (wideLength <= 0 || !MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, widePath.data(), wideLength)) {
        if (error) *error = "bad file name: " + path;
        return false;
    }
    HANDLE file = CreateFileW(widePath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        if (error) *error = path + ": " + LastErrorText("opening");
        return false;
    }
    LARGE_INTEGER fileSize{};
    // A size above SIZE_MAX would not fit in size_; this can happen only where size_t is 32 bits.
    if (!GetFileSizeEx(file, &fileSize) || static_cast<unsigned long long>(fileSize.QuadPart) > SIZE_MAX) {
        if (error) *error = path + ": cannot take the file size";
        CloseHandle(file);
        return false;
    }
    if (fileSize.QuadPart == 0) {
        CloseHandle(file);
        open_ = true;
        return true;
    }
    HANDLE mapping = CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    // The mapping object holds the file open on its own, so the file handle is no longer needed.
    CloseHandle(file);
    if (!mapping) {
        if (error) *error = path + ": " + LastErrorText("mapping");
        return false;
    }
    // Offset 0 and length 0 map the whole file.
    void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
    if (!view) {
        if (error) *error = path + ": " + LastErrorText("mapping a view");
        CloseHandle(mapping);
        return false;
    }
    mapping_ = mapping;
    data_ = static_cast<const uint8_t*>(view);
    size_ = static_cast<size_t>(fileSize.QuadPart);
    open_ = true;
    return true;
}

void MappedFile::Close() {
    if (data_) UnmapViewOfFile(data_);
    if (mapping_) CloseHandle(mapping_);
    mapping_ = nullptr;
    data_ = nullptr;
    size_ = 0;
    open_ = false;
}

#else

bool MappedFile::Open(const std::string& path, std::string* error) {
    Close();
    uint64_t fileSize = 0;
    TFileStatus status;
    const int fd = OpenRegularFile(path, fileSize, status, error);
    if (fd < 0) return false;
    // A size that does not survive the round trip through size_t is larger than this build can
    // map.
    if (static_cast<uint64_t>(static_cast<size_t>(fileSize)) != fileSize) {
        if (error) *error = path + ": too large to map";
        ::close(fd);
        return false;
    }
    if (fileSize == 0) {
        ::close(fd);
        open_ = true;
        return true;
    }
    void* view = mmap(nullptr, static_cast<size_t>(fileSize), PROT_READ, MAP_PRIVATE, fd, 0);
    // errno is saved first, because close may change it.
    int mapErrno = errno;
    ::close(fd);  // the mapping keeps the file
    if (view == MAP_FAILED) {
        if (error) *error = path + ": " + std::strerror(mapErrno);
        return false;
    }
    data_ = static_cast<const uint8_t*>(view);
    size_ = static_cast<size_t>(fileSize);
    open_ = true;
    return true;
}

void MappedFile::Close() {
    // munmap needs the length that was mapped, so size_ must still hold it here.
    if (data_) munmap(const_cast<uint8_t*>(data_), size_);
    data_ = nullptr;
    size_ = 0;
    open_ = false;
}

#endif

}  // namespace tavrolex
