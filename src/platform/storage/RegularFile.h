#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/storage/StorageFaults.h"

namespace Platform {

// What reading a file whole gave: its bytes, or why not. A file that is missing, no regular file
// (a folder, a FIFO, a device) or larger than the reader allows is told apart from a failure of the
// disk or of the permissions, which says nothing about the bytes.
struct [[nodiscard]] FileRead {
    enum class Outcome { Read, Missing, NotAFile, TooLarge, Failed };

    Outcome outcome = Outcome::Failed;
    std::string bytes;
    // One line, naming the file; empty when read.
    std::string reason;
    // The error number of a failed read.
    int error = 0;

    explicit operator bool() const { return outcome == Outcome::Read; }
};

// Reads files whole, within a size limit, opening only regular files: a FIFO or a device is never
// waited on and `/dev/zero` is not read for ever.
class RegularFile {
public:
    // Enough for any text the game ships or keeps; a reader with larger files says so.
    static constexpr uintmax_t kDefaultMaxBytes = uintmax_t{16} << 20;

    static FileRead Read(const std::filesystem::path& path, uintmax_t maxBytes = kDefaultMaxBytes,
                         const StorageFaults& faults = {});
    // The bytes, or nothing with the reason in `reason` when asked.
    [[nodiscard]] static std::optional<std::string> ReadText(const std::filesystem::path& path,
                                                             std::string* reason = nullptr,
                                                             uintmax_t maxBytes = kDefaultMaxBytes);
};

}  // namespace Platform
