#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/user/MapSaveData.h"

namespace Helpers::User {

// The player's whole progress: the balance, the purchase-button levels, one record per owned map,
// the camera's place, the name and the one-time flags. Written whole to the save file.
//
// Entry i of MapSaveDatas is the map with MapID i; CurrentMapID indexes it.
struct UserProgress {
    std::optional<std::string> UserId;
    std::optional<std::string> AdvertisementId;
    std::optional<std::string> AppsflyerId;
    std::optional<std::string> LastAskedAppVersion;
    bool IncrementalRewardedFirstLogin = false;
    int32_t AirPlaneButtonLevel = 0;
    int32_t DestinationButtonLevel = 1;
    int32_t IncomeButtonLevel = 0;
    int32_t MergeButtonLevel = 0;
    int32_t AirPlaneOnlyLimit = 0;
    int32_t MergeCameraChangedAmount = 0;
    // An empty list stands for a list never made; a new player gets one entry.
    std::vector<MapSaveData> MapSaveDatas;
    int32_t Level = 1;
    int64_t CoinAmount = 0;
    // (0, 0, 0) means the camera has no saved place.
    glm::vec3 CameraPos{0.0f, 0.0f, 0.0f};
    bool IsDarkMode = false;
    int32_t LeaderBoardTutorial = 0;
    // A name the player typed; a null in the file keeps "YOU".
    std::string UserName = "YOU";
    bool SpeedOfferFirstLoginShowPopup = false;
    bool SpecialJetOfferFirstLoginShowPopup = false;
    bool IncomeOfferFirstLoginShowPopup = false;
    bool AutoClickSpeedOfferFirstLoginShowPopup = false;
    bool IsMergeAfterNoThanks = false;

    // The map being played. A property in the stored form: written after every field.
    int32_t CurrentMapID = 0;

    // The record of the current map, or null when the list has no entry for it (a damaged file).
    MapSaveData* CurrentMapData();
    const MapSaveData* CurrentMapData() const;

    bool operator==(const UserProgress&) const = default;
};

}  // namespace Helpers::User
