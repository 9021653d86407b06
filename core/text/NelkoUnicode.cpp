#include "text/NelkoUnicode.h"

#include <cstdlib>
#include <iostream>

namespace tavrolex {

// The bytes of data/nelko-encoding.tsv, written into a source file by the build.
extern const char kNelkoTableText[];
extern const size_t kNelkoTableSize;

const NelkoEncoding& NelkoTable() {
    static const NelkoEncoding table = [] {
        NelkoEncoding t;
        std::string error;
        if (!t.LoadText(std::string_view(kNelkoTableText, kNelkoTableSize), &error)) {
            // Only a broken build gets here: the table is checked by the tests and by the data builder.
            std::cerr << "nelko-encoding.tsv:" << error << '\n';
            std::abort();
        }
        return t;
    }();
    return table;
}

std::string NelkoToUnicode(std::string_view Nelko) { return NelkoTable().DecodeGreek(Nelko); }

std::string UnicodeToNelko(std::string_view Utf8, std::vector<char32_t>* Bad) {
    return NelkoTable().EncodeGreekText(Utf8, Bad);
}

}  // namespace tavrolex
