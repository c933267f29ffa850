#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Platform {
class AudioOutput;
class HapticsLibrary;
}  // namespace Platform

namespace Game::Flow {

// What a run of the game is started with.
struct GameOptions {
    // How advertisements are shown: the desktop's simulated box that waits for "Complete" or
    // "Skip", or answered by script (tests, the scripted runner).
    enum class AdProviderKind { Simulated, Scripted };

    // The player's data folder; empty for the platform's default.
    std::filesystem::path dataFolder;
    std::filesystem::path assetsFolder = FLYWAYS_ASSETS_DIR;
    // Seeds every random draw of the run.
    uint64_t seed = 0;
    // A new data folder's player id comes from the seed too (scripted runs, which replay byte for
    // byte); otherwise from the system's entropy, so that no two installs share one.
    bool seededIdentity = false;
    // A JSON file of remote configuration values (key -> value); empty for none.
    std::filesystem::path remoteConfigFile;
    // The same as JSON text, in place of the file.
    std::optional<std::string> remoteConfigText;
    // The device's vibration motor; null for one that records the requests.
    Platform::HapticsLibrary* hapticsLibrary = nullptr;
    // The sound output; null for one that records what it is asked to play.
    Platform::AudioOutput* audioOutput = nullptr;
    AdProviderKind adProvider = AdProviderKind::Simulated;
    // Offer the description this build stamped into its folder as the text resource "BuildInfo"
    // (unless the resources already hold one). Off, the build label shows the default description.
    bool useBuildStamp = true;
};

}  // namespace Game::Flow
