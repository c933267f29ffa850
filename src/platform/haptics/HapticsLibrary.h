#pragma once

#include <cstdint>
#include <span>

#include "platform/haptics/HapticTypes.h"

namespace Platform {

// What the device's vibration motor offers the game. Every request is subject to the library's
// global switch: while it is off, requests are accepted and nothing vibrates.
class HapticsLibrary {
public:
    virtual ~HapticsLibrary() = default;

    // Plays the library's short pattern of a kind.
    virtual void PlayPreset(HapticTypes type) = 0;
    // How long the short pattern of a kind lasts, in seconds.
    virtual double PresetDuration(HapticTypes type) const = 0;

    // A vibration of a fixed strength for `duration` seconds; `fallback` is what a device that cannot
    // play it plays instead.
    virtual void PlayContinuous(float intensity, float sharpness, float duration, HapticTypes fallback) = 0;
    virtual void StopContinuous() = 0;
    // A single tap of the given strength (intensity and sharpness 0..1).
    virtual void PlayTransient(float intensity, float sharpness) = 0;
    // An Android wave form: segment lengths in milliseconds and their amplitudes (0..255), repeated
    // from index `repeat` (-1: played once). `fallback` is played where wave forms are not supported.
    virtual void PlayAndroidWaveForm(std::span<const int64_t> timings, std::span<const int32_t> amplitudes,
                                     int32_t repeat, HapticTypes fallback) = 0;
    virtual void StopAllHaptics() = 0;

    // The global switch.
    virtual bool HapticsEnabled() const = 0;
    virtual void SetHapticsEnabled(bool enabled) = 0;
    // Whether the motor can vary its strength; without it, long vibrations are made of short taps.
    virtual bool SupportsAmplitudeControl() const = 0;
};

}  // namespace Platform
