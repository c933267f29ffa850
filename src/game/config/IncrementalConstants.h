#pragma once

#include <cstdint>

namespace Game::Config {

// Process-wide purchase values, taken from the configuration when it is loaded: for each of the
// four purchase buttons a start price, a linear step and a triangular step (see IncrementalPrice),
// the income step and the play time before the buttons offer an advertisement. 0 before loading.
class IncrementalConstants {
public:
    struct Values {
        int32_t RewardedFirstLoginTimerLimit = 0;
        int32_t AirPlaneStartPrice = 0;
        int32_t AirPlaneValue = 0;
        float AirPlaneMultiply = 0.0f;
        int32_t DestinationStartPrice = 0;
        int32_t DestinationValue = 0;
        float DestinationMultiply = 0.0f;
        int32_t IncomeStartPrice = 0;
        int32_t IncomeValue = 0;
        float IncomeMultiply = 0.0f;
        // Each income upgrade raises a flight's pay by this fraction, compounded.
        float IncomeIncreaseAmount = 0.0f;
        int32_t MergeStartPrice = 0;
        int32_t MergeValue = 0;
        float MergeMultiply = 0.0f;

        bool operator==(const Values&) const = default;
    };
    static Values values;

    static void Reset() { values = {}; }
};

// Defined after the class: the defaults of Values cannot be used before the class is complete.
inline IncrementalConstants::Values IncrementalConstants::values;

}  // namespace Game::Config
