#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace tavrolex {

// Files that come from outside (the data module, INI files) are read only when they are regular
// files. Opening a FIFO or a device for reading can block for ever, so the file is opened without
// blocking and checked on the open descriptor before a single byte is read.

enum class TFileStatus {
    Read,     // a regular file, opened or read whole
    Missing,  // nothing of that name
    Refused,  // something is there but it is not read: not a regular file, unreadable, too large
};

#ifndef _WIN32
// Opens path read-only when it is a regular file; returns the descriptor (close-on-exec) and its
// size, or -1 with the status and *error saying why.
int OpenRegularFile(const std::string& path, uint64_t& size, TFileStatus& status, std::string* error = nullptr);
#endif

// Reads the whole regular file into bytes when it holds at most maxSize bytes. Anything else
// leaves bytes empty.
TFileStatus ReadRegularFile(const std::string& path, size_t maxSize, std::string& bytes,
                            std::string* error = nullptr);

}  // namespace tavrolex
