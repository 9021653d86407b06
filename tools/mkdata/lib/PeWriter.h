#pragma once
#include <string>
#include <vector>

namespace tavrolex {

struct RcDataResource {
    std::string name;   // stored upper-cased, as resource compilers do
    std::string bytes;
};

// A resource-only PE32+ DLL (x86-64, no code, no entry point) whose one section holds the given
// RCDATA resources, language neutral.
std::string WriteResourceDll(const std::vector<RcDataResource>& resources);

}  // namespace tavrolex
