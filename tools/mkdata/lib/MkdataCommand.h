#pragma once

namespace tavrolex {

// The command line of tavrolex-mkdata: "build", "inspect" and "search". Returns the exit status.
int RunMkdata(int argc, char** argv);

}  // namespace tavrolex
