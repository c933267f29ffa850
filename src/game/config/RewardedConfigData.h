#pragma once

#include <cstdint>
#include <optional>

namespace Platform {
class JsonReader;
}

namespace Game::Config {

// The "game_rewarded_config" section: waits and lengths of the five advertisement boosts.
//
// "isAllOfferDelay" and "allOfferDelayLimit" are one value for the whole process rather than
// values of a section: a text that names them sets them, a text that leaves them out leaves them as
// they were. So they are kept here only as "given or not", and SetConstants copies a given one.
struct RewardedConfigData {
    std::optional<bool> IsAllOfferDelay;
    std::optional<float> AllOfferDelayLimit;
    float SpeedOfferFirstLoginWaitTimerLimit = 0.0f;
    float SpeedOfferTimerLimit = 0.0f;
    float SpecialJetOfferFirstLoginTimerLimit = 0.0f;
    float SpecialJetOfferIncomeMultiplier = 0.0f;
    int32_t SpecialJetShowPopupDestinationLimit = 0;
    float IncomeOfferFirstLoginTimerLimit = 0.0f;
    float IncomeOfferTimerLimit = 0.0f;
    float AutoClickSpeedOfferFirstLoginTimerLimit = 0.0f;
    float AutoClickSpeedOfferTimerLimit = 0.0f;
    bool AddMergeAfterNewPlaneButtonHide = false;

    static constexpr const char* kKey = "game_rewarded_config";

    void Read(Platform::JsonReader& in);
    // Copies the values into RewardedConstants.
    void SetConstants() const;
};

}  // namespace Game::Config
