#pragma once

#include <cstdint>

namespace Game::Config {

// Process-wide advertisement-boost values (seconds unless told), taken from the configuration when
// it is loaded. 0 and false before loading.
class RewardedConstants {
public:
    struct Values {
        // Whether an offer already proposed once is proposed again in later runs, after its first
        // wait plus AllOfferDelayLimit.
        bool IsAllOfferDelay = false;
        float AllOfferDelayLimit = 0.0f;
        float SpeedOfferTimerLimit = 0.0f;
        float SpeedOfferFirstLoginWaitTimerLimit = 0.0f;
        float SpecialJetOfferFirstLoginTimerLimit = 0.0f;
        // Multiplies what the special jet's flights show and add up on its panel.
        float SpecialJetOfferIncomeMultiplier = 0.0f;
        // First map: the destination level at which the special jet is proposed.
        int32_t SpecialJetShowPopupDestinationLimit = 0;
        float IncomeOfferFirstLoginTimerLimit = 0.0f;
        float IncomeOfferTimerLimit = 0.0f;
        float AutoClickSpeedOfferFirstLoginTimerLimit = 0.0f;
        float AutoClickSpeedOfferTimerLimit = 0.0f;
        bool AddMergeAfterNewPlaneButtonHide = false;

        bool operator==(const Values&) const = default;
    };
    static Values values;

    static void Reset() { values = {}; }
};

// Defined after the class: the defaults of Values cannot be used before the class is complete.
inline RewardedConstants::Values RewardedConstants::values;

}  // namespace Game::Config
