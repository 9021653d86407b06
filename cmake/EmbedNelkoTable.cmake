# Writes the Nelko encoding table into a C++ source file, byte for byte, so that the core carries the
# one table without reading data/ at run time. Run by the build:  cmake -DIN=table.tsv -DOUT=file.cpp -P
file(READ "${IN}" hex HEX)
# 32 bytes a line, each as \xNN.
string(REGEX REPLACE "(................................................................)" "\\1\n" lines "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${lines}")
string(REPLACE "\n" "\"\n    \"" escaped "${escaped}")
file(WRITE "${OUT}"
"// Generated from data/nelko-encoding.tsv by cmake/EmbedNelkoTable.cmake; do not edit.
#include <cstddef>

namespace tavrolex {

extern const char kNelkoTableText[];
extern const size_t kNelkoTableSize;

const char kNelkoTableText[] =
    \"${escaped}\";
const size_t kNelkoTableSize = sizeof(kNelkoTableText) - 1;

}  // namespace tavrolex
")
