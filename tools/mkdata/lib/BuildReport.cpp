/*
 * Keeps build messages in arrival order. Error and Warning bump their own counter and add a
 * location prefix through Add, Note stores its text as is, and Print writes each message on its
 * own line.
 */
#include "BuildReport.h"

namespace tavrolex {

void BuildReport::Add(const std::string& where, int line, const char* kind, const std::string& text) {
    std::string entry = where;
    // A line of 0 or less gives "file: error: text", and an empty place drops the prefix entirely.
    if (line > 0) entry.append(":").append(std::to_string(line));
    if (!entry.empty()) entry.append(": ");
    entry.append(kind).append(text);
    lines_.push_back(std::move(entry));
}

void BuildReport::Error(const std::string& where, int line, const std::string& text) {
    ++errors_;
    Add(where, line, "error: ", text);
}

void BuildReport::Warning(const std::string& where, int line, const std::string& text) {
    ++warnings_;
    Add(where, line, "warning: ", text);
}

void BuildReport::Note(const std::string& text) { lines_.push_back(text); }

void BuildReport::Print(std::ostream& out) const {
    for (const std::string& line : lines_) out << line << '\n';
}

}  // namespace tavrolex
