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
//   or the new one, never a part; the file it replaces is kept as "PlayerProgress.dat.bak", but only
//   a file this run loaded whole and sound or wrote itself;
// - a file that is damaged (bad bytes, a record that breaks the record's rules, a member of the wrong
//   type, no regular file, too large) is never written over: it is moved aside to
//   "<name>.unreadable-<UTC time>" and the backup is tried; only when nothing is left is there no
//   record (and the caller registers a new player);
// - a file the disk will not give (no permission, an input/output error) says nothing of its bytes:
//   nothing is moved, no record is made over it, the saves stay off, and ReadFailure says why;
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
    [[nodiscard]] std::optional<Helpers::User::UserProgress> Load();
    // Set by Load when a save file exists that the disk would not give: why, in one line.
    const std::optional<std::string>& ReadFailure() const { return readFailure_; }
    // Writes the record; on success `jsonText` (when given) holds the text written.
    Platform::StorageResult Save(const Helpers::User::UserProgress& progress, std::string* jsonText = nullptr);
    // Removes the save file and its backup (files that could not be read stay).
    Platform::StorageResult DeleteSave();
    bool SaveFileExists();

    // The configured airplane limit per destination, which the record check allows for.
    void SetAirPlanesPerDestination(int32_t limit) { airPlanesPerDestination_ = limit; }

    Platform::Storage& storage() { return storage_; }

private:
    enum class Reading { Record, Missing, Damaged, Failed };
    Reading ReadRecord(const char* name, std::optional<Helpers::User::UserProgress>& record, std::string& problem);

    Platform::Storage& storage_;
    int32_t airPlanesPerDestination_ = 0;
    std::optional<std::string> readFailure_;
    // Whether the save file on the disk is one this run read whole and sound, or wrote: only such a
    // file may become the backup.
    bool saveFileSound_ = false;
    // Set when an unreadable file could not be moved aside: it must then not be written over.
    bool saveFileBlocked_ = false;
    bool backupBlocked_ = false;
};

}  // namespace Helpers::UserData
