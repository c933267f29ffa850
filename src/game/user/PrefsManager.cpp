#include "game/user/PrefsManager.h"

#include <cstring>

#include "framework/logging/LogManager.h"
#include "game/user/SaveFileCodec.h"

namespace Helpers::UserData {

using Helpers::Logging::LogManager;
using Helpers::User::UserProgress;

PrefsManager::PrefsManager(Platform::Storage& storage) : storage_(storage) {}

bool PrefsManager::SaveFileExists() { return storage_.Exists(kSaveFile); }

std::optional<UserProgress> PrefsManager::ReadRecord(const char* name, std::string& problem) {
    const auto size = storage_.FileSize(name);
    if (!size) {
        problem = "its size cannot be read";
        return std::nullopt;
    }
    if (*size > kMaxFileSize) {
        problem = "it is " + std::to_string(*size) + " bytes long";
        return std::nullopt;
    }
    const auto bytes = storage_.ReadBytes(name, &problem);
    if (!bytes) return std::nullopt;
    return SaveFileCodec::Decode(*bytes, &problem);
}

std::optional<UserProgress> PrefsManager::Load() {
    for (const char* name : {kSaveFile, kBackupFile}) {
        if (!storage_.Exists(name)) continue;
        std::string problem;
        if (auto record = ReadRecord(name, problem)) {
            if (std::strcmp(name, kBackupFile) == 0)
                LogManager::Warning(std::string("The player's progress comes from the backup ") + kBackupFile);
            return record;
        }
        std::string why;
        if (const auto kept = storage_.SetAside(name, &why)) {
            LogManager::Warning(std::string("The save file ") + name + " cannot be read (" + problem + "); kept it as " + *kept);
        } else {
            (std::strcmp(name, kSaveFile) == 0 ? saveFileBlocked_ : backupBlocked_) = true;
            LogManager::Error(std::string("The save file ") + name + " cannot be read (" + problem +
                              ") nor moved aside (" + why + "); it will not be written over");
        }
    }
    return std::nullopt;
}

Platform::StorageResult PrefsManager::Save(const UserProgress& progress, std::string* jsonText) {
    if (saveFileBlocked_)
        return Platform::StorageResult::Failure(std::string("an unreadable ") + kSaveFile + " could not be moved aside");
    std::string text;
    const auto bytes = SaveFileCodec::Encode(progress, &text);
    if (!bytes) return Platform::StorageResult::Failure("the record is too large for the save file");
    if (!backupBlocked_ && storage_.Exists(kSaveFile)) {
        const auto kept = storage_.Keep(kSaveFile, kBackupFile);
        if (!kept) LogManager::Warning("The previous save could not be kept as a backup: " + kept.reason);
    }
    auto written = storage_.ReplaceAtomically(kSaveFile, *bytes);
    if (written && jsonText) *jsonText = std::move(text);
    return written;
}

Platform::StorageResult PrefsManager::DeleteSave() {
    // A file that could not be moved aside stays, even now: it may be all that is left of the player.
    auto result = saveFileBlocked_ ? Platform::StorageResult::Success() : storage_.Delete(kSaveFile);
    if (!backupBlocked_) {
        auto backup = storage_.Delete(kBackupFile);
        if (result && !backup) result = std::move(backup);
    }
    return result;
}

}  // namespace Helpers::UserData
