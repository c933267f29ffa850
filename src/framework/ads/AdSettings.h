#pragma once

#include <optional>
#include <string>

namespace Helpers::Ads {

// What the advertising facade takes from the game's configuration and the build's settings.
struct AdSettings {
    // Minimum seconds of real time between interstitials (the configuration's interstitial timer).
    float InterTimer = 90.0f;
    // Whether every rewarded result, not only the run's first, restarts the interstitial interval.
    bool RewardedAfterInterTimeReset = false;
    // The ad mediation's application key; unset (or not 9 lowercase hexadecimal digits) leaves
    // advertisements off.
    std::optional<std::string> AppKey;
};

}  // namespace Helpers::Ads
