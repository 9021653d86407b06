#pragma once
// Running outside programs from tests.
#include <cstdlib>
#include <string>
#include <sys/wait.h>

#include "MkdataFixture.h"

namespace tavrolex::test {

inline bool HaveProgram(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

struct RunResult {
    int status = -1;
    std::string output;  // stdout and stderr together
};

// Runs a shell command line in dir, capturing its output.
inline RunResult Run(const std::string& dir, const std::string& command) {
    const std::string log = dir + "/.run-output";
    const int raw = std::system(("cd '" + dir + "' && { " + command + " ; } >'" + log + "' 2>&1").c_str());
    RunResult result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.output = ReadFile(log);
    return result;
}

}  // namespace tavrolex::test
