#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/haptics/HapticsLibrary.h"

namespace Platform {

struct Time;

// One request the recording library received.
struct HapticCall {
    enum class Kind { Preset, Continuous, StopContinuous, Transient, AndroidWaveForm, StopAll, SetEnabled };

    Kind kind = Kind::Preset;
    HapticTypes type = HapticTypes::None;  // the preset, or the fallback
    float intensity = 0.0f;
    float sharpness = 0.0f;
    float duration = 0.0f;
    std::vector<int64_t> timings;
    std::vector<int32_t> amplitudes;
    int32_t repeat = -1;
    bool enabled = false;   // for SetEnabled: the new state
    bool vibrated = false;  // the switch was on, so a vibration request would have been felt
    int64_t frame = 0;      // the frame it came in, when the library was given a clock
};

// The desktop's haptics library: there is no motor, so it vibrates nothing and records every request,
// so that tests and the scripted runner can see what the game asked for. Keeps the latest
// `Capacity()` requests.
class RecordingHapticsLibrary : public HapticsLibrary {
public:
    // With a clock, every request is stamped with the frame it came in.
    explicit RecordingHapticsLibrary(const Time* clock = nullptr);

    void PlayPreset(HapticTypes type) override;
    double PresetDuration(HapticTypes type) const override;
    void PlayContinuous(float intensity, float sharpness, float duration, HapticTypes fallback) override;
    void StopContinuous() override;
    void PlayTransient(float intensity, float sharpness) override;
    void PlayAndroidWaveForm(std::span<const int64_t> timings, std::span<const int32_t> amplitudes, int32_t repeat,
                             HapticTypes fallback) override;
    void StopAllHaptics() override;
    bool HapticsEnabled() const override { return enabled_; }
    void SetHapticsEnabled(bool enabled) override;
    bool SupportsAmplitudeControl() const override { return amplitudeControl_; }

    void SetAmplitudeControl(bool supported) { amplitudeControl_ = supported; }
    void SetPresetDuration(HapticTypes type, double seconds);

    // Oldest first.
    const std::vector<HapticCall>& Calls() const;
    // The calls of one kind, in order.
    std::vector<HapticCall> CallsOf(HapticCall::Kind kind) const;
    void ClearCalls();
    size_t Capacity() const { return capacity_; }
    // At least one call is kept.
    void SetCapacity(size_t capacity);

private:
    HapticCall& Record(HapticCall::Kind kind);

    const Time* clock_;
    // A ring once full: the oldest, at `oldest_`, is written over, so a long game's recording
    // allocates nothing; Calls() turns it back into order.
    mutable std::vector<HapticCall> calls_;
    mutable size_t oldest_ = 0;
    size_t capacity_ = 4096;
    bool enabled_ = true;
    bool amplitudeControl_ = true;
    std::array<double, 10> presetDurations_;
};

}  // namespace Platform
