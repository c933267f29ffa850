#pragma once

#include <optional>
#include <string_view>

#include "platform/audio/AudioOutput.h"

namespace Helpers::Audio {

// The mixer over the sound output, with the levels of its two groups exposed as named parameters
// in decibels (0 full, -80 silent): "effects_volume" for the effects group, "music_volume" for the
// music group.
class AudioMixer {
public:
    static constexpr std::string_view kEffectsVolume = "effects_volume";
    static constexpr std::string_view kMusicVolume = "music_volume";

    explicit AudioMixer(Platform::AudioOutput& output) : output_(output) {}

    // Sets an exposed parameter; false, and nothing changes, for a name the mixer does not expose.
    bool SetFloat(std::string_view name, float decibels);
    // The parameter's value as the output keeps it, or nothing for a name the mixer does not expose.
    std::optional<float> GetFloat(std::string_view name) const;

    Platform::AudioOutput& Output() const { return output_; }

    // The group a parameter sets.
    static std::optional<Platform::AudioGroup> GroupOf(std::string_view name);

private:
    Platform::AudioOutput& output_;
};

}  // namespace Helpers::Audio
