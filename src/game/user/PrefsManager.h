#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/user/UserProgress.h"
#include "platform/storage/Storage.h"

namespace Helpers::UserData {

// The save file "PlayerProgress.dat" in the data folder, and the care that keeps the player's
// progress from being lost:
// - every save replaces the file atomically, so after a crash or a power cut it holds the old record
//   or the new one, never a part; the file it replaces is kept as "PlayerProgress.dat.bak";
// - a file that exists but cannot be read is never written over: it is moved aside to
//   "<name>.unreadable-<UTC time>" and the backup is tried; only when nothing reads is there no
//   record (and the caller registers a new player);
// - a failed save leaves the old file as it was and says why.
class PrefsManager {
public:
    static constexpr const char* kSaveFile = "PlayerProgress.dat";
    static constexpr const char* kBackupFile = "PlayerProgress.dat.bak";
    // A save is a few hundred bytes per map; a file beyond this is damage, not progress, and is not
    // read into memory.
    static constexpr uintmax_t kMaxFileSize = uintmax_t{64} << 20;

    explicit PrefsManager(Platform::Storage& storage);

    // The record of the save file, else of its backup, else nothing.
    std::optional<Helpers::User::UserProgress> Load();
    // Writes the record; on success `jsonText` (when given) holds the text written.
    Platform::StorageResult Save(const Helpers::User::UserProgress& progress, std::string* jsonText = nullptr);
    // Removes the save file and its backup (files that could not be read stay).
    Platform::StorageResult DeleteSave();
    bool SaveFileExists();

    Platform::Storage& storage() { return storage_; }

private:
    std::optional<Helpers::User::UserProgress> ReadRecord(const char* name, std::string& problem);

    Platform::Storage& storage_;
    // Set when an unreadable file could not be moved aside: it must then not be written over.
    bool saveFileBlocked_ = false;
    bool backupBlocked_ = false;
};

}  // namespace Helpers::UserData
