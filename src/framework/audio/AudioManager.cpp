/*
 * Sets the levels of the music and effects groups and plays catalogue sounds on a pool of players.
 * The switches and the advertisement callbacks meet in one rule: levels are applied only while no
 * advertisement is counted, and the last one to end applies the switches afresh. Play claims a
 * pool item and gives it a new ticket; the delayed work, a load or a group of fades, carries the
 * index and ticket it began with and leaves the item alone when the ticket has moved on. OnInject
 * comes before Initialize, since it resets the full levels that Initialize applies.
 */
#include "framework/audio/AudioManager.h"

#include <algorithm>

#include "framework/ads/AdManager.h"
#include "framework/logging/LogManager.h"
#include "platform/engine/Engine.h"

namespace Helpers::Audio {

using Helpers::Ads::AdResult;
using Helpers::Ads::InterstitialRequest;
using Helpers::Ads::RewardedRequest;
using Helpers::Logging::LogManager;

Platform::Ref<AudioManager> AudioManager::_instance;

// The three groups point at this object's own _mixer, so they are good only as long as the manager
// itself.
AudioManager::AudioManager(Platform::AudioOutput& output)
    : _output(output),
      _mixer(output),
      Mixer{&_mixer, Platform::AudioGroup::Effects},
      EffectsMixer{&_mixer, Platform::AudioGroup::Effects},
      BackgroundMixer{&_mixer, Platform::AudioGroup::Music} {}

AudioManager::~AudioManager() { Unsubscribe(); }

void AudioManager::OnInject(Services services) {
    _instance = HandleAs<AudioManager>();
    GetNode().KeepAcrossScenes();
    MusicMaxVolume = 0;
    EffectsMaxVolume = 0;
    _settingsManager = std::move(services.CurrentSwitches);
    // Must run before _adManager is replaced: it works on the stored handle, and Subscribe
    // overwrites the callbacks needed to detach from the former facade.
    Unsubscribe();
    _adManager = services.AdManager ? services.AdManager->Handle() : Platform::Ref<Helpers::Ads::AdManager>();
    Subscribe();
}

void AudioManager::Subscribe() {
    Helpers::Ads::AdManager* ads = _adManager.Get();
    if (!ads) return;
    // Through a handle, so that an advertising facade that outlives the manager calls nothing gone.
    const Platform::Ref<AudioManager> self = HandleAs<AudioManager>();
    _onInterstitialStarted = [self](InterstitialRequest) {
        if (auto* manager = self.Get()) manager->AdStarted(Interstitial);
    };
    _onRewardedStarted = [self](RewardedRequest) {
        if (auto* manager = self.Get()) manager->AdStarted(Rewarded);
    };
    _onInterstitialResult = [self](AdResult, InterstitialRequest) {
        if (auto* manager = self.Get()) manager->AdEnded(Interstitial);
    };
    _onRewardedResult = [self](AdResult, RewardedRequest) {
        if (auto* manager = self.Get()) manager->AdEnded(Rewarded);
    };
    // The callbacks are kept as members because Unsubscribe has to hand the same ones back.
    ads->OnInterstitialStarted += _onInterstitialStarted;
    ads->OnRewardedStarted += _onRewardedStarted;
    ads->OnInterstitialResult += _onInterstitialResult;
    ads->OnRewardedResult += _onRewardedResult;
}

void AudioManager::Unsubscribe() {
    // Only from a facade that still exists; one that has gone took our callbacks with it.
    if (Helpers::Ads::AdManager* ads = _adManager.Get()) {
        ads->OnInterstitialStarted -= _onInterstitialStarted;
        ads->OnRewardedStarted -= _onRewardedStarted;
        ads->OnInterstitialResult -= _onInterstitialResult;
        ads->OnRewardedResult -= _onRewardedResult;
    }
    // With the handle cleared, a second call, such as the destructor's, finds nothing to detach.
    _adManager = nullptr;
}

void AudioManager::Initialize(const AudioSwitches& settings) {
    // Remembered even when not applied, so that AdEnded can fall back on it when no switches
    // function was given.
    _lastSwitches = settings;
    if (!AdvertisementOnScreen()) ApplySwitches(settings);
}

void AudioManager::OnSettingsChanged(const AudioSwitches& settings) {
    _lastSwitches = settings;
    if (!AdvertisementOnScreen()) ApplySwitches(settings);
}

AudioSwitches AudioManager::CurrentSwitches() const { return _settingsManager ? _settingsManager() : _lastSwitches; }

// The full levels are decibels, so 0 means full volume and not silence. A group whose mixer
// pointer is null is left as it is.
void AudioManager::ApplySwitches(const AudioSwitches& settings) {
    if (EffectsMixer.audioMixer)
        EffectsMixer.audioMixer->SetFloat(AudioMixer::kEffectsVolume,
                                          settings.Effects ? static_cast<float>(EffectsMaxVolume) : kSilentDecibels);
    if (BackgroundMixer.audioMixer)
        BackgroundMixer.audioMixer->SetFloat(AudioMixer::kMusicVolume,
                                             settings.Music ? static_cast<float>(MusicMaxVolume) : kSilentDecibels);
}

// Changes only the output's levels; the remembered switches stay, so the end of the advertisement
// can restore the sound.
void AudioManager::Silence() {
    if (EffectsMixer.audioMixer) EffectsMixer.audioMixer->SetFloat(AudioMixer::kEffectsVolume, kSilentDecibels);
    if (BackgroundMixer.audioMixer) BackgroundMixer.audioMixer->SetFloat(AudioMixer::kMusicVolume, kSilentDecibels);
}

void AudioManager::AdStarted(AdKind kind) {
    ++_adsOnScreen[kind];
    Silence();
}

void AudioManager::AdEnded(AdKind kind) {
    // The kinds are counted apart and never below 0. With a rewarded advertisement showing (0 and
    // 1), a refused interstitial leaves 0 and 1, the sum stays 1 and the sound stays off.
    if (_adsOnScreen[kind] > 0) --_adsOnScreen[kind];
    if (!AdvertisementOnScreen()) ApplySwitches(CurrentSwitches());
}

const SerializableAudioType* AudioManager::FindEntry(AudioType type) const {
    // The first entry wins when a type is listed twice. The pointer returned is good only until
    // AllAudioTypes changes.
    const auto found = std::find_if(AllAudioTypes.begin(), AllAudioTypes.end(),
                                    [type](const SerializableAudioType& entry) { return entry.AudioType == type; });
    return found == AllAudioTypes.end() ? nullptr : &*found;
}

AudioSource& AudioManager::NewPlayer() { return GetNode().AddComponent<AudioSource>(_output); }

void AudioManager::Play(AudioType type, bool loop, float fade, float pitch) {
    const SerializableAudioType* entry = FindEntry(type);
    if (!entry) return;

    // An item still loading counts as busy, so it is not handed out twice; one whose player is
    // gone counts as idle and is repaired below.
    auto idle =
        std::find_if(_audioPool.begin(), _audioPool.end(), [](const AudioItem& item) { return !item.IsActive(); });
    if (idle == _audioPool.end()) {
        _audioPool.push_back({type, NewPlayer().HandleAs<AudioSource>(), false, 0});
        // push_back may move the whole pool, which makes the old iterator useless, so it is taken
        // anew.
        idle = _audioPool.end() - 1;
    } else if (idle->AudioSource.expired()) {
        // Someone removed this player; the item gets a new one.
        idle->AudioSource = NewPlayer().HandleAs<AudioSource>();
    }
    AudioItem& item = *idle;
    // The load gets an index rather than a reference, because the pool may grow and move before
    // the next frame. It never shrinks, so the index stays good.
    const size_t index = static_cast<size_t>(idle - _audioPool.begin());
    AudioSource& source = *item.AudioSource.Get();

    source.SetOutputGroup(entry->MixerGroup ? entry->MixerGroup->group : Mixer.group);
    item.AudioType = type;
    // Raised before the load starts, so the load carries the new number: if the item goes from 4
    // to 5, a load begun under 4 gives up when it wakes.
    ++item.Ticket;
    // Set before the start, because a fade-in takes this volume as its target.
    source.SetVolume(entry->Volume);
    source.SetLoop(loop);
    source.SetPitch(pitch);

    if (entry->LoadFromResources) {
        item.IsLoading = true;
        StartRoutine(LoadAndStart(index, item.Ticket, entry->ResourcesPath, fade));
        return;
    }
    source.SetClip(entry->AudioClip);
    source.Play(fade);
}

// The path is taken by value: the coroutine goes on after Play has returned, when the catalogue
// entry may have changed.
Platform::Routine AudioManager::LoadAndStart(size_t index, uint32_t ticket, std::string path, float fade) {
    // Loads complete on a later frame, as they would from the device's storage.
    co_await Platform::NextFrame{};
    AudioItem& item = _audioPool[index];
    // Stopped, or given another sound, while the clip was on its way.
    if (item.Ticket != ticket) co_return;
    // Cleared before the early exits below, so a failed load leaves the item idle and free for
    // another sound.
    item.IsLoading = false;
    AudioSource* source = item.AudioSource.Get();
    if (!source) co_return;
    auto clip = AudioClip::Load(GetEngine().resources(), _output, path);
    if (!clip) {
        LogManager::Error("audio could not be loaded from " + path);
        co_return;
    }
    source->SetClip(clip);
    LogManager::Info("audio loaded " + clip->Name());
    source->Play(fade);
}

void AudioManager::Stop(AudioType type, float fade, std::function<void()> callback) {
    std::vector<std::pair<size_t, uint32_t>> stopping;
    for (size_t i = 0; i < _audioPool.size(); ++i)
        if (_audioPool[i].IsActive() && _audioPool[i].AudioType == type) stopping.emplace_back(i, _audioPool[i].Ticket);

    // Written as a negated comparison so that a fade that is no number also stops at once. The
    // callback then runs inside this call.
    if (!(fade > 0.0f) || stopping.empty()) {
        for (const auto& [index, ticket] : stopping) StopItem(index, ticket);
        if (callback) callback();
        return;
    }
    // The fades run as one group, so the callback comes once, when they have all ended.
    Platform::Sequence group = GetEngine().tweens().CreateSequence();
    // The first fade is appended and the others joined to it, so three players fading over 0.5
    // seconds take 0.5 and not 1.5. The players exist here, since IsActive is false for an item
    // without one.
    for (size_t i = 0; i < stopping.size(); ++i) {
        const Platform::Tween fadeOut = _audioPool[stopping[i].first].AudioSource->FadeOut(fade);
        if (i == 0) {
            group.Append(fadeOut);
        } else {
            group.Join(fadeOut);
        }
    }
    // The group is linked to the manager because its callback uses this. The pairs are copied in,
    // so each item is checked against the ticket it had when Stop was called.
    group.SetLink(*this).OnComplete([this, stopping, callback = std::move(callback)] {
        for (const auto& [index, ticket] : stopping) StopItem(index, ticket);
        if (callback) callback();
    });
}

void AudioManager::StopItem(size_t index, uint32_t ticket) {
    AudioItem& item = _audioPool[index];
    // A fade-out that outlasted its sound must not stop the next one on this player.
    if (item.Ticket != ticket) return;
    // A load still waiting for its frame sees the changed ticket and starts nothing.
    ++item.Ticket;
    item.IsLoading = false;
    if (AudioSource* source = item.AudioSource.Get()) {
        source->Stop();
        source->SetClip(nullptr);
    }
}

bool AudioManager::IsPlaying(AudioType type) const {
    // True from the moment Play is called, even while the clip is still loading, and throughout a
    // fade-out as long as the clip lasts.
    return std::any_of(_audioPool.begin(), _audioPool.end(),
                       [type](const AudioItem& item) { return item.IsActive() && item.AudioType == type; });
}

}  // namespace Helpers::Audio
