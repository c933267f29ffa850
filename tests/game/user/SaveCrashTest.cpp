#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "game/user/MapSaveData.h"
#include "game/user/PrefsManager.h"
#include "game/user/SaveFileCodec.h"
#include "platform/core/Log.h"
#include "platform/random/Random.h"
#include "platform/storage/Storage.h"
#include "support/TempFolder.h"

namespace {

using Helpers::User::MapSaveData;
using Helpers::User::UserProgress;
using Helpers::UserData::PrefsManager;
using Helpers::UserData::SaveFileCodec;

// A record of some kilobytes, so that a write takes long enough to be caught in the middle.
UserProgress LargeRecord() {
    UserProgress progress;
    progress.UserName = std::string(6000, 'n');
    for (int map = 0; map < 20; ++map) progress.MapSaveDatas.push_back(MapSaveData{}.Initialize(map));
    return progress;
}

// Saves one new record after another, each with a balance one higher, until it is killed.
[[noreturn]] void SaveForever(const std::filesystem::path& folder) {
    Platform::Log::SetSink([](Platform::LogLevel, std::string_view) {});
    Platform::Storage storage(folder);
    PrefsManager prefs(storage);
    UserProgress progress = prefs.Load().value_or(LargeRecord());
    for (;;) {
        ++progress.CoinAmount;
        progress.MapSaveDatas[static_cast<size_t>(progress.CoinAmount % 20)].BuyAirPlane();
        if (!prefs.Save(progress)) _exit(3);
    }
}

TEST(SaveCrashTest, AKilledSaveLeavesTheOldRecordOrTheNewNeverNothing) {
    Testing::TempFolder temp;
    Platform::Storage storage(temp.path());
    PrefsManager prefs(storage);
    ASSERT_TRUE(prefs.Save(LargeRecord()));

    Platform::Random random(77);
    int64_t lastSeen = 0;
    int64_t progressed = 0;
    constexpr int kKills = 250;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(temp.path());
        // A save with its flushes takes some milliseconds on a real disk: let most children finish a
        // few and die in the middle of the next.
        ::usleep(static_cast<useconds_t>(random.Range(0, 20000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself (a save failed) at kill " << kill;

        const auto bytes = storage.ReadBytes(PrefsManager::kSaveFile);
        ASSERT_TRUE(bytes) << "no save file after kill " << kill;
        std::string problem;
        const auto record = SaveFileCodec::Decode(*bytes, &problem);
        ASSERT_TRUE(record) << "kill " << kill << ": " << problem;
        ASSERT_EQ(record->UserName.size(), 6000u);
        ASSERT_GE(record->CoinAmount, lastSeen) << "an older record came back";
        if (record->CoinAmount > lastSeen) ++progressed;
        lastSeen = record->CoinAmount;
        if (const auto backup = storage.ReadBytes(PrefsManager::kBackupFile)) {
            ASSERT_TRUE(SaveFileCodec::Decode(*backup, &problem)) << "kill " << kill << ": backup: " << problem;
        }
    }
    // The kills must have landed among the saves, not only before the first one. How many saves fit
    // between two kills depends on the disk and the machine's load, so only some progress is asked.
    EXPECT_GT(progressed, 0);
    RecordProperty("saves", std::to_string(lastSeen));
}

}  // namespace
