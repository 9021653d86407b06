/*
 * Temporary folders and whole-file reads and writes for the tools' tests. Unlike the other
 * TempDir, a failed mkdtemp leaves the path empty instead of throwing, and the destructor removes
 * nothing in that case.
 */
#pragma once
// Folders and files for the tools' tests.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tavrolex::test {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavrolex-tool-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code ignored;
        // Removal errors are swallowed so the destructor never throws.
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline void WriteFile(const std::string& path, const std::string& bytes) {
    // trunc replaces any earlier contents rather than appending.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    // If the file cannot be opened, nothing is copied and the result is empty.
    s << in.rdbuf();
    return s.str();
}

}  // namespace tavrolex::test
