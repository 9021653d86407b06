#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace tavrolex {

// What a build found to say: errors stop the module from being written, warnings do not.
class BuildReport {
public:
    void Error(const std::string& where, int line, const std::string& text);
    void Warning(const std::string& where, int line, const std::string& text);
    void Note(const std::string& text);

    int ErrorCount() const { return errors_; }
    int WarningCount() const { return warnings_; }
    const std::vector<std::string>& Lines() const { return lines_; }
    void Print(std::ostream& out) const;

private:
    void Add(const std::string& where, int line, const char* kind, const std::string& text);

    std::vector<std::string> lines_;
    int errors_ = 0;
    int warnings_ = 0;
};

}  // namespace tavrolex
