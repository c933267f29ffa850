#pragma once

#include <memory>

#include "platform/haptics/HapticTypes.h"

namespace Helpers::Haptic {

class HapticManager;

// One vibration, and the one to play after it. A `Duration` of 0 is a one-shot tap of `Type`;
// a longer one vibrates with `Intensity` and `Sharpness` for that many seconds. Chains must not loop.
class HapticEventData {
public:
    // Intensity and sharpness are clamped into 0..1, the duration into 0..the largest float;
    // a value that is not a number counts as the low end.
    HapticEventData(Platform::HapticTypes type, float intensity, float sharpness, float duration);

    Platform::HapticTypes Type;
    float Intensity;
    float Sharpness;
    float Duration;
    std::shared_ptr<HapticEventData> Next;

    // Puts `next` at the end of the chain. Returns `next` when this event had no follower, else the
    // follower it already had; an unset `next` changes nothing and returns this event.
    HapticEventData* Append(std::shared_ptr<HapticEventData> next);
    void Play(HapticManager& manager) const;
};

}  // namespace Helpers::Haptic
