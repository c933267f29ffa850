#pragma once

#include <filesystem>
#include <functional>

namespace Platform {

// The steps at which a file operation of the storage can fail.
enum class StorageStep { Open, Read, Write, Sync, Close, Rename, Link };

// A seam for tests: asked before every step of a file operation, it gives the error number the step
// is to fail with, or 0 to let it run. Unset in the game.
using StorageFaults = std::function<int(StorageStep step, const std::filesystem::path& path)>;

}  // namespace Platform
