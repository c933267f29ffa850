#pragma once

#include <cstdint>

namespace Game::Config {

// Process-wide advertisement-boost values (seconds unless told), taken from the configuration when
// it is loaded. 0 and false before loading.
class RewardedConstants {
public:
    // Whether an offer already proposed once is proposed again in later runs, after its first wait
    // plus AllOfferDelayLimit.
    static inline bool IsAllOfferDelay = false;
    static inline float AllOfferDelayLimit = 0.0f;
    static inline float SpeedOfferTimerLimit = 0.0f;
    static inline float SpeedOfferFirstLoginWaitTimerLimit = 0.0f;
    static inline float SpecialJetOfferFirstLoginTimerLimit = 0.0f;
    // Multiplies what the special jet's flights show and add up on its panel.
    static inline float SpecialJetOfferIncomeMultiplier = 0.0f;
    // First map: the destination level at which the special jet is proposed.
    static inline int32_t SpecialJetShowPopupDestinationLimit = 0;
    static inline float IncomeOfferFirstLoginTimerLimit = 0.0f;
    static inline float IncomeOfferTimerLimit = 0.0f;
    static inline float AutoClickSpeedOfferFirstLoginTimerLimit = 0.0f;
    static inline float AutoClickSpeedOfferTimerLimit = 0.0f;
    static inline bool AddMergeAfterNewPlaneButtonHide = false;

    static void Reset();
};

}  // namespace Game::Config
