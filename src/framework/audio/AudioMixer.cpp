/*
 * Translates the exposed parameter names into output groups and passes levels straight through; no
 * level is stored here, so a read gives what the output holds, and an unknown name never reaches
 * it.
 */
#include "framework/audio/AudioMixer.h"

namespace Helpers::Audio {

std::optional<Platform::AudioGroup> AudioMixer::GroupOf(std::string_view name) {
    if (name == kEffectsVolume) return Platform::AudioGroup::Effects;
    if (name == kMusicVolume) return Platform::AudioGroup::Music;
    return std::nullopt;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    const auto group = GroupOf(name);
    if (!group) return false;
    output_.SetGroupVolume(*group, decibels);
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    const auto group = GroupOf(name);
    if (!group) return std::nullopt;
    return output_.GroupVolume(*group);
}

}  // namespace Helpers::Audio
