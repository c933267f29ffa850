#include "game/user/UserDataManagerBase.h"

#include "framework/logging/LogManager.h"
#include "platform/engine/Engine.h"

namespace Helpers::UserData {

using Helpers::Logging::LogManager;
using Helpers::User::MapSaveData;
using Helpers::User::UserProgress;

UserDataManagerBase::UserDataManagerBase(Platform::Engine& engine) : _engine(engine), _prefsManager(engine.storage()) {}

void UserDataManagerBase::Initialize() {
    if (auto record = _prefsManager.Load()) {
        Progress = std::move(*record);
    } else if (_prefsManager.ReadFailure()) {
        // Already logged. The player's progress may be whole on a disk that fails now: the game
        // stops here rather than start a new player over it.
        return;
    } else {
        // A start that cannot write still starts: the saves that follow try the disk again.
        RegisterNewUser();
    }
    _isUserDataLoaded = true;
    if (OnUserDataLoaded) OnUserDataLoaded();
}

void UserDataManagerBase::RegisterNewUser() {
    LogManager::Info("New User Registered!!");
    Progress = UserProgress{};
    Progress.UserId = _engine.device().UniqueIdentifier();
    Progress.Level = 1;
    Progress.MapSaveDatas = {MapSaveData{}.Initialize(Progress.CurrentMapID)};
    SaveUserData();
}

void UserDataManagerBase::SaveUserData() {
    LogManager::Info("Save User Data");
    std::string text;
    const Platform::StorageResult written = _prefsManager.Save(Progress, &text);
    if (!written) {
        _lastSaveProblem = written.reason;
        if (++_failedSaves == 1) {
            LogManager::Error(
                "The player's progress could not be saved; the previous save stays and the save is "
                "tried again: " +
                written.reason);
            if (OnSaveFailed) OnSaveFailed(written.reason);
        } else {
            LogManager::Info("The player's progress still cannot be saved (attempt " + std::to_string(_failedSaves) +
                             "): " + written.reason);
        }
        return;
    }
    if (_failedSaves > 0)
        LogManager::Warning("The player's progress is saved again, after " + std::to_string(_failedSaves) +
                            " failed attempt(s)");
    _failedSaves = 0;
    _lastSaveProblem.clear();
    LogManager::Info("User Data Saved => " + text);
}

void UserDataManagerBase::DeleteUserData() {
    // The backup goes too, or the next start would bring the progress back from it.
    const auto deleted = _prefsManager.DeleteSave();
    if (!deleted) LogManager::Error("The save file could not be deleted: " + deleted.reason);
    const auto cleared = _prefsManager.storage().DeleteAll();
    if (!cleared) LogManager::Error("The key-value store could not be cleared: " + cleared.reason);
}

}  // namespace Helpers::UserData
