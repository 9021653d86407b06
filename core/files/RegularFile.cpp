/*
 * Reads a whole file into memory, but only when it is a regular file and no larger than the
 * caller's byte limit. On POSIX, OpenRegularFile opens without blocking and checks the open
 * descriptor with fstat; ReadRegularFile then reads in 64 KiB pieces and gives up as soon as the
 * total passes the limit. On Windows a status query comes before fopen. Every failure goes through
 * Fail, which fills the optional error text, and no failure leaves bytes filled.
 */
#include "files/RegularFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <filesystem>
#include <system_error>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tavrolex {

namespace {

// Writes the message only when the caller passed somewhere to put it, then hands the status back
// so a call site can fail in one return statement.
TFileStatus Fail(TFileStatus status, const std::string& message, std::string* error) {
    if (error) *error = message;
    return status;
}

}  // namespace

#ifndef _WIN32

int OpenRegularFile(const std::string& path, uint64_t& size, TFileStatus& status, std::string* error) {
    size = 0;
    // O_NONBLOCK makes opening a FIFO return at once; it changes nothing for a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int err = errno;
        // ENOENT and ENOTDIR both mean nothing stands at that path, so they give Missing; any
        // other error, such as EACCES, gives Refused.
        status = Fail(err == ENOENT || err == ENOTDIR ? TFileStatus::Missing : TFileStatus::Refused,
                      path + ": " + std::strerror(err), error);
        return -1;
    }
    struct stat info {};
    // fstat on the descriptor tests the very object that was opened, so a directory, FIFO or
    // device is closed and refused before any read.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        status = Fail(TFileStatus::Refused, path + ": not a regular file", error);
        return -1;
    }
    // This is the size at open time; the reader uses it only for the early limit check and for
    // reserve.
    size = static_cast<uint64_t>(info.st_size);
    status = TFileStatus::Read;
    return fd;
}

TFileStatus ReadRegularFile(const std::string& path, size_t maxSize, std::string& bytes, std::string* error) {
    bytes.clear();
    uint64_t size = 0;
    TFileStatus status;
    const int fd = OpenRegularFile(path, size, status, error);
    if (fd < 0) return status;
    // A file already over the limit is not read at all: with maxSize 1000, a 1001-byte file
    // returns Refused with "larger than 1000 bytes".
    if (size > maxSize) {
        ::close(fd);
        return Fail(TFileStatus::Refused, path + ": larger than " + std::to_string(maxSize) + " bytes", error);
    }
    // Read in pieces rather than trusting the size: the file may grow while it is read.
    bytes.reserve(static_cast<size_t>(size));
    char buffer[1 << 16];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A read interrupted by a signal is simply retried.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int err = errno;
            ::close(fd);
            bytes.clear();
            return Fail(TFileStatus::Refused, path + ": " + std::strerror(err), error);
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<size_t>(got));
        // Checked after every piece, so a file that grows past maxSize while it is read is still
        // refused; until then bytes may hold up to one piece beyond the limit.
        if (bytes.size() > maxSize) {
            ::close(fd);
            bytes.clear();
            return Fail(TFileStatus::Refused, path + ": larger than " + std::to_string(maxSize) + " bytes", error);
        }
    }
    ::close(fd);
    return TFileStatus::Read;
}

#else

// Windows has no FIFOs in the file system; a status check before opening is enough there.
TFileStatus ReadRegularFile(const std::string& path, size_t maxSize, std::string& bytes, std::string* error) {
    namespace fs = std::filesystem;
    bytes.clear();
    std::error_code ec;
    const fs::file_status st = fs::status(fs::path(path), ec);
    // With the error_code overload a failed query does not throw; it yields a status that exists()
    // rejects, reported as Missing.
    if (!fs::exists(st)) return Fail(TFileStatus::Missing, path + ": not found", error);
    if (!fs::is_regular_file(st)) return Fail(TFileStatus::Refused, path + ": not a regular file", error);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return Fail(TFileStatus::Refused, path + ": cannot be opened", error);
    char buffer[1 << 16];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
        bytes.append(buffer, got);
        // Stops at the first piece that passes the limit rather than reading the rest of a large
        // file.
        if (bytes.size() > maxSize) break;
    }
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    // A read error and an over-limit file both clear bytes and share one message.
    if (failed || bytes.size() > maxSize) {
        bytes.clear();
        return Fail(TFileStatus::Refused, path + ": unreadable or too large", error);
    }
    return TFileStatus::Read;
}

#endif

}  // namespace tavrolex
