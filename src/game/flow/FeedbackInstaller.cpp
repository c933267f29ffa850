/*
 * Builds the nodes and services that give the player feedback: the on-screen message, sound and
 * notifications. Each installer registers what it makes with the composition's services. The
 * message and audio installers also hand Wire a callback that looks up the services they use; a
 * lookup may find nothing, and the callback then carries on without that service.
 */
#include "game/flow/FeedbackInstaller.h"

#include <glm/vec4.hpp>

#include "framework/ads/AdManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/AudioSource.h"
#include "framework/audio/ToneSounds.h"
#include "framework/haptics/HapticManager.h"
#include "framework/notifications/InfoText.h"
#include "framework/notifications/NotificationManager.h"
#include "framework/scenes/Composition.h"
#include "game/user/SettingsManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace Game::Flow {

using Helpers::Audio::AudioManager;
using Helpers::Audio::AudioSwitches;
using Helpers::Audio::ToneSounds;
using Helpers::OrvoScenes::Composition;
using Platform::Node;

namespace {

// Over the game's screens and popups, under the transition cover.
constexpr int kInfoTextSortOrder = 900;
constexpr glm::vec4 kInfoPanelColor{0.08f, 0.10f, 0.14f, 0.85f};

// The values are matched by position, music first and effects second; swapped, each setting would
// drive the other's switch.
AudioSwitches SwitchesOf(const Game::User::SettingsData& settings) { return {settings.Music, settings.Effects}; }

}  // namespace

void InstallInfoText(Composition& composition) {
    Node& node = composition.engine().CreateNode("InfoText");
    node.AddComponent<Platform::Canvas>().SetSortOrder(kInfoTextSortOrder);
    auto& group = node.AddComponent<Platform::CanvasGroup>();
    // The message only tells; taps go through it to whatever lies beneath.
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);

    Node& message = node.CreateChild("Message");
    auto& rect = message.AddComponent<Platform::UiRect>();
    rect.Place({0.5f, 0.25f}, {0.0f, 0.0f}, {960.0f, 150.0f});
    message.AddComponent<Platform::Image>().SetColor(kInfoPanelColor);
    Node& label = message.CreateChild("Label");
    label.AddComponent<Platform::UiRect>().Stretch({30.0f, 10.0f}, {30.0f, 10.0f});
    auto& text = label.AddComponent<Platform::Text>();
    text.SetFontSize(52.0f);
    text.SetColor(glm::vec4(1.0f));

    auto& services = composition.services();
    // InfoText is given the text, rectangle and group built above, so those components have to
    // exist before it is added.
    auto& info = services.AddComponent(node.AddComponent<Helpers::Notifications::InfoText>(text, rect, group));
    // The callback captures references to objects that are not local to this function, so it does
    // not depend on this call's stack. The haptic manager is passed on as found, null included.
    composition.Wire([&services, &info] { info.OnInject(services.Find<Helpers::Haptic::HapticManager>()); });
}

void InstallAudio(Composition& composition, Platform::AudioOutput& output) {
    Node& node = composition.engine().CreateNode("AudioManager");
    auto& audio = node.AddComponent<AudioManager>(output);
    // Both volumes go to the silent level before the music source is made. Music that starts by
    // itself could otherwise be heard before the player's switches are applied.
    audio.OutputMixer().SetFloat(Helpers::Audio::AudioMixer::kMusicVolume, AudioManager::kSilentDecibels);
    audio.OutputMixer().SetFloat(Helpers::Audio::AudioMixer::kEffectsVolume, AudioManager::kSilentDecibels);

    // The clips are added to the same output that the audio manager and the music source use.
    ToneSounds::Clips clips = ToneSounds::AddTo(output);
    const auto clip = [&clips](std::string_view name) {
        const auto found = clips.find(name);
        // An unknown name gives a null clip instead of an error, so a sound's entry is still
        // listed when its clip is missing.
        return found == clips.end() ? nullptr : found->second;
    };
    // Both helpers refer to the local clip table, so they may be used only within this function
    // and must not be captured by the Wire callback.
    const auto entry = [&clip](Helpers::Audio::AudioType type, std::string_view name) {
        Helpers::Audio::SerializableAudioType made;
        made.AudioType = type;
        made.AudioClip = clip(name);
        return made;
    };
    audio.AllAudioTypes = {entry(Helpers::Audio::AudioType::Chinese, ToneSounds::kChinese),
                           entry(Helpers::Audio::AudioType::Claim, ToneSounds::kClaim)};

    Node& musicNode = node.CreateChild("BackgroundMusic");
    auto& music = musicNode.AddComponent<Helpers::Audio::AudioSource>(output);
    music.SetClip(clip(ToneSounds::kMusic));
    // Sends the music through the manager's background mixer group, so it is governed by the mixer
    // and not played past it.
    music.SetOutputGroup(audio.BackgroundMixer.group);
    music.SetLoop(true);
    music.SetPlayOnStart(true);

    auto& services = composition.services();
    services.AddComponent(audio);
    composition.Wire([&services, &audio] {
        AudioManager::Services reached;
        reached.AdManager = services.Find<Helpers::Ads::AdManager>();
        // Without a settings manager no switches are supplied and no change is subscribed to; the
        // audio manager is still injected below.
        if (auto* settings = services.Find<Game::User::SettingsManager>()) {
            // Reads the settings each time it is called, so the audio manager gets the current
            // switches and not a copy from wiring time.
            reached.CurrentSwitches = [settings] { return SwitchesOf(settings->Settings()); };
            // Through a handle: the settings outlive the audio manager's node.
            settings->OnSettingsChanged += [handle = audio.HandleAs<AudioManager>()](Game::User::SettingsData data) {
                // The handle gives null once the manager is gone, and the change is then dropped.
                if (auto* manager = handle.Get()) manager->OnSettingsChanged(SwitchesOf(data));
            };
        }
        // Comes last because the filled record is moved away here; anything added to it must be
        // set above.
        audio.OnInject(std::move(reached));
    });
}

void InstallNotifications(Composition& composition) {
    // Needs no Wire callback, as the manager is made without arguments or lookups.
    composition.services().Emplace<Helpers::Notifications::NotificationManager>();
}

}  // namespace Game::Flow
