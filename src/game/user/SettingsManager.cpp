/*
 * Holds the switches in memory and carries each change to the store, the listeners and the service
 * it concerns. Initialize reads the record and then calls the services through their callbacks, so
 * OnInject has to come before it. The change handlers set their switch in _settings and go through
 * Save; turning notifications on for the iPhone does so only once the permission answer arrives.
 */
#include "game/user/SettingsManager.h"

#include <string>

#include "framework/logging/LogManager.h"
#include "platform/storage/Storage.h"

namespace Game::User {

SettingsManager::SettingsManager(Platform::Storage& storage) : _storage(storage) {}

void SettingsManager::OnInject(Services services) { _services = std::move(services); }

void SettingsManager::Initialize() {
    _settings = SettingsData::FromJson(_storage.GetString(kSettingsKey)).value_or(SettingsData{});
    ApplySwitches();
}

void SettingsManager::ApplySwitches() {
    // The services start with their own defaults (the haptics library's switch is on), so a switch
    // the player turned off in an earlier run must reach them again here.
    if (_services.SetHapticsActive) _services.SetHapticsActive(_settings.Vibration);
    // On the iPhone the permission the player gave stands for the switch; nothing is asked at boot.
    if (_settings.Notification && _services.IsIphonePlatform) return;
    const auto& notifications = _settings.Notification ? _services.EnableNotification : _services.DisableNotification;
    if (notifications) notifications();
}

void SettingsManager::Save() {
    const Platform::StorageResult stored = _storage.SetString(kSettingsKey, _settings.ToJson());
    // A failed write is only logged: the new value stays in memory and the listeners still hear
    // it, but the next start reads whatever the store last kept.
    if (!stored) Helpers::Logging::LogManager::Error("Settings could not be stored: " + stored.reason);
    OnSettingsChanged.SafeInvoke(_settings);
}

void SettingsManager::MusicStateChanged(bool enabled) {
    _settings.Music = enabled;
    Save();
}

void SettingsManager::SoundStateChanged(bool enabled) {
    _settings.Effects = enabled;
    Save();
}

void SettingsManager::VibrationStateChanged(bool enabled) {
    _settings.Vibration = enabled;
    if (_services.SetHapticsActive) _services.SetHapticsActive(enabled);
    Save();
}

void SettingsManager::NotificationStateChanged(bool enabled, std::function<void(bool)> changeCallback) {
    if (_services.IsIphonePlatform && enabled) {
        // With no way to ask, the switch keeps its old value, nothing is saved and changeCallback
        // is not called.
        if (!_services.RequestPermissionForIos) return;
        // The answer may arrive after the manager is destroyed. A weak pointer does not keep _self
        // alive, so lock() then gives null and the callback leaves before it touches the manager.
        std::weak_ptr<SettingsManager*> self = _self;
        _services.RequestPermissionForIos([self, changeCallback = std::move(changeCallback)](bool granted) {
            const std::shared_ptr<SettingsManager*> alive = self.lock();
            if (!alive) return;
            SettingsManager& manager = **alive;
            manager._settings.Notification = granted;
            if (changeCallback) changeCallback(granted);
            manager.Save();
            if (granted && manager._services.EnableNotification) manager._services.EnableNotification();
        });
        return;
    }
    // Turning the switch off needs no permission, so the iPhone comes here for that too.
    // changeCallback is not called on this path.
    _settings.Notification = enabled;
    Save();
    if (enabled) {
        if (_services.EnableNotification) _services.EnableNotification();
    } else if (_services.DisableNotification) {
        _services.DisableNotification();
    }
}

}  // namespace Game::User
