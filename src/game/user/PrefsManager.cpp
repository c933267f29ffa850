/*
 * Loads, saves and deletes the player's record while guarding files it could not read. Load tries
 * the save file, then the backup, and ReadRecord sorts each attempt into record, missing, damaged
 * or failed. What Load learns stays in readFailure_, the two blocked flags and saveFileSound_;
 * Save and DeleteSave go by this state when they decide which files they may touch, so Load
 * belongs before them.
 */
#include "game/user/PrefsManager.h"

#include <cstring>

#include "framework/logging/LogManager.h"
#include "game/user/SaveFileCodec.h"
#include "game/user/UserProgressCheck.h"

namespace Helpers::UserData {

using Helpers::Logging::LogManager;
using Helpers::User::UserProgress;
using Helpers::User::UserProgressCheck;
using Platform::FileRead;

PrefsManager::PrefsManager(Platform::Storage& storage) : storage_(storage) {}

bool PrefsManager::SaveFileExists() { return storage_.Exists(kSaveFile); }

PrefsManager::Reading PrefsManager::ReadRecord(const char* name, std::optional<UserProgress>& record,
                                               std::string& problem) {
    FileRead read = storage_.ReadFile(name, kMaxFileSize);
    switch (read.outcome) {
        case FileRead::Outcome::Missing: return Reading::Missing;
        case FileRead::Outcome::Failed: problem = read.reason; return Reading::Failed;
        // No bytes were decoded here, but the trouble lies in the file itself, so Load sets it
        // aside like one with bad contents.
        case FileRead::Outcome::NotAFile:
        case FileRead::Outcome::TooLarge: problem = read.reason; return Reading::Damaged;
        case FileRead::Outcome::Read: break;
    }
    record = SaveFileCodec::Decode(read.bytes, &problem);
    if (!record) return Reading::Damaged;
    // Repair comes before the check, so only what it did not mend counts as damage.
    if (const auto repaired = UserProgressCheck::Repair(*record)) {
        LogManager::Warning(std::string("The save file ") + name + " was mended: " + *repaired);
        // Sound now, but not as it stands on the disk: it must not become the backup.
        if (std::strcmp(name, kSaveFile) == 0) saveFileSound_ = false;
    }
    if (auto broken = UserProgressCheck::FindProblem(*record, airPlanesPerDestination_)) {
        problem = "the record is damaged: " + *broken;
        record.reset();
        return Reading::Damaged;
    }
    return Reading::Record;
}

std::optional<UserProgress> PrefsManager::Load() {
    readFailure_.reset();
    saveFileSound_ = false;
    for (const char* name : {kSaveFile, kBackupFile}) {
        const bool isSaveFile = std::strcmp(name, kSaveFile) == 0;
        std::optional<UserProgress> record;
        std::string problem;
        // Set before the reading because ReadRecord clears it when it mends the save file; setting
        // it afterwards would lose that and let the unmended bytes on the disk become the backup.
        if (isSaveFile) saveFileSound_ = true;
        const Reading reading = ReadRecord(name, record, problem);
        if (reading != Reading::Record && isSaveFile) saveFileSound_ = false;
        if (reading == Reading::Missing) continue;
        if (reading == Reading::Record) {
            if (!isSaveFile)
                LogManager::Warning(std::string("The player's progress comes from the backup ") + kBackupFile);
            return record;
        }
        // A failure on the save file ends the search before the backup is tried, so older progress
        // is not returned in its place.
        if (reading == Reading::Failed) {
            // The bytes may be sound: nothing is moved and nothing may be written in their place.
            saveFileBlocked_ = backupBlocked_ = true;
            readFailure_ = problem;
            LogManager::Error("The saved progress cannot be read (" + problem + "); nothing was changed");
            return std::nullopt;
        }
        std::string why;
        if (const auto kept = storage_.SetAside(name, &why)) {
            LogManager::Warning(std::string("The save file ") + name + " cannot be read (" + problem +
                                "); kept it as " + *kept);
        } else {
            (isSaveFile ? saveFileBlocked_ : backupBlocked_) = true;
            LogManager::Error(std::string("The save file ") + name + " cannot be read (" + problem +
                              ") nor moved aside (" + why + "); it will not be written over");
        }
    }
    return std::nullopt;
}

Platform::StorageResult PrefsManager::Save(const UserProgress& progress, std::string* jsonText) {
    if (readFailure_)
        return Platform::StorageResult::Failure("the saved progress could not be read, so it is not written over");
    if (saveFileBlocked_)
        return Platform::StorageResult::Failure(std::string("an unreadable ") + kSaveFile +
                                                " could not be moved aside");
    std::string text;
    // Encoded before anything on the disk changes, so a record that is too large leaves both files
    // as they were.
    const auto bytes = SaveFileCodec::Encode(progress, &text);
    if (!bytes) return Platform::StorageResult::Failure("the record is too large for the save file");
    // After a load from the backup, or of a mended save file, the flag is false: the first
    // successful save leaves the backup alone, and the next one makes that first save the backup.
    // A backup that fails only warns, and the save goes on.
    if (!backupBlocked_ && saveFileSound_ && storage_.Exists(kSaveFile)) {
        const auto kept = storage_.Keep(kSaveFile, kBackupFile);
        if (!kept) LogManager::Warning("The previous save could not be kept as a backup: " + kept.reason);
    }
    auto written = storage_.ReplaceAtomically(kSaveFile, *bytes);
    if (written) {
        saveFileSound_ = true;
        if (jsonText) *jsonText = std::move(text);
    }
    return written;
}

Platform::StorageResult PrefsManager::DeleteSave() {
    // A file that could not be moved aside stays, even now: it may be all that is left of the player.
    auto result = saveFileBlocked_ ? Platform::StorageResult::Success() : storage_.Delete(kSaveFile);
    if (!backupBlocked_) {
        auto backup = storage_.Delete(kBackupFile);
        // The backup is deleted even when the save file could not be, and the first failure is the
        // one reported.
        if (result && !backup) result = std::move(backup);
    }
    // Cleared even when the deletion failed, so the next save does not turn a leftover file into
    // the backup.
    if (!saveFileBlocked_) saveFileSound_ = false;
    return result;
}

}  // namespace Helpers::UserData
