#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "framework/events/OrvoEvent.h"
#include "game/user/SettingsData.h"

namespace Platform {
class Storage;
}

namespace Game::User {

// Owns the player's switches: keeps them in the key-value store under "settings", applies a change
// at once to the service concerned, stores the record after every change and tells listeners.
// Main thread only.
class SettingsManager {
public:
    static constexpr std::string_view kSettingsKey = "settings";

    // The services a switch reaches, handed over when the manager is wired. Unset ones are skipped.
    struct Services {
        std::function<void(bool active)> SetHapticsActive;
        // Asks the player for permission to notify; the answer may come later, or never.
        std::function<void(std::function<void(bool granted)> answer)> RequestPermissionForIos;
        std::function<void()> EnableNotification;
        std::function<void()> DisableNotification;
        // Notifications need the player's permission first only on the iPhone.
        bool IsIphonePlatform = false;
    };

    explicit SettingsManager(Platform::Storage& storage);
    SettingsManager(const SettingsManager&) = delete;
    SettingsManager& operator=(const SettingsManager&) = delete;

    void OnInject(Services services);

    // Reads the stored record; without one (absent, empty, broken) every switch is on, and nothing
    // is stored until the first change. Then hands the vibration and notification switches to their
    // services; music and effects reach the audio service when it is initialised with `Settings`.
    void Initialize();
    // Stores the record under "settings" and raises OnSettingsChanged with it.
    void Save();

    void MusicStateChanged(bool enabled);
    void SoundStateChanged(bool enabled);
    void VibrationStateChanged(bool enabled);
    // `changeCallback` hears the player's answer when permission had to be asked for.
    void NotificationStateChanged(bool enabled, std::function<void(bool)> changeCallback = {});

    const SettingsData& Settings() const { return _settings; }

    Helpers::OrvoEvents::OrvoEvent<SettingsData> OnSettingsChanged;

private:
    void ApplySwitches();

    Platform::Storage& _storage;
    Services _services;
    SettingsData _settings;
    // Lets a late permission answer find out whether the manager is still there.
    std::shared_ptr<SettingsManager*> _self = std::make_shared<SettingsManager*>(this);
};

}  // namespace Game::User
