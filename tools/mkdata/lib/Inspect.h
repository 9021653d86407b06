#pragma once
#include <ostream>
#include <string>

namespace tavrolex {

// Prints the resources of a module file, the figures of its blocks and whether the program would
// accept it. Returns true when it would.
bool InspectModule(const std::string& path, std::ostream& out);

}  // namespace tavrolex
