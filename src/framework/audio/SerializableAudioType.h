#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/audio/AudioClip.h"
#include "framework/audio/AudioMixerGroup.h"
#include "framework/audio/AudioType.h"

namespace Helpers::Audio {

// One entry of the sound catalogue, set in the scene.
struct SerializableAudioType {
    Helpers::Audio::AudioType AudioType = Helpers::Audio::AudioType::None;
    // The clip, when it is not loaded from resources.
    std::shared_ptr<const Helpers::Audio::AudioClip> AudioClip;
    std::string Guid;
    // Where the clip is loaded from when `LoadFromResources` is set.
    std::string ResourcesPath;
    bool LoadFromResources = false;
    // Playback volume, 0 to 1.
    float Volume = 1.0f;
    // Unset: the manager's default group.
    std::optional<AudioMixerGroup> MixerGroup;
};

}  // namespace Helpers::Audio
