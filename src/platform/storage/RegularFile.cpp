/*
 * Reads a whole file into memory through one descriptor, checking its kind and size before taking
 * any bytes. Read reports an outcome with a reason, and ReadText reduces that to the bytes or
 * nothing. Injected faults stand in for the open and read calls by supplying an error number, so
 * they take the same paths as real failures.
 */
#include "platform/storage/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Platform {

namespace {

FileRead Failure(FileRead::Outcome outcome, std::string reason, int error = 0) {
    FileRead read;
    read.outcome = outcome;
    read.reason = std::move(reason);
    read.error = error;
    return read;
}

// An empty function means no faults, and 0 means the step goes ahead.
int Injected(const StorageFaults& faults, StorageStep step, const std::filesystem::path& path) {
    return faults ? faults(step, path) : 0;
}

}  // namespace

FileRead RegularFile::Read(const std::filesystem::path& path, uintmax_t maxBytes, const StorageFaults& faults) {
    const std::string name = path.string();
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    int fd = -1;
    if (const int error = Injected(faults, StorageStep::Open, path)) {
        errno = error;
    } else {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    }
    if (fd < 0) {
        // errno is copied first because building the message may change it.
        const int error = errno;
        if (error == ENOENT) return Failure(FileRead::Outcome::Missing, name + " does not exist", error);
        return Failure(FileRead::Outcome::Failed, "cannot open " + name + ": " + std::strerror(error), error);
    }
    // Closes the descriptor on every return below, the early failures included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    // Examining the descriptor and not the path makes the facts belong to the very file being
    // read, even if the name is replaced meanwhile.
    struct stat facts {};
    if (::fstat(fd, &facts) != 0) {
        const int error = errno;
        return Failure(FileRead::Outcome::Failed, "cannot examine " + name + ": " + std::strerror(error), error);
    }
    if (!S_ISREG(facts.st_mode)) return Failure(FileRead::Outcome::NotAFile, name + " is no regular file");
    if (static_cast<uintmax_t>(facts.st_size) > maxBytes)
        return Failure(FileRead::Outcome::TooLarge, name + " is " + std::to_string(facts.st_size) +
                                                        " bytes long, more than the " + std::to_string(maxBytes) +
                                                        " allowed");
    FileRead read;
    // The size is only a hint for the allocation; the loop reads until the end, whatever fstat
    // said.
    read.bytes.reserve(static_cast<size_t>(facts.st_size));
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = -1;
        // Faults are asked again on each pass, so an injected EINTR is retried like a real one.
        if (const int error = Injected(faults, StorageStep::Read, path))
            errno = error;
        else
            got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            return Failure(FileRead::Outcome::Failed, "cannot read " + name + ": " + std::strerror(error), error);
        }
        if (got == 0) break;
        read.bytes.append(buffer, static_cast<size_t>(got));
        // A file that grows while it is read is held to the same limit.
        if (read.bytes.size() > maxBytes)
            return Failure(FileRead::Outcome::TooLarge,
                           name + " grew past the " + std::to_string(maxBytes) + " bytes allowed");
    }
    read.outcome = FileRead::Outcome::Read;
    return read;
}

std::optional<std::string> RegularFile::ReadText(const std::filesystem::path& path, std::string* reason,
                                                 uintmax_t maxBytes) {
    FileRead read = Read(path, maxBytes);
    if (!read) {
        if (reason) *reason = std::move(read.reason);
        return std::nullopt;
    }
    // The move is needed: a member of a local is not moved from by itself on return.
    return std::move(read.bytes);
}

}  // namespace Platform
