#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/config/GameConfigManagerBase.h"
#include "game/config/UpdateAvailability.h"

namespace Helpers::Config {
class IRemoteConfig;
}

namespace Platform {
class Engine;
}

namespace Game::Config {

// The game's configuration: the base part from "Config/config", the advertisement pacing from the
// remote configuration, and five sections each taken from the remote configuration when it holds a
// readable text under the section's key, else from the local text "Config/<key>". Once complete,
// the sections are copied into the constant holders, which the rest of the game reads.
class GameConfigManager final : public GameConfigManagerBase {
public:
    static constexpr int32_t kDefaultInterTimer = 90;
    // What an interstitial interval of 0 becomes: never zero, or advertisements would follow each other.
    static constexpr int32_t kZeroInterTimerReplacement = 30;
    static constexpr float kDefaultRewardedMultiplier = 3.0f;

    GameConfigManager(Platform::Engine& engine, const Helpers::Config::IRemoteConfig& remoteConfig);

    void ConfigLoaded(ConfigData data) override;

    // Whether the store has a newer version than the running one, and whether it is required.
    UpdateAvailability IsUpdateAvailable() const;
    // The same for a given application version; on the iPhone the iOS fields count.
    static UpdateAvailability IsUpdateAvailable(const ConfigData& config, std::string_view applicationVersion,
                                                bool isIphone);

private:
    // The section under its key: the remote text when there is a readable one, else the local text.
    template <class Section>
    [[nodiscard]] std::optional<Section> LoadConfig(std::string_view key);

    Platform::Engine& _engine;
    const Helpers::Config::IRemoteConfig& _remoteConfig;
};

}  // namespace Game::Config
