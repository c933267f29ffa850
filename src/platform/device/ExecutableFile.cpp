/*
 * Reads the link /proc/self/exe without throwing; an error, an empty target or a relative one
 * gives no path.
 */
#include "platform/device/ExecutableFile.h"

#include <system_error>

namespace Platform {

std::optional<std::filesystem::path> ExecutableFile::Path() {
    std::error_code failed;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed || path.empty() || !path.is_absolute()) return std::nullopt;
    return path;
}

}  // namespace Platform
