#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/ads/AdResult.h"
#include "framework/ads/InterstitialRequest.h"
#include "framework/ads/RewardedRequest.h"
#include "framework/audio/AudioItem.h"
#include "framework/audio/AudioMixer.h"
#include "framework/audio/AudioMixerGroup.h"
#include "framework/audio/AudioSwitches.h"
#include "framework/audio/AudioType.h"
#include "framework/audio/SerializableAudioType.h"
#include "framework/events/Callback.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Component.h"
#include "platform/routines/Routine.h"

namespace Helpers::Ads {
class AdManager;
}

namespace Helpers::Audio {

// Owns the game's sound levels: the music and effects groups follow the player's two switches
// ("music_volume" and "effects_volume" at full level when on, at -80 dB when off), and both are
// silent while an advertisement is on screen. Also plays the sound catalogue on a pool of players
// on its node that only grows; idle players are reused.
//
// A component on a node that lives for the whole run; the output must outlive it.
class AudioManager : public Platform::Component {
public:
    static constexpr float kSilentDecibels = -80.0f;

    struct Services {
        // The player's switches as they stand; read again when an advertisement ends. Unset: the
        // switches last handed to Initialize or OnSettingsChanged.
        std::function<AudioSwitches()> CurrentSwitches;
        Helpers::Ads::AdManager* AdManager = nullptr;
    };

    explicit AudioManager(Platform::AudioOutput& output);
    ~AudioManager() override;

    // The manager wired last, while it lives.
    static AudioManager* Instance() { return _instance.Get(); }

    // Becomes the instance, keeps its node across scene changes, and follows the advertisements.
    void OnInject(Services services);
    // Applies the switches; called once at boot after the settings are loaded.
    void Initialize(const AudioSwitches& settings);
    // The player changed a switch. While an advertisement is on screen the change waits for its end.
    void OnSettingsChanged(const AudioSwitches& settings);

    // Plays the catalogue entry of `type` on an idle player (a new one when all are busy); nothing
    // when the catalogue has no such entry. With `fade` > 0 the sound rises from silence over that
    // many seconds.
    void Play(AudioType type, bool loop = false, float fade = 0.0f, float pitch = 1.0f);
    // Stops every player of `type`, fading them out together over `fade` seconds when it is > 0,
    // then calls `callback` (also when none was playing).
    void Stop(AudioType type, float fade = 0.0f, std::function<void()> callback = {});
    bool IsPlaying(AudioType type) const;

    // --- for diagnostics and tests
    const std::vector<AudioItem>& AudioPool() const { return _audioPool; }
    AudioMixer& OutputMixer() { return _mixer; }
    bool AdvertisementOnScreen() const { return _adsOnScreen[0] + _adsOnScreen[1] > 0; }

private:
    enum AdKind { Interstitial = 0, Rewarded = 1 };

    void ApplySwitches(const AudioSwitches& settings);
    void Silence();
    AudioSwitches CurrentSwitches() const;
    void AdStarted(AdKind kind);
    void AdEnded(AdKind kind);
    void Subscribe();
    void Unsubscribe();
    const SerializableAudioType* FindEntry(AudioType type) const;
    AudioSource& NewPlayer();
    void StopItem(size_t index, uint32_t ticket);
    Platform::Routine LoadAndStart(size_t index, uint32_t ticket, std::string path, float fade);

    static Platform::Ref<AudioManager> _instance;

    Platform::AudioOutput& _output;
    AudioMixer _mixer;
    std::vector<AudioItem> _audioPool;

public:
    std::vector<SerializableAudioType> AllAudioTypes;
    // Where a catalogue entry without a group of its own plays.
    AudioMixerGroup Mixer;
    AudioMixerGroup EffectsMixer;
    AudioMixerGroup BackgroundMixer;

private:
    std::function<AudioSwitches()> _settingsManager;
    Platform::Ref<Helpers::Ads::AdManager> _adManager;

public:
    int32_t MusicMaxVolume = 0;
    int32_t EffectsMaxVolume = 0;

private:
    AudioSwitches _lastSwitches;
    // Advertisements started and not yet ended, by kind. A refused interstitial ends one that never
    // started, so it must not bring the sound back under a rewarded one that still plays.
    std::array<int, 2> _adsOnScreen{0, 0};

    Helpers::OrvoEvents::Callback<Helpers::Ads::InterstitialRequest> _onInterstitialStarted;
    Helpers::OrvoEvents::Callback<Helpers::Ads::RewardedRequest> _onRewardedStarted;
    Helpers::OrvoEvents::Callback<Helpers::Ads::AdResult, Helpers::Ads::InterstitialRequest> _onInterstitialResult;
    Helpers::OrvoEvents::Callback<Helpers::Ads::AdResult, Helpers::Ads::RewardedRequest> _onRewardedResult;
};

}  // namespace Helpers::Audio
