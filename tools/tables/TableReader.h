#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tavrolex {

struct TableRow {
    int line = 0;  // 1-based line in the file
    std::vector<std::string> fields;
};

// One tab-separated UTF-8 line into fields, with "\t", "\n" and "\\" unescaped.
std::vector<std::string> SplitTableLine(std::string_view line);

// One line into fields as written, escapes kept: for a tool that rewrites one field of a table and
// must leave every other byte as it was.
std::vector<std::string> SplitRawTableLine(std::string_view line);

// Every line of a file as it is, comments and empty lines included, a byte order mark and
// carriage returns dropped. False with *error when the file cannot be read.
bool ReadTableLines(const std::string& path, std::vector<std::string>* lines, std::string* error);

// Every record of a table file: comments ("#...") and empty lines skipped, a byte order mark
// and carriage returns dropped. False with *error when the file cannot be read.
bool ReadTable(const std::string& path, std::vector<TableRow>* rows, std::string* error);

}  // namespace tavrolex
