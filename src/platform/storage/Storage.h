#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/RegularFile.h"
#include "platform/storage/StorageFaults.h"

namespace Platform {

// What became of a change to the disk: success, or failure with the reason in one line.
struct [[nodiscard]] StorageResult {
    bool ok = true;
    std::string reason;

    static StorageResult Success() { return {}; }
    static StorageResult Failure(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

// The application's persistent data folder: its files and the key-value store kept in it.
//
// The folder is the one the engine was given, else $XDG_DATA_HOME/flyways, else
// ~/.local/share/flyways; it is made on first use, so an engine that never stores anything never
// touches the disk. Files are named relative to the folder. The key-value store is one JSON object
// of texts in the file kKeyValueFile, read on first use and replaced atomically on every change.
class Storage {
public:
    explicit Storage(std::filesystem::path configuredFolder = {});
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    static constexpr const char* kKeyValueFile = "prefs.json";

    // The data folder, made if it is missing (a failure to make it is logged once; the file
    // operations then report their own failures).
    const std::filesystem::path& DataFolder();
    std::filesystem::path PathOf(std::string_view name);

    // --- files
    bool Exists(std::string_view name);
    // The size of a file in bytes, or nothing when it is not there or cannot be examined.
    [[nodiscard]] std::optional<uintmax_t> FileSize(std::string_view name);
    // The whole content of a file, or nothing (with the reason, when asked) if it cannot be read.
    // Only regular files of at most `maxBytes` are read.
    [[nodiscard]] std::optional<std::string> ReadBytes(std::string_view name, std::string* reason = nullptr,
                                                       uintmax_t maxBytes = RegularFile::kDefaultMaxBytes);
    // The same, telling a missing or damaged file from a disk that fails.
    FileRead ReadFile(std::string_view name, uintmax_t maxBytes = RegularFile::kDefaultMaxBytes);
    // Removes a file; a file that is not there counts as removed.
    StorageResult Delete(std::string_view name);
    // Renames a file within the folder, replacing the target.
    StorageResult Rename(std::string_view from, std::string_view to);
    // Makes `copyName` a copy of `name` in one step (a hard link where the disk allows it, else a
    // copy written atomically). A reader sees the old copy or the new one, never a part.
    StorageResult Keep(std::string_view name, std::string_view copyName);
    // Replaces a file so that a reader (or the next start after a crash or a power cut) sees either
    // the old content or the new, never a mixture: writes "<name>.tmp", flushes it to the disk,
    // renames it over the file and flushes the folder. On failure the old file is untouched and the
    // temporary file removed. A leftover "<name>.tmp" that is no regular file (a folder, a link) is
    // removed first, or written around when it cannot be, so it never blocks the saves.
    StorageResult ReplaceAtomically(std::string_view name, std::string_view bytes);
    // Moves a file that cannot be read out of the way, to "<name>.unreadable-<UTC time>", so that
    // nothing written later replaces it. Returns the new name, or nothing when the move failed.
    [[nodiscard]] std::optional<std::string> SetAside(std::string_view name, std::string* reason = nullptr);

    // The test seam for failing disks (see StorageFaults).
    void SetFaults(StorageFaults faults) { faults_ = std::move(faults); }

    // --- key-value store
    // The store's file is small; a larger one is damage, not settings.
    static constexpr uintmax_t kMaxKeyValueBytes = uintmax_t{1} << 20;

    bool HasKey(std::string_view key);
    // The text under a key, or `fallback` when the key is absent.
    std::string GetString(std::string_view key, std::string_view fallback = {});
    std::optional<std::string> Get(std::string_view key);
    // Sets a key and writes the store. The value stays set in memory even if writing fails.
    StorageResult SetString(std::string_view key, std::string_view value);
    StorageResult DeleteKey(std::string_view key);
    // Forgets every key and removes the store's file.
    StorageResult DeleteAll();

    // The folder the engine's options leave to the platform.
    static std::filesystem::path DefaultFolder();

private:
    void LoadKeyValues();
    StorageResult WriteKeyValues();
    // The error number to fail a step with, or 0.
    int Injected(StorageStep step, const std::filesystem::path& path) const;
    // A path to write the temporary copy of `path` at, clearing what is in its way.
    std::filesystem::path TemporaryFor(const std::filesystem::path& path);

    std::filesystem::path configuredFolder_;
    std::filesystem::path folder_;
    bool folderReady_ = false;
    bool keyValuesLoaded_ = false;
    std::map<std::string, std::string, std::less<>> keyValues_;
    StorageFaults faults_;
};

}  // namespace Platform
