/*
 * Drives the manager of the player's record through starts, purchases, failing writes and
 * deletion, and compares three views after each: the record in memory, the record decoded from the
 * save file and the balance announcements. Later starts are played by creating further managers on
 * the same engine, so they share its data folder. Damage is done from outside, by overwriting
 * files or by limiting the size of files the process may write. Many tests also pin which calls
 * save and which change memory alone.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

#include "UserDataFixture.h"
#include "game/user/UserProgressJson.h"
#include "platform/json/JsonText.h"

namespace {

using Helpers::User::MapSaveData;
using Helpers::User::MapSavePlaneData;
using Helpers::User::UserDataManager;
using Helpers::User::UserProgress;
using Helpers::UserData::PrefsManager;
using Helpers::UserData::SaveFileCodec;
using Planes = std::vector<MapSavePlaneData>;

class UserDataManagerTest : public Testing::UserDataFixture {
protected:
    // Built on the engine of the base fixture. Members of the derived class are destroyed first,
    // so the manager is gone before its engine.
    std::unique_ptr<UserDataManager> manager = std::make_unique<UserDataManager>(*engine);
    UserDataManager& udm = *manager;
    // Every announcement, in order: the balance of CoinAmountChanged, then -1 for CoinChanged.
    std::vector<int64_t> announced;

    // Subscribes before a test calls Initialize, so an announcement made during the start would be
    // recorded too.
    void SetUp() override {
        udm.CoinAmountChanged += [this](int64_t coins) { announced.push_back(coins); };
        udm.CoinChanged += [this] { announced.push_back(-1); };
    }

    void WriteRecord(const UserProgress& progress, const char* name = PrefsManager::kSaveFile) {
        WriteData(name, *SaveFileCodec::Encode(progress));
    }
    // Decodes what is on disk now, independent of the manager. An unreadable file is reported but
    // does not end the test; the blank record returned then lets the remaining checks run.
    UserProgress SavedRecord() {
        const auto record = SaveFileCodec::Decode(ReadData(PrefsManager::kSaveFile));
        EXPECT_TRUE(record);
        return record.value_or(UserProgress{});
    }
    // A started player with a balance, for the purchase tests.
    void StartWithCoins(int64_t coins) {
        // Sets the balance directly in memory, so the file keeps its old one until the next save.
        // Initialize loads an existing save again, so a second call within a test goes on with the
        // levels already bought.
        udm.Initialize();
        udm.Progress.CoinAmount = coins;
        announced.clear();
    }
};

TEST_F(UserDataManagerTest, AFirstStartRegistersAndWritesTheNewPlayer) {
    bool loaded = false;
    // Asks for the flag inside the callback, which proves that the data already counts as loaded
    // when listeners are told.
    udm.OnUserDataLoaded = [&] { loaded = udm.IsUserDataLoaded(); };
    udm.Initialize(42);  // the configuration is not needed
    EXPECT_TRUE(loaded);
    EXPECT_EQ(udm.Progress.UserId, engine->device().UniqueIdentifier());

    const std::string text = SavedText();
    const auto json = Platform::JsonText::Parse(text);
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["level"], 1);
    EXPECT_EQ((*json)["destinationButtonLevel"], 1);
    EXPECT_EQ((*json)["username"], "YOU");
    EXPECT_EQ((*json)["coin"], 0);
    EXPECT_NE(text.find(R"("cameraPos":{"x":0.0,"y":0.0,"z":0.0})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("mapDatabase":[{"MapID":0,"CurrentMapZoneID":0,"PurchasedDestinationCount":1,)"
                        R"("AirPlanes":[{"AirPlaneLevel":0,"AirPlaneCount":1}],"MapTotalAirPlanesCount":1}])"),
              std::string::npos)
        << text;
    // The text has to begin with user_id and, in the check of its last 17 characters, end with
    // currentMapID, so both ends of the member order are pinned.
    EXPECT_EQ(text.rfind(R"({"user_id":")", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - 17), R"("currentMapID":0})");
    EXPECT_TRUE(Logged(" New User Registered!!"));
    EXPECT_TRUE(Logged(" Save User Data"));
    EXPECT_TRUE(Logged(" User Data Saved => " + text));
    // Registering a player is no change of balance, so listeners hear nothing.
    EXPECT_TRUE(announced.empty());
}

TEST_F(UserDataManagerTest, TheNextStartLoadsTheSavedRecord) {
    udm.Initialize();
    bool rewarded = false;
    udm.Progress.CoinAmount = 500;
    // The purchase saves by itself, so the copy taken next equals the file: 500 - 100 = 400 coins
    // and one airplane level.
    udm.AirPlaneEarned(100, rewarded);
    const UserProgress saved = udm.Progress;
    // The first start logged the registration line. Without clearing it, the last check of this
    // test would fail whatever the second start did.
    logLines.clear();

    UserDataManager next(*engine);
    next.Initialize();
    EXPECT_EQ(next.Progress, saved);
    EXPECT_FALSE(Logged("New User Registered!!"));
}

TEST_F(UserDataManagerTest, FilesWithoutARecordRegisterANewPlayerAndAreKeptAside) {
    // These two frames are sound and hold a text without a record, while the other two fail
    // already at the frame. Both kinds must end the same way.
    const std::string framedNull = *Helpers::UserData::BinaryStringFraming::Wrap("null");
    const std::string framedEmpty = *Helpers::UserData::BinaryStringFraming::Wrap("");
    const std::string damaged[] = {framedNull, framedEmpty, "not a save file", std::string(3, '\0')};
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(testing::PrintToString(bytes.substr(0, 30)));
        // Each case gets its own folder and engine, so exactly one file set aside can be expected
        // for each.
        Testing::TempFolder here;
        Platform::EngineOptions options;
        options.dataFolder = here.path();
        Platform::Engine local(backend, options);
        std::filesystem::create_directories(here.path());
        {
            // The inner block closes the stream, so the bytes are on file before the manager reads
            // them.
            std::ofstream out(here.path() / PrefsManager::kSaveFile, std::ios::binary);
            out << bytes;
        }
        UserDataManager fresh(local);
        fresh.Initialize();
        EXPECT_EQ(fresh.Progress.MapSaveDatas.size(), 1u);
        EXPECT_EQ(fresh.Progress.Level, 1);
        // The file that could not be read is still there, beside the new player's save.
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(here.path()))
            if (entry.path().filename().string().rfind("PlayerProgress.dat.unreadable-", 0) == 0) {
                std::ifstream in(entry.path(), std::ios::binary);
                // The file set aside has to be byte for byte what was found, so nothing of the
                // player's data is lost by registering anew.
                EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
                ++kept;
            }
        EXPECT_EQ(kept, 1);
        std::ifstream in(here.path() / PrefsManager::kSaveFile, std::ios::binary);
        EXPECT_TRUE(SaveFileCodec::Decode(std::string(std::istreambuf_iterator<char>(in), {})));
    }
}

TEST_F(UserDataManagerTest, AnUnreadableSaveFallsBackToTheLastGoodBackup) {
    udm.Initialize();
    udm.Progress.CoinAmount = 1000;
    udm.Save();  // the first start's file becomes the backup
    udm.Progress.CoinAmount = 2000;
    udm.Save();
    // Each save turns the previous file into the backup. The files held 0, 1000 and 2000 coins in
    // turn, so after the third write the backup is the one with 1000.
    EXPECT_EQ(SaveFileCodec::Decode(ReadData(PrefsManager::kBackupFile))->CoinAmount, 1000);

    // Forty bytes keep the frame's start and the length, but the length now promises far more text
    // than is left, so the read is refused.
    WriteData(PrefsManager::kSaveFile, ReadData(PrefsManager::kSaveFile).substr(0, 40));  // torn by the disk
    logLines.clear();
    UserDataManager next(*engine);
    next.Initialize();
    EXPECT_EQ(next.Progress.CoinAmount, 1000);
    EXPECT_FALSE(Logged("New User Registered!!"));
    EXPECT_EQ(DataFilesStartingWith("PlayerProgress.dat.unreadable-").size(), 1u);
    // The torn file was moved aside and loading does not write a new one, so until the next save
    // the backup is the sole good copy.
    EXPECT_FALSE(std::filesystem::exists(SavePath()));

    // Even a start that saves nothing leaves the backup to the one after it.
    UserDataManager third(*engine);
    third.Initialize();
    EXPECT_EQ(third.Progress.CoinAmount, 1000);
}

TEST_F(UserDataManagerTest, WhenNothingReadsBothFilesAreKeptAside) {
    WriteData(PrefsManager::kSaveFile, "junk");
    WriteData(PrefsManager::kBackupFile, "junk too");
    udm.Initialize();
    EXPECT_TRUE(Logged("New User Registered!!"));
    // The two prefixes do not overlap, since the backup's name has .bak before .unreadable, so
    // each count stands for its own file.
    EXPECT_EQ(DataFilesStartingWith("PlayerProgress.dat.unreadable-").size(), 1u);
    EXPECT_EQ(DataFilesStartingWith("PlayerProgress.dat.bak.unreadable-").size(), 1u);
    udm.Save();  // and a later save does not take the unreadable backup's place
    EXPECT_EQ(ReadData(DataFilesStartingWith("PlayerProgress.dat.bak.unreadable-")[0]), "junk too");
}

// A full disk, as the process's file size limit makes one.
class FullDisk {
public:
    // The signal is ignored before the limit drops. By default SIGXFSZ ends the process; ignored,
    // a write past the limit just fails with an error the storage can report.
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Sixteen bytes are fewer than the 17 of the frame's header, so no save fits. Lowering the
        // soft limit alone allows the destructor to raise it again without special rights.
        limit.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Raises the limit before the old signal handling returns, so no write can meet the low limit
    // with the default action in force. The limit holds for the whole process, so the tests keep
    // the object in a small block and check results after it.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(UserDataManagerTest, AFailedWriteKeepsTheOldFileAndIsToldOnce) {
    udm.Initialize();
    const std::string before = ReadData(PrefsManager::kSaveFile);
    udm.Progress.CoinAmount = 100;
    bool rewarded = false;
    std::vector<std::string> told;
    udm.OnSaveFailed = [&](const std::string& reason) { told.push_back(reason); };
    {
        // Two purchases fail to save in here, yet the failure is to be told once. The check for
        // one report below depends on having both.
        FullDisk full;
        udm.IncomeEarned(10, rewarded);
        udm.IncomeEarned(10, rewarded);
    }
    EXPECT_EQ(ReadData(PrefsManager::kSaveFile), before);
    // The new bytes go to a temporary file first, which must not be left behind when the write
    // fails.
    EXPECT_FALSE(std::filesystem::exists(DataPath("PlayerProgress.dat.tmp")));
    EXPECT_TRUE(Logged("could not be saved"));
    EXPECT_EQ(told.size(), 1u);
    EXPECT_TRUE(udm.SavePending());
    // The purchases stay booked in memory and the next save stores them.
    EXPECT_EQ(udm.Progress.IncomeButtonLevel, 2);
    // The disk is writable again, so this save stores both income levels bought during the failure
    // and clears the pending mark.
    udm.Save();
    EXPECT_FALSE(udm.SavePending());
    EXPECT_EQ(SavedRecord().IncomeButtonLevel, 2);
}

TEST_F(UserDataManagerTest, AFirstStartThatCannotWriteStillStarts) {
    bool loaded = false;
    udm.OnUserDataLoaded = [&] { loaded = true; };
    {
        FullDisk full;
        // The record cannot be stored, but the player still gets one map and the loaded callback;
        // the failure goes to the log.
        udm.Initialize();
    }
    EXPECT_TRUE(loaded);
    EXPECT_EQ(udm.Progress.MapSaveDatas.size(), 1u);
    EXPECT_TRUE(Logged("could not be saved"));
}

TEST_F(UserDataManagerTest, CreditsAndDebitsOfNothingChangeAndAnnounceNothing) {
    StartWithCoins(50);
    // An amount of zero or less is ignored by both credit and debit, so it neither moves the
    // balance nor wakes the listeners.
    udm.CoinSpent(0);
    udm.CoinEarned(-5);
    udm.CoinEarnedAirPlane(0);
    EXPECT_EQ(udm.Progress.CoinAmount, 50);
    EXPECT_TRUE(announced.empty());

    udm.CoinEarned(10);
    udm.CoinSpent(100);  // not checked against the balance
    udm.CoinEarnedAirPlane(3);
    // 50 + 10 = 60, then 60 - 100 = -40, then -40 + 3 = -37. Each change announces the new balance
    // first and the plain signal, noted as -1, after it.
    EXPECT_EQ(announced, (std::vector<int64_t>{60, -1, -40, -1, -37, -1}));
    // While this returns true, airplane income counts double: -37 + 2 * 3 = -31.
    udm.Income2X = [] { return true; };
    udm.CoinEarnedAirPlane(3);
    EXPECT_EQ(udm.Progress.CoinAmount, -31);
}

TEST_F(UserDataManagerTest, TheBalanceStopsAtItsLimits) {
    // One below the largest value, so adding 10 would overflow, which is undefined for signed
    // integers. The balance has to stop at the limit instead, and likewise at the lower end.
    StartWithCoins(INT64_MAX - 1);
    udm.CoinEarned(10);
    EXPECT_EQ(udm.Progress.CoinAmount, INT64_MAX);
    udm.Progress.CoinAmount = INT64_MIN + 1;
    udm.CoinSpent(10);
    EXPECT_EQ(udm.Progress.CoinAmount, INT64_MIN);
}

TEST_F(UserDataManagerTest, PurchasesPayBookAndSave) {
    struct Case {
        const char* name;
        bool rewarded;
        int64_t price;
        int64_t coinsAfter;
        std::vector<int64_t> announcements;
    };
    // A paid purchase announces twice, once for the debit and once for the booking, both with 100
    // - 30 = 70. A rewarded purchase or one with a price of 0 debits nothing, so just the booking
    // is heard.
    const Case cases[] = {
        {"paid", false, 30, 70, {70, -1, 70, -1}},
        {"rewarded: free, the flag cleared", true, 30, 100, {100, -1}},
        {"a price of nothing", false, 0, 100, {100, -1}},
    };
    using Purchase = void (*)(UserDataManager&, int64_t, bool&);
    struct Kind {
        const char* name;
        Purchase purchase;
        // A pointer to the member that this kind of purchase raises, so one loop can check all
        // four kinds.
        int UserProgress::*level;
        bool isDestination;
    };
    const Kind kinds[] = {
        {"airplane", [](UserDataManager& m, int64_t p, bool& r) { m.AirPlaneEarned(p, r); },
         &UserProgress::AirPlaneButtonLevel, false},
        {"destination", [](UserDataManager& m, int64_t p, bool& r) { m.DestinationEarned(p, r); },
         &UserProgress::DestinationButtonLevel, true},
        {"income", [](UserDataManager& m, int64_t p, bool& r) { m.IncomeEarned(p, r); },
         &UserProgress::IncomeButtonLevel, false},
        {"merge", [](UserDataManager& m, int64_t p, bool& r) { m.MergeEarned(p, r); }, &UserProgress::MergeButtonLevel,
         false},
    };
    for (const Kind& kind : kinds)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ", " + c.name);
            // Starts from the record saved by the previous case, so levels keep growing through
            // the loops. That is why the level is compared with the one read just before the
            // purchase.
            StartWithCoins(100);
            const int levelBefore = udm.Progress.*kind.level;
            bool rewarded = c.rewarded;
            kind.purchase(udm, c.price, rewarded);
            // The flag is passed by reference and must be false afterwards, otherwise the next
            // purchase would be free as well.
            EXPECT_FALSE(rewarded);
            EXPECT_EQ(udm.Progress.CoinAmount, c.coinsAfter);
            EXPECT_EQ(udm.Progress.*kind.level, levelBefore + 1);
            // A destination announces once more, between its two steps.
            std::vector<int64_t> expected = c.announcements;
            // A paid destination is thus heard as 70, -1 three times over.
            if (kind.isDestination) expected.insert(expected.end(), {c.coinsAfter, -1});
            EXPECT_EQ(announced, expected);
            // Comparing the whole record shows that the save comes after everything is booked; a
            // field changed later would differ from the file.
            EXPECT_EQ(SavedRecord(), udm.Progress);
        }
}

TEST_F(UserDataManagerTest, ADestinationIsALevelAndADestinationOfTheCurrentMap) {
    StartWithCoins(0);
    std::vector<std::string> reports;
    udm.ReportLevelCompleted = [&](int level) { reports.push_back("completed " + std::to_string(level)); };
    udm.ReportLevelStarted = [&](int level) { reports.push_back("started " + std::to_string(level)); };
    bool rewarded = false;
    udm.Progress.AirPlaneOnlyLimit = 4;
    udm.DestinationEarned(0, rewarded);
    // Both reports carry the level reached, 2, and the completed one comes first.
    EXPECT_EQ(reports, (std::vector<std::string>{"completed 2", "started 2"}));
    EXPECT_EQ(udm.Progress.Level, 2);
    // Buying a destination sets this count back from 4 to 0.
    EXPECT_EQ(udm.Progress.AirPlaneOnlyLimit, 0);
    EXPECT_EQ(udm.Progress.MapSaveDatas[0].PurchasedDestinationCount, 2);
}

TEST_F(UserDataManagerTest, AMergePurchaseMergesOnlyWhatMayMerge) {
    StartWithCoins(100);
    bool rewarded = false;
    udm.Progress.MapSaveDatas[0].AirPlanes = {{2, 4}, {3, 1}};
    udm.Progress.MapSaveDatas[0].MapTotalAirPlanesCount = 5;
    udm.MergeEarned(10, rewarded);
    // Three planes of level 2 become one of level 3: 4 - 3 = 1 is left and 1 + 1 = 2 are there.
    // The total falls by two, from 5 to 3.
    EXPECT_EQ(udm.Progress.MapSaveDatas[0].AirPlanes, (Planes{{2, 1}, {3, 2}}));
    EXPECT_EQ(udm.Progress.MapSaveDatas[0].MapTotalAirPlanesCount, 3);
    EXPECT_EQ(udm.Progress.MergeCameraChangedAmount, 1);

    udm.Progress.MapSaveDatas[0].AirPlanes = {{1, 3}, {9, 3}};
    // Three equal planes are not enough by themselves: levels 1 and 9 each have three here, and
    // neither may merge.
    EXPECT_FALSE(udm.MergeActive());
    udm.MergeEarned(10, rewarded);  // still paid and counted
    // Two purchases at 10 each leave 100 - 20 = 80, although the second merged nothing.
    EXPECT_EQ(udm.Progress.CoinAmount, 80);
    EXPECT_EQ(udm.Progress.MergeButtonLevel, 2);
    EXPECT_EQ(udm.Progress.MapSaveDatas[0].AirPlanes, (Planes{{1, 3}, {9, 3}}));
}

TEST_F(UserDataManagerTest, BuyingAMapStartsThePricesOverAndKeepsTheLevel) {
    StartWithCoins(1000);
    udm.Progress.AirPlaneButtonLevel = 7;
    udm.Progress.DestinationButtonLevel = 12;
    udm.Progress.IncomeButtonLevel = 3;
    udm.Progress.MergeButtonLevel = 2;
    udm.Progress.Level = 12;
    udm.Progress.AirPlaneOnlyLimit = 2;
    udm.MapEarned(1, 400);
    const UserProgress& p = udm.Progress;
    // The four button levels return to the values of a first start, where the destination begins
    // at 1 and the others at 0. The player's level and the airplane limit belong to the player's
    // progress and stay.
    EXPECT_EQ(p.AirPlaneButtonLevel, 0);
    EXPECT_EQ(p.DestinationButtonLevel, 1);
    EXPECT_EQ(p.IncomeButtonLevel, 0);
    EXPECT_EQ(p.MergeButtonLevel, 0);
    EXPECT_EQ(p.Level, 12);
    EXPECT_EQ(p.AirPlaneOnlyLimit, 2);
    EXPECT_EQ(p.CurrentMapID, 1);
    // Ends the test if the new map was not added, since the next line reads it by index.
    ASSERT_EQ(p.MapSaveDatas.size(), 2u);
    EXPECT_EQ(p.MapSaveDatas[1], MapSaveData{}.Initialize(1));
    EXPECT_EQ(p.CoinAmount, 600);
    // 1000 - 400 = 600, announced for the debit and again for the booking.
    EXPECT_EQ(announced, (std::vector<int64_t>{600, -1, 600, -1}));
    EXPECT_EQ(SavedRecord(), p);
}

TEST_F(UserDataManagerTest, ZonesAndTheRestOfTheBook) {
    StartWithCoins(100);
    udm.ZoneEarned(40);
    EXPECT_EQ(udm.Progress.MapSaveDatas[0].CurrentMapZoneID, 1);
    EXPECT_EQ(announced, (std::vector<int64_t>{60, -1, 60, -1}));

    udm.CustomLevelAirPlaneEarned(0);
    EXPECT_EQ(udm.Progress.MapSaveDatas[0].AirPlanes, (Planes{{0, 2}}));
    // The zone purchase above saved the map with one plane, and the added plane does not save, so
    // the file is still one behind.
    EXPECT_EQ(SavedRecord().MapSaveDatas[0].AirPlanes, (Planes{{0, 1}}));  // memory only

    udm.OfferFirstLoginShowPopupEarned(2);
    udm.OfferFirstLoginShowPopupEarned(4);  // sets nothing, still saves
    EXPECT_TRUE(SavedRecord().IncomeOfferFirstLoginShowPopup);
    EXPECT_FALSE(SavedRecord().SpeedOfferFirstLoginShowPopup);

    udm.ActiveDarkMode(true);
    udm.LevelPassed();
    // Neither the dark mode nor the passed level saves by itself, so the file still has the old
    // value.
    EXPECT_FALSE(SavedRecord().IsDarkMode);
    udm.AskedToUpdate("1.7");
    EXPECT_EQ(SavedRecord().LastAskedAppVersion, "1.7");
    // Each save writes the whole record, so the version question also carries the earlier dark
    // mode and level to disk.
    EXPECT_TRUE(SavedRecord().IsDarkMode);
    EXPECT_EQ(SavedRecord().Level, 2);

    udm.ChangeUserName("Ada");
    udm.LeaderBoardTutorialEarned();
    EXPECT_EQ(SavedRecord().UserName, "Ada");
    EXPECT_EQ(SavedRecord().LeaderBoardTutorial, 1);
}

TEST_F(UserDataManagerTest, ADamagedCurrentMapIndexIsNoCrash) {
    StartWithCoins(100);
    // There is one map, so index 7 points past the list. Calls that use the current map have to
    // check the index before they read.
    udm.Progress.CurrentMapID = 7;
    bool rewarded = false;
    udm.DestinationEarned(10, rewarded);
    udm.ZoneEarned(10);
    EXPECT_FALSE(udm.MergeActive());
    // Both purchases are still paid, 100 - 10 - 10 = 80, although there is no map to book them on.
    EXPECT_EQ(udm.Progress.CoinAmount, 80);
    EXPECT_TRUE(Logged("has no save record"));
}

TEST_F(UserDataManagerTest, DeletingTheDataLeavesTheRecordInMemory) {
    udm.Initialize();
    udm.Save();  // makes a backup too
    // The settings live in the same storage under their own key, and the deletion below has to
    // remove them along with both save files.
    ASSERT_TRUE(engine->storage().SetString("settings", "{}"));
    udm.DeleteUserData();
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_FALSE(std::filesystem::exists(DataPath(PrefsManager::kBackupFile)));
    EXPECT_FALSE(engine->storage().HasKey("settings"));
    // Deletion affects the stored data alone; the running game keeps its record with its one map.
    EXPECT_EQ(udm.Progress.MapSaveDatas.size(), 1u);

    UserDataManager next(*engine);
    next.Initialize();
    EXPECT_TRUE(Logged("New User Registered!!"));
}

}  // namespace
