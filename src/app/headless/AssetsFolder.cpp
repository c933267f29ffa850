/*
 * Locates the game's data folder by testing candidates in order with the same check that explains
 * why a given folder is unusable.
 */
#include "app/headless/AssetsFolder.h"

#include <system_error>
#include <vector>

#include "platform/device/ExecutableFile.h"

namespace App {

namespace {

// FLYWAYS_INSTALLED_ASSETS is the install's data folder seen from its programs' folder
// ("../share/flyways"), so a whole install can move to another prefix.
std::filesystem::path InstalledBeside(const std::filesystem::path& executable) {
    // "/opt/bin/flyways" with "../share/flyways" gives "/opt/share/flyways". The path is tidied as
    // text only, without looking at the disk.
    return (executable.parent_path() / FLYWAYS_INSTALLED_ASSETS).lexically_normal();
}

}  // namespace

std::string AssetsFolder::ProblemWith(const std::filesystem::path& folder) {
    std::error_code failed;
    // The error_code overloads report failures as values, so a bad path yields a message and not
    // an exception.
    const auto status = std::filesystem::status(folder, failed);
    if (!std::filesystem::exists(status)) return "does not exist";
    if (!std::filesystem::is_directory(status)) return "is no folder";
    // Opening a listing is what shows whether the folder can be read.
    std::filesystem::directory_iterator listing(folder, failed);
    if (failed) return "cannot be read: " + failed.message();
    const std::filesystem::path marker = folder / kMarkerFile;
    if (!std::filesystem::is_regular_file(marker, failed)) {
        return std::string("holds no assets of the game (no ") + kMarkerFile + ")";
    }
    return {};
}

std::optional<std::filesystem::path> AssetsFolder::Find(std::string& looked) {
    // Order matters: the installed folder wins over the build's.
    std::vector<std::filesystem::path> candidates;
    if (const auto executable = Platform::ExecutableFile::Path()) candidates.push_back(InstalledBeside(*executable));
    candidates.emplace_back(FLYWAYS_ASSETS_DIR);
    looked.clear();
    for (const auto& folder : candidates) {
        if (ProblemWith(folder).empty()) return folder;
        looked += (looked.empty() ? "" : ", ") + folder.string();
    }
    return std::nullopt;
}

}  // namespace App
