#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/user/PrefsManager.h"
#include "game/user/UserProgress.h"

namespace Platform {
class Engine;
}

namespace Helpers::UserData {

// The owner of the player's record: loads it or registers a new player, writes it, deletes it.
class UserDataManagerBase {
public:
    explicit UserDataManagerBase(Platform::Engine& engine);
    virtual ~UserDataManagerBase() = default;
    UserDataManagerBase(const UserDataManagerBase&) = delete;
    UserDataManagerBase& operator=(const UserDataManagerBase&) = delete;

    // Raised once the record is available.
    std::function<void()> OnUserDataLoaded;
    bool IsUserDataLoaded() const { return _isUserDataLoaded; }
    // Set instead when a save file exists that the disk would not give (no permission, an
    // input/output error): there is then no record, no new player and no save, and the game must
    // not go on. One line for the player.
    const std::optional<std::string>& LoadFailure() const { return _prefsManager.ReadFailure(); }
    // Raised when a save fails after the saves before it went well, with the reason: the player is
    // told once, however many retries fail after it.
    std::function<void(const std::string& reason)> OnSaveFailed;
    // The record itself; readers may read any field.
    Helpers::User::UserProgress Progress;

    // Loads the record (the save file, else its backup) or registers a new player, then raises
    // OnUserDataLoaded. The configuration is not needed for it; the form with an argument is the
    // call the boot makes.
    virtual void Initialize();
    template <class ConfigData>
    void Initialize(const ConfigData& configData) {
        // The record check allows for the configured airplane limit.
        if constexpr (requires { configData.AirPlaneConfigData->LimitPerDestination; }) {
            if (configData.AirPlaneConfigData)
                _prefsManager.SetAirPlanesPerDestination(configData.AirPlaneConfigData->LimitPerDestination);
        }
        Initialize();
    }
    // A fresh record for this device, written at once.
    virtual void RegisterNewUser();
    // Writes the record. A failure is logged and never thrown: the record in memory keeps every
    // change, SavePending tells that the disk lags behind it, and the next save tries again.
    virtual void SaveUserData();
    // Whether the last save failed, so the file on the disk is older than the record.
    bool SavePending() const { return _failedSaves > 0; }
    // Why the last save failed; empty when it went through.
    const std::string& LastSaveProblem() const { return _lastSaveProblem; }
    // Deletes the save file and every entry of the key-value store; the record in memory stays.
    virtual void DeleteUserData();

    PrefsManager& prefsManager() { return _prefsManager; }

protected:
    Platform::Engine& _engine;
    PrefsManager _prefsManager;

private:
    bool _isUserDataLoaded = false;
    // Saves failed in a row.
    int64_t _failedSaves = 0;
    std::string _lastSaveProblem;
};

}  // namespace Helpers::UserData
