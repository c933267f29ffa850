#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "game/user/PrefsManager.h"
#include "game/user/UserProgress.h"

namespace Platform {
class Engine;
}

namespace Helpers::UserData {

// A save that did not reach the disk. The old save file is intact; the record in memory keeps the
// change, so the next save tries again.
class SaveFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The owner of the player's record: loads it or registers a new player, writes it, deletes it.
class UserDataManagerBase {
public:
    explicit UserDataManagerBase(Platform::Engine& engine);
    virtual ~UserDataManagerBase() = default;
    UserDataManagerBase(const UserDataManagerBase&) = delete;
    UserDataManagerBase& operator=(const UserDataManagerBase&) = delete;

    // Raised once the record is available.
    std::function<void()> OnUserDataLoaded;
    bool IsUserDataLoaded() const { return isUserDataLoaded_; }
    // The record itself; readers may read any field.
    Helpers::User::UserProgress Progress;

    // Loads the record (the save file, else its backup) or registers a new player, then raises
    // OnUserDataLoaded. The configuration is not needed for it; the form with an argument is the
    // call the boot makes.
    virtual void Initialize();
    template <class ConfigData>
    void Initialize(const ConfigData& /*configData*/) {
        Initialize();
    }
    // A fresh record for this device, written at once.
    virtual void RegisterNewUser();
    // Writes the record. Throws SaveFileError (after logging it) when the disk refuses.
    virtual void SaveUserData();
    // Deletes the save file and every entry of the key-value store; the record in memory stays.
    virtual void DeleteUserData();

    PrefsManager& prefsManager() { return _prefsManager; }

protected:
    Platform::Engine& _engine;
    PrefsManager _prefsManager;

private:
    bool isUserDataLoaded_ = false;
};

}  // namespace Helpers::UserData
