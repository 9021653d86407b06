/*
 * Reads tab-separated table files as raw lines or as numbered records, and splits a line into
 * fields, either unescaping "\t", "\n" and "\\" or keeping every byte as written. ReadTable
 * numbers every physical line, so a row's number matches the file even after comments are skipped.
 */
#include "TableReader.h"

#include <fstream>
#include <sstream>

namespace tavrolex {

std::vector<std::string> SplitTableLine(std::string_view line) {
    // Starting with one empty field means an empty line gives one empty field, and "a\t" gives
    // two, the last empty.
    std::vector<std::string> fields(1);
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t') {
            fields.emplace_back();
        } else if (c == '\\' && i + 1 < line.size() &&
                   (line[i + 1] == 't' || line[i + 1] == 'n' || line[i + 1] == '\\')) {
            const char next = line[++i];
            fields.back() += next == 't' ? '\t' : next == 'n' ? '\n' : '\\';
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::vector<std::string> SplitRawTableLine(std::string_view line) {
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == '\t') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

bool ReadTableLines(const std::string& path, std::vector<std::string>* lines, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        // Lines are appended to what *lines already holds; the byte order mark is stripped only
        // while it is still empty.
        if (lines->empty() && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines->push_back(std::move(line));
    }
    return true;
}

bool ReadTable(const std::string& path, std::vector<TableRow>* rows, std::string* error) {
    rows->clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counting before the skip lets skipped comments and empty lines still advance the line
        // number.
        ++number;
        if (number == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        rows->push_back({number, SplitTableLine(line)});
    }
    return true;
}

}  // namespace tavrolex
