#pragma once

#include "platform/audio/AudioOutput.h"

namespace Helpers::Audio {

class AudioMixer;

// One output group of a mixer: where a sound player sends its sound.
struct AudioMixerGroup {
    AudioMixer* audioMixer = nullptr;
    Platform::AudioGroup group = Platform::AudioGroup::Effects;
};

}  // namespace Helpers::Audio
