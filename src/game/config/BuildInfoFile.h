#pragma once

#include <filesystem>
#include <string_view>

namespace Platform {
class Resources;
}

namespace Game::Config {

// The build description that the build writes into its own folder ("<build>/assets/BuildInfo.json",
// stamped with the version, build number and environment). The composition root hands it to the
// resources at start-up, so the game reads it like any other text resource, as "BuildInfo".
class BuildInfoFile {
public:
    static constexpr std::string_view kResourcePath = "BuildInfo";

    // Where this build wrote it.
    static std::filesystem::path Path();
    // Offers the file's text as the resource "BuildInfo", unless that resource already exists (a
    // test's or a packaged game's own). False when the file cannot be read: the game then shows
    // its default build description.
    static bool AddTo(Platform::Resources& resources);
};

}  // namespace Game::Config
