#pragma once

#include <filesystem>
#include <optional>

namespace Platform {

// The running program's own file, so that what ships beside it (its assets) can be found from
// wherever it was installed or moved to.
class ExecutableFile {
public:
    // Its absolute path, symbolic links resolved (from /proc/self/exe); nothing where the system
    // does not say.
    static std::optional<std::filesystem::path> Path();
};

}  // namespace Platform
