/*
 * Runs a Storage against real files in a temporary folder of its own for each test, and checks the
 * outcome both through the object and directly on disk. The fixture only names the data folder, so
 * a test that needs a file there before Storage runs has to create the folder first. Where data
 * must outlive an object, a second Storage is opened on the same folder and asked for it. Small
 * scoped helpers take over the log sink or the process's file size limit and hand them back when
 * their block ends.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/Storage.h"
#include "support/TempFolder.h"

namespace {

using Platform::Storage;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Collects the log lines for one test and puts the previous sink back afterwards.
class LogCapture {
public:
    // The sink holds a pointer to this object, so a capture must stay where it was built until its
    // destructor has put the old sink back.
    LogCapture()
        : previous_(
              Platform::Log::SetSink([this](Platform::LogLevel, std::string_view line) { lines.emplace_back(line); })) {
    }
    ~LogCapture() { Platform::Log::SetSink(previous_); }
    // Declared before previous_, whose initialiser installs the sink that appends here: members
    // are built in the order of declaration, so the vector exists before a line can arrive.
    std::vector<std::string> lines;

private:
    Platform::Log::Sink previous_;
};

class StorageTest : public ::testing::Test {
protected:
    // Must come before folder, whose initialiser asks it for its path.
    Testing::TempFolder temp;
    std::filesystem::path folder = temp.path() / "data";
};

TEST_F(StorageTest, TheDataFolderIsMadeOnFirstUseOnly) {
    Storage storage(folder);
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(storage.DataFolder(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(StorageTest, TheDefaultFolderFollowsXdgThenHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // Copied at once, because setenv and unsetenv may invalidate the text getenv points to.
    // Afterwards savedXdg only tells whether the variable was set at all.
    const std::string xdg = savedXdg ? savedXdg : "";
    ::setenv("XDG_DATA_HOME", "/somewhere", 1);
    EXPECT_EQ(Storage::DefaultFolder(), std::filesystem::path("/somewhere/flyways"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Storage::DefaultFolder(), std::filesystem::path(std::getenv("HOME")) / ".local/share/flyways");
    if (savedXdg) ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
}

TEST_F(StorageTest, FilesAreReplacedWholeAndNothingIsLeftBeside) {
    Storage storage(folder);
    EXPECT_FALSE(storage.Exists("a.dat"));
    EXPECT_FALSE(storage.ReadBytes("a.dat"));
    // The length is given, 5 + 1 + 5 = 11, because a plain literal would end at the zero byte and
    // the test would no longer cover binary content.
    ASSERT_TRUE(storage.ReplaceAtomically("a.dat", std::string("first\0bytes", 11)));
    EXPECT_EQ(*storage.ReadBytes("a.dat"), std::string("first\0bytes", 11));
    ASSERT_TRUE(storage.ReplaceAtomically("a.dat", "second"));
    EXPECT_EQ(*storage.ReadBytes("a.dat"), "second");
    EXPECT_FALSE(std::filesystem::exists(folder / "a.dat.tmp"));

    ASSERT_TRUE(storage.Keep("a.dat", "a.dat.bak"));
    ASSERT_TRUE(storage.ReplaceAtomically("a.dat", "third"));
    EXPECT_EQ(*storage.ReadBytes("a.dat.bak"), "second");  // the copy is not the same file

    EXPECT_TRUE(storage.Delete("a.dat"));
    EXPECT_FALSE(storage.Exists("a.dat"));
    EXPECT_TRUE(storage.Delete("a.dat"));  // already gone
}

// A full disk, as the process's file size limit makes one (it binds the superuser too).
class FullDisk {
public:
    // A write past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; with the signal
    // ignored, the write fails with an error instead. So the signal is ignored before the limit
    // drops and restored only after the limit is back. Only the soft limit changes, which lets an
    // ordinary user raise it again.
    explicit FullDisk(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(StorageTest, AFailedReplaceLeavesTheOldFileAndNoTemporary) {
    Storage storage(folder);
    ASSERT_TRUE(storage.ReplaceAtomically("a.dat", "old"));
    Platform::StorageResult result;
    {
        // The 39 bytes of new content cannot fit in 8. The block ends before the checks, so the
        // limit does not touch anything the test framework writes.
        FullDisk full(8);
        result = storage.ReplaceAtomically("a.dat", "new content longer than the disk allows");
    }
    EXPECT_FALSE(result);
    EXPECT_NE(result.reason.find("cannot write"), std::string::npos) << result.reason;
    EXPECT_NE(result.reason.find("a.dat.tmp"), std::string::npos) << result.reason;
    EXPECT_EQ(ReadFile(folder / "a.dat"), "old");
    EXPECT_FALSE(std::filesystem::exists(folder / "a.dat.tmp"));
}

TEST_F(StorageTest, AFileCanBeSetAsideUnderATimeStampedName) {
    Storage storage(folder);
    ASSERT_TRUE(storage.ReplaceAtomically("p.dat", "junk"));
    const auto first = storage.SetAside("p.dat");
    ASSERT_TRUE(first);
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
    EXPECT_EQ(first->rfind("p.dat.unreadable-", 0), 0u) << *first;
    EXPECT_FALSE(storage.Exists("p.dat"));
    ASSERT_TRUE(storage.ReplaceAtomically("p.dat", "junk again"));
    // Both files are set aside within moments, so the time alone may not tell them apart; equal
    // names would cost the first file's content.
    const auto second = storage.SetAside("p.dat");
    ASSERT_TRUE(second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(*storage.ReadBytes(*first), "junk");
    EXPECT_EQ(*storage.ReadBytes(*second), "junk again");
}

TEST_F(StorageTest, KeyValuesPersistAcrossInstances) {
    {
        Storage storage(folder);
        EXPECT_FALSE(storage.HasKey("settings"));
        EXPECT_EQ(storage.GetString("settings"), "");
        EXPECT_EQ(storage.GetString("settings", "fallback"), "fallback");
        ASSERT_TRUE(storage.SetString("settings", R"({"music_state":false})"));
        ASSERT_TRUE(storage.SetString("other", "é"));
    }
    Storage storage(folder);
    EXPECT_EQ(storage.GetString("settings"), R"({"music_state":false})");
    EXPECT_EQ(storage.GetString("other"), "é");
    ASSERT_TRUE(storage.DeleteKey("other"));
    // A fresh instance has to learn of the deletion from the disk, not from the memory of the one
    // that deleted.
    EXPECT_FALSE(Storage(folder).HasKey("other"));
    ASSERT_TRUE(storage.DeleteAll());
    EXPECT_FALSE(storage.HasKey("settings"));
    EXPECT_FALSE(std::filesystem::exists(folder / Storage::kKeyValueFile));
    EXPECT_FALSE(Storage(folder).HasKey("settings"));
}

TEST_F(StorageTest, AnUnreadableKeyValueFileIsKeptAsideAndTheStoreStartsEmpty) {
    // An object cut off in the middle, valid JSON that is not an object, and a long run of opening
    // braces.
    const std::string damaged[] = {"{\"settings\":", "[1,2]", std::string(100, '{')};
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes.substr(0, 20));
        // A folder for each round, since the count of kept files below would otherwise include
        // those of earlier rounds.
        Testing::TempFolder here;
        std::filesystem::create_directories(here.path());
        WriteFile(here.path() / Storage::kKeyValueFile, bytes);
        LogCapture log;
        Storage storage(here.path());
        EXPECT_FALSE(storage.HasKey("settings"));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("kept it as"), std::string::npos) << log.lines[0];
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(here.path()))
            if (entry.path().filename().string().find(".unreadable-") != std::string::npos) {
                ++kept;
                EXPECT_EQ(ReadFile(entry.path()), bytes);
            }
        EXPECT_EQ(kept, 1);
        // Starting empty must not leave the store unusable: a new value is saved and read back by
        // another instance.
        ASSERT_TRUE(storage.SetString("settings", "x"));
        EXPECT_EQ(Storage(here.path()).GetString("settings"), "x");
    }
}

TEST_F(StorageTest, MembersThatAreNotTextsAreIgnored) {
    std::filesystem::create_directories(folder);
    // One text among a number and a null: the odd members are dropped one by one, and the file as
    // a whole still counts as readable.
    WriteFile(folder / Storage::kKeyValueFile, R"({"a":"kept","b":5,"c":null})");
    Storage storage(folder);
    EXPECT_EQ(storage.GetString("a"), "kept");
    EXPECT_FALSE(storage.HasKey("b"));
    EXPECT_FALSE(storage.HasKey("c"));
}

}  // namespace
