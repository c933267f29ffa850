/*
 * Keeps named files in one data folder, with a small string store on top of them. Names become
 * paths through PathOf, which settles and creates the folder on first use. New content is written
 * to a temporary file and renamed over the old one, so a failed write leaves the old file whole.
 * The key-value store is a map in memory, filled from its file on first use and written back whole
 * after a change. An unreadable store file is set aside under a new name where possible.
 * Operations that consult the injected faults treat them like errors of the system.
 */
#include "platform/storage/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/json/JsonText.h"

namespace Platform {

namespace {

std::string ErrnoText(const std::string& what, int error) { return what + ": " + std::strerror(error); }

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now, reporting the error a close can still bring (a delayed write failure).
    int Close() {
        const int result = ::close(fd_);
        // Keeps the destructor from closing the same number again, when it may already belong to
        // another open file.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// One write may take only part of the bytes: if 60 of 100 go out, data moves on by 60 and 40 are
// left for the next pass. The error is set only when the result is false.
bool WriteAll(int fd, std::string_view bytes, int& error) {
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// A rename changes the folder, not the file, so the folder itself has to be flushed for the new
// name to survive a power cut.
bool SyncFolder(const std::filesystem::path& folder, int& error) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0) {
        error = errno;
        return false;
    }
    if (::fsync(fd.Get()) != 0) {
        error = errno;
        return false;
    }
    return true;
}

// The form has no colons or spaces, so it fits in file names, and names that differ only in it
// sort by time.
std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

Storage::Storage(std::filesystem::path configuredFolder) : configuredFolder_(std::move(configuredFolder)) {}

// A variable that is set but empty counts as unset. The last resort is relative to the working
// directory.
std::filesystem::path Storage::DefaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "flyways";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "flyways";
    return std::filesystem::path(".") / "flyways-data";
}

const std::filesystem::path& Storage::DataFolder() {
    if (folderReady_) return folder_;
    // Set before the attempt, so the folder is chosen once and a failure to create it is logged
    // once. The path is returned even then, and later file operations report their own errors.
    folderReady_ = true;
    folder_ = configuredFolder_.empty() ? DefaultFolder() : configuredFolder_;
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error)
        Log::Write(LogLevel::Error,
                   "Storage: cannot make the data folder " + folder_.string() + ": " + error.message());
    return folder_;
}

// Names must be relative: joining an absolute path with operator/ discards the folder on the left.
std::filesystem::path Storage::PathOf(std::string_view name) { return DataFolder() / std::string(name); }

bool Storage::Exists(std::string_view name) {
    std::error_code error;
    return std::filesystem::exists(PathOf(name), error);
}

std::optional<uintmax_t> Storage::FileSize(std::string_view name) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(PathOf(name), error);
    if (error) return std::nullopt;
    return size;
}

FileRead Storage::ReadFile(std::string_view name, uintmax_t maxBytes) {
    return RegularFile::Read(PathOf(name), maxBytes, faults_);
}

std::optional<std::string> Storage::ReadBytes(std::string_view name, std::string* reason, uintmax_t maxBytes) {
    FileRead read = ReadFile(name, maxBytes);
    if (!read) {
        if (reason) *reason = std::move(read.reason);
        return std::nullopt;
    }
    return std::move(read.bytes);
}

int Storage::Injected(StorageStep step, const std::filesystem::path& path) const {
    return faults_ ? faults_(step, path) : 0;
}

StorageResult Storage::Delete(std::string_view name) {
    std::error_code error;
    // A file that does not exist sets no error here, so deleting it counts as success.
    std::filesystem::remove(PathOf(name), error);
    if (error) return StorageResult::Failure("cannot delete " + std::string(name) + ": " + error.message());
    return StorageResult::Success();
}

StorageResult Storage::Rename(std::string_view from, std::string_view to) {
    if (const int error = Injected(StorageStep::Rename, PathOf(from)))
        return StorageResult::Failure(
            ErrnoText("cannot rename " + std::string(from) + " to " + std::string(to), error));
    // An existing target is replaced without notice; SetAside therefore looks for a free name
    // first.
    if (::rename(PathOf(from).c_str(), PathOf(to).c_str()) != 0)
        return StorageResult::Failure(
            ErrnoText("cannot rename " + std::string(from) + " to " + std::string(to), errno));
    int error = 0;
    // The rename has already happened at this point, so a failed flush is only a warning and the
    // result stays a success.
    if (!SyncFolder(DataFolder(), error))
        Log::Write(LogLevel::Warning, ErrnoText("Storage: cannot flush the data folder after a rename", error));
    return StorageResult::Success();
}

StorageResult Storage::Keep(std::string_view name, std::string_view copyName) {
    // A link made beside the copy and renamed over it replaces the copy in one step.
    const std::string linkName = std::string(copyName) + ".tmp";
    // link() refuses a name that exists, so a leftover from an interrupted run has to go first.
    const auto linkPath = PathOf(linkName);
    ::unlink(linkPath.c_str());
    if (const int error = Injected(StorageStep::Link, linkPath))
        return StorageResult::Failure(
            ErrnoText("cannot keep " + std::string(name) + " as " + std::string(copyName), error));
    // The link shares the file's data instead of copying it. It still holds the old bytes later
    // because ReplaceAtomically puts a new file under the name and does not write into the
    // existing one; writing in place would change the copy too.
    if (::link(PathOf(name).c_str(), linkPath.c_str()) == 0) {
        int error = Injected(StorageStep::Rename, linkPath);
        if (error == 0 && ::rename(linkPath.c_str(), PathOf(copyName).c_str()) == 0) return StorageResult::Success();
        // An injected error is kept as it is; errno is meaningful only when the real rename ran.
        if (error == 0) error = errno;
        ::unlink(linkPath.c_str());
        return StorageResult::Failure(
            ErrnoText("cannot keep " + std::string(name) + " as " + std::string(copyName), error));
    }
    // Some disks have no hard links: copy the bytes instead.
    std::string why;
    // A link that failed because the source is missing also ends up here, and this read then
    // supplies the reason.
    const auto bytes = ReadBytes(name, &why);
    if (!bytes) return StorageResult::Failure(why);
    return ReplaceAtomically(copyName, *bytes);
}

std::filesystem::path Storage::TemporaryFor(const std::filesystem::path& path) {
    auto temporary = path;
    temporary += ".tmp";
    struct stat facts {};
    // lstat looks at a link itself, where stat would follow it to its target. If nothing is there,
    // or it cannot be examined, the plain name is returned and the later open reports any trouble.
    if (::lstat(temporary.c_str(), &facts) != 0 || S_ISREG(facts.st_mode)) return temporary;
    // Something else sits where the temporary file goes (a folder, a link, left by hand or by
    // another program): an empty folder or a link goes, anything else is written around.
    std::error_code error;
    // Removing fails for a folder with something in it, which leads to the second name below.
    if (std::filesystem::remove(temporary, error) && !error) {
        Log::Write(LogLevel::Warning, "Storage: removed " + temporary.string() + ", which was no file");
        return temporary;
    }
    Log::Write(LogLevel::Warning, "Storage: " + temporary.string() + " is no file and cannot be removed (" +
                                      error.message() + "); writing beside it");
    temporary = path;
    // With process number 4321, "save.json" gets "save.json.4321.tmp". It stays in the same
    // folder, so the final rename does not cross file systems.
    temporary += "." + std::to_string(::getpid()) + ".tmp";
    return temporary;
}

// The order carries the guarantee: write, flush, close, then rename. Until the rename the old file
// is untouched, and a failure before or at that step removes the temporary file and returns the
// reason.
StorageResult Storage::ReplaceAtomically(std::string_view name, std::string_view bytes) {
    const auto path = PathOf(name);
    const auto temporary = TemporaryFor(path);
    const auto fail = [&](const std::string& what, int error) {
        ::unlink(temporary.c_str());
        return StorageResult::Failure(ErrnoText(what + " " + temporary.string(), error));
    };
    // Runs one step, or fails it as the test seam says; gives the step's error number, or 0.
    const auto step = [&](StorageStep kind, auto&& call) -> int {
        // An injected error replaces the call, which is then not made. For the close step this
        // leaves the descriptor open until its destructor runs.
        if (const int error = Injected(kind, temporary)) return error;
        return call() ? 0 : errno;
    };

    int error = Injected(StorageStep::Open, temporary);
    // O_NOFOLLOW: a link planted in the temporary's place must not send the bytes elsewhere.
    FileDescriptor fd(error ? -1
                            : ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644));
    // A nonzero error was injected; otherwise open itself failed and errno says why.
    if (fd.Get() < 0) return fail("cannot create", error ? error : errno);
    if (const int injected = Injected(StorageStep::Write, temporary)) return fail("cannot write", injected);
    if (!WriteAll(fd.Get(), bytes, error)) return fail("cannot write", error);
    // Without this flush before the rename, a power cut could leave the new name on a file whose
    // bytes never reached the disk.
    if ((error = step(StorageStep::Sync, [&] { return ::fsync(fd.Get()) == 0; }))) return fail("cannot flush", error);
    if ((error = step(StorageStep::Close, [&] { return fd.Close() == 0; }))) return fail("cannot close", error);
    if ((error = step(StorageStep::Rename, [&] { return ::rename(temporary.c_str(), path.c_str()) == 0; })))
        return fail("cannot rename over " + path.string() + " from", error);
    // The new name is in place; without this flush a power cut could still bring back the old one.
    if (!SyncFolder(DataFolder(), error))
        Log::Write(LogLevel::Warning,
                   ErrnoText("Storage: cannot flush the data folder after replacing " + std::string(name), error));
    return StorageResult::Success();
}

std::optional<std::string> Storage::SetAside(std::string_view name, std::string* reason) {
    const std::string base = std::string(name) + ".unreadable-" + UtcStamp();
    // The first choice is the plain stamp; if it is taken, "-1", "-2" and so on are tried until a
    // name is free.
    std::string target = base;
    // Two in the same second must not replace each other.
    for (int n = 1; Exists(target); ++n) target = base + "-" + std::to_string(n);
    const StorageResult moved = Rename(name, target);
    if (!moved) {
        if (reason) *reason = moved.reason;
        return std::nullopt;
    }
    return target;
}

// --- key-value store

void Storage::LoadKeyValues() {
    if (keyValuesLoaded_) return;
    // Set before reading, so a broken store is handled once and later calls work with the map as
    // it is.
    keyValuesLoaded_ = true;
    // No file simply means nothing has been stored yet, so the map stays empty without an error.
    if (!Exists(kKeyValueFile)) return;
    std::string problem;
    nlohmann::ordered_json object;
    bool readable = false;
    // The store is accepted only if it can be read within its limit, parses, and is an object.
    // Whichever check fails leaves its reason in `problem` for the log line below.
    if (const auto bytes = ReadBytes(kKeyValueFile, &problem, kMaxKeyValueBytes)) {
        if (auto parsed = JsonText::Parse(*bytes, &problem)) {
            if (parsed->is_object()) {
                object = std::move(*parsed);
                readable = true;
            } else {
                problem = "not a JSON object";
            }
        }
    }
    if (!readable) {
        std::string why;
        const auto kept = SetAside(kKeyValueFile, &why);
        Log::Write(LogLevel::Error, "Storage: the key-value store cannot be read (" + problem + "); " +
                                        (kept ? "kept it as " + *kept : "could not keep it aside: " + why) +
                                        " and starting empty");
        return;
    }
    // Values that are not strings are skipped, so the next WriteKeyValues leaves them out of the
    // file.
    for (const auto& [key, text] : object.items())
        if (text.is_string()) keyValues_[key] = text.get<std::string>();
}

// Writes the whole map, not just the changed key. If that fails, the map keeps the change, so
// memory is ahead of the file until a later write succeeds.
StorageResult Storage::WriteKeyValues() {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, text] : keyValues_) object[key] = text;
    const StorageResult written = ReplaceAtomically(kKeyValueFile, JsonText::Dump(object));
    if (!written) Log::Write(LogLevel::Error, "Storage: cannot write the key-value store: " + written.reason);
    return written;
}

bool Storage::HasKey(std::string_view key) {
    LoadKeyValues();
    return keyValues_.find(key) != keyValues_.end();
}

std::optional<std::string> Storage::Get(std::string_view key) {
    LoadKeyValues();
    const auto found = keyValues_.find(key);
    if (found == keyValues_.end()) return std::nullopt;
    return found->second;
}

std::string Storage::GetString(std::string_view key, std::string_view fallback) {
    auto value = Get(key);
    // The fallback stands in only for a missing key; a stored empty string is returned as it is.
    return value ? std::move(*value) : std::string(fallback);
}

StorageResult Storage::SetString(std::string_view key, std::string_view value) {
    // Loading first is essential: the write below replaces the whole file, and keys not yet read
    // from it would be lost.
    LoadKeyValues();
    // The map takes what SanitizeUtf8 returns and not the raw bytes, so Get sees the same text
    // that is handed on for writing.
    keyValues_.insert_or_assign(std::string(key), JsonText::SanitizeUtf8(value));
    return WriteKeyValues();
}

StorageResult Storage::DeleteKey(std::string_view key) {
    LoadKeyValues();
    const auto found = keyValues_.find(key);
    // With nothing to remove the file is left alone, and the call succeeds without a write.
    if (found == keyValues_.end()) return StorageResult::Success();
    keyValues_.erase(found);
    return WriteKeyValues();
}

StorageResult Storage::DeleteAll() {
    // Marks the store as loaded without reading it, since its content is unwanted. Should the
    // delete fail, the old values still do not come back into the map through a later load by this
    // object.
    keyValuesLoaded_ = true;
    keyValues_.clear();
    return Delete(kKeyValueFile);
}

}  // namespace Platform
