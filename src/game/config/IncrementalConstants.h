#pragma once

#include <cstdint>

namespace Game::Config {

// Process-wide purchase values, taken from the configuration when it is loaded: for each of the
// four purchase buttons a start price, a linear step and a triangular step (see IncrementalPrice),
// the income step and the play time before the buttons offer an advertisement. 0 before loading.
class IncrementalConstants {
public:
    static inline int32_t RewardedFirstLoginTimerLimit = 0;
    static inline int32_t AirPlaneStartPrice = 0;
    static inline int32_t AirPlaneValue = 0;
    static inline float AirPlaneMultiply = 0.0f;
    static inline int32_t DestinationStartPrice = 0;
    static inline int32_t DestinationValue = 0;
    static inline float DestinationMultiply = 0.0f;
    static inline int32_t IncomeStartPrice = 0;
    static inline int32_t IncomeValue = 0;
    static inline float IncomeMultiply = 0.0f;
    // Each income upgrade raises a flight's pay by this fraction, compounded.
    static inline float IncomeIncreaseAmount = 0.0f;
    static inline int32_t MergeStartPrice = 0;
    static inline int32_t MergeValue = 0;
    static inline float MergeMultiply = 0.0f;

    static void Reset();
};

}  // namespace Game::Config
