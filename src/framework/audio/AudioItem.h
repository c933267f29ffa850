#pragma once

#include <cstdint>

#include "framework/audio/AudioSource.h"
#include "framework/audio/AudioType.h"
#include "platform/core/Ref.h"

namespace Helpers::Audio {

// One player of the catalogue's pool and what it plays now.
struct AudioItem {
    Helpers::Audio::AudioType AudioType = Helpers::Audio::AudioType::None;
    Platform::Ref<Helpers::Audio::AudioSource> AudioSource;
    // Its clip is being loaded.
    bool IsLoading = false;
    // Moves on with every play and stop of the item, so that a load or a fade-out that belongs to
    // an earlier sound leaves the item's present sound alone.
    uint32_t Ticket = 0;

    // Playing, or about to once its clip is loaded; an item whose player is gone is not active.
    bool IsActive() const {
        const auto* source = AudioSource.Get();
        return source && (source->IsPlaying() || IsLoading);
    }
};

}  // namespace Helpers::Audio
