/*
 * Escapes backslash, tab and line break character by character, so SplitTableLine restores the
 * text exactly.
 */
#include "TableWriter.h"

namespace tavrolex {

std::string EscapeTableField(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

}  // namespace tavrolex
