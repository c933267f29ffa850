#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace App {

// Where the program finds the game's assets: the folder given with --assets-dir, else the one
// installed beside it (<exe dir>/../share/flyways), else the source tree's assets of the build it
// was made in, so a program run from its build folder needs no install.
class AssetsFolder {
public:
    // Every assets folder of the game holds this file; a folder without it is not ours.
    static constexpr const char* kMarkerFile = "Config/config.json";

    // Empty when `folder` is a readable folder holding the game's assets; otherwise why not, as
    // words that follow the folder's name ("is no folder").
    static std::string ProblemWith(const std::filesystem::path& folder);
    // The first of the installed and the build's folders that holds the assets; nothing, with
    // `looked` naming the folders tried, when neither does.
    static std::optional<std::filesystem::path> Find(std::string& looked);
};

}  // namespace App
