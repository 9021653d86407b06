#pragma once
#include <ostream>

namespace tavrolex {

// What "tavrolex-mkdata search --help" prints.
extern const char* const kSearchHelp;

// "tavrolex-mkdata search MODULE --method N [--text TEXT] [--word B:C:V:K] [--greek]": one search
// of the program's engine over a module file, printed as UTF-8 plain text to out. argv[0] is
// "search". Returns the exit status: 0, or 2 with one line on err for a bad module or argument.
int RunSearchCommand(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace tavrolex
