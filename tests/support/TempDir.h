/*
 * Gives each test a uniquely named folder under the system temporary directory and removes it with
 * all its contents when the object goes out of scope, first restoring owner permissions so
 * read-only entries a test made don't block removal. Small helpers write and read whole files as
 * raw bytes.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <stdlib.h>

namespace tavrolex::testing_support {

// A fresh folder removed with everything in it, whatever permissions a test left.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavrolex-test-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, which is why the buffer must be writable;
        // failure throws, so a constructed object always has a real folder.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        namespace fs = std::filesystem;
        std::error_code ec;
        // The root gets owner rights first so it can be listed and its entries deleted.
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        for (const auto& entry : fs::recursive_directory_iterator(path_, ec))
            if (!entry.is_symlink()) fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        // Errors go into ec and are ignored, so the destructor never throws.
        fs::remove_all(path_, ec);
    }
    // A copy would delete the same folder a second time.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of the statement.
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace tavrolex::testing_support
