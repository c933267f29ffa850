#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/config/AirPlaneConfigData.h"
#include "game/config/ConstantsConfigData.h"
#include "game/config/IncrementalConfigData.h"
#include "game/config/LatestVersionData.h"
#include "game/config/MapZonePriceConfigData.h"
#include "game/config/NotificationData.h"
#include "game/config/RewardedConfigData.h"

namespace Platform {
class JsonReader;
}

namespace Game::Config {

// The whole configuration: the base part read from "Config/config" and the five sections, each
// taken from the remote configuration or from its own local text. Unset until loaded.
struct ConfigData {
    std::optional<std::string> ConfigVersion;
    std::optional<Game::Config::LatestVersionData> LatestVersion;
    std::vector<NotificationData> NotificationDatas;
    int32_t InterTimer = 90;
    float RewardedMultiplier = 3.0f;
    std::optional<Game::Config::ConstantsConfigData> ConstantsConfigData;
    std::optional<Game::Config::IncrementalConfigData> IncrementalConfigData;
    std::optional<Game::Config::RewardedConfigData> RewardedConfigData;
    std::optional<Game::Config::MapZonePriceConfigData> MapZonePriceConfigData;
    std::optional<Game::Config::AirPlaneConfigData> AirPlaneConfigData;

    // The base part only; the sections have texts of their own.
    void Read(Platform::JsonReader& in);
};

}  // namespace Game::Config
