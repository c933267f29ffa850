#pragma once

#include <cstdint>
#include <vector>

#include "game/config/MapZonePriceData.h"
#include "platform/render/Color.h"

namespace Game::Config {

// Process-wide game values: four taken from the configuration when it is loaded, the map and zone
// prices, and the fixed shape of airplane paths. Before loading, the configured ones are 0, false
// and an empty list.
class GameConstants {
public:
    enum class PathKind { CatmullRom };
    // How a node faces along its path: turned only about the axis perpendicular to the map.
    enum class PathOrientation { Sidescroller2D };

    struct Values {
        int32_t LeaderBoardShowDestinationCount = 0;
        int32_t MergeCameraMaxChangedAmount = 0;
        int32_t RateUsShowPopupDestinationLevel = 0;
        bool RewardedAfterInterTimeReset = false;
        std::vector<Game::Config::MapZonePriceData> MapZonePriceData;

        bool operator==(const Values&) const = default;
    };
    static Values values;

    // The height of a curved path is its length divided by this.
    static constexpr float PathHeightDivide = 5.5f;
    static constexpr int32_t PathResolution = 5;
    static constexpr PathKind PathType = PathKind::CatmullRom;
    static constexpr PathOrientation PathMode = PathOrientation::Sidescroller2D;
    static constexpr Platform::Color PathDrawColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr float OrthographicSizeCurrent = 15.0f;

    // Puts the configured values back to what they are before any configuration is loaded.
    static void Reset() { values = {}; }
};

// Defined after the class: the defaults of Values cannot be used before the class is complete.
inline GameConstants::Values GameConstants::values;

}  // namespace Game::Config
