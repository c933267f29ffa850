#include "game/user/UserDataManagerBase.h"

#include "framework/logging/LogManager.h"
#include "platform/engine/Engine.h"

namespace Helpers::UserData {

using Helpers::Logging::LogManager;
using Helpers::User::MapSaveData;
using Helpers::User::UserProgress;

UserDataManagerBase::UserDataManagerBase(Platform::Engine& engine)
    : _engine(engine), _prefsManager(engine.storage()) {}

void UserDataManagerBase::Initialize() {
    if (auto record = _prefsManager.Load()) {
        Progress = std::move(*record);
    } else {
        try {
            RegisterNewUser();
        } catch (const SaveFileError&) {
            // Already logged. The new player can play on; every later save tries the disk again,
            // and a start that cannot write must not keep the game from starting.
        }
    }
    isUserDataLoaded_ = true;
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
        LogManager::Error("The player's progress could not be saved; the previous save stays: " + written.reason);
        throw SaveFileError(written.reason);
    }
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
