// The whole game booted on damaged save files, next to a sound backup: each damage is named in the
// log, a record the loader cannot trust is never played (nor, later, kept as the backup), and ten
// purchases afterwards take exactly the prices of what they book.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "framework/notifications/InfoText.h"
#include "game/airplanes/AirPlane.h"
#include "game/airplanes/AirPlaneServices.h"
#include "game/flow/SaveRetry.h"
#include "game/map/Map.h"
#include "game/map/MapManager.h"
#include "game/ui/incremental/Button_AirPlane.h"
#include "game/ui/incremental/Button_Destination.h"
#include "game/ui/incremental/Button_Income.h"
#include "game/ui/incremental/Button_Merge.h"
#include "game/user/BinaryStringFraming.h"
#include "game/user/SaveFileCodec.h"
#include "game/user/UserProgressCheck.h"
#include "scenarios/BootFixture.h"

namespace {

using Helpers::User::MapSaveData;
using Helpers::User::UserProgress;
using Helpers::User::UserProgressCheck;
using Helpers::UserData::BinaryStringFraming;
using Helpers::UserData::PrefsManager;
using Helpers::UserData::SaveFileCodec;

// Each damage or disk fault is played in a folder of its own. A test sets the folder before it
// calls Write or Read and hands the same one to Boot, or the helpers and the game would look at
// different files.
class DamagedSaveScenarioTest : public Testing::BootFixture {
protected:
    std::filesystem::path folder;

    // Writes the bytes as they are. No game has run in the folder yet, so the directory is made
    // here. The stream is a temporary, so the file is closed before the call returns and Boot can
    // read it.
    void Write(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    // Reads with a plain stream instead of the engine's storage, so faults injected there do not
    // touch it. A missing file gives nullopt.
    std::optional<UserProgress> Read(const std::string& name) {
        std::ifstream in(folder / name, std::ios::binary);
        if (!in) return std::nullopt;
        return SaveFileCodec::Decode(std::string(std::istreambuf_iterator<char>(in), {}));
    }

    int64_t AirPlanesShown() {
        std::vector<Game::AirPlanes::AirPlane*> planes;
        Game::Map::MapManager::Instance()->CurrentMap()->AirPlaneParent()->GetComponentsInChildren(planes, true);
        return static_cast<int64_t>(planes.size());
    }

    // Taps a purchase button and checks that the coins it took are its price when it booked the
    // purchase, and none when it did not; the flights paid meanwhile are taken out.
    template <class Button>
    void Buy(const char* name, const std::function<int64_t(const UserProgress&)>& booked) {
        SCOPED_TRACE(name);
        auto* button = engine().FindComponent<Button>();
        ASSERT_NE(button, nullptr);
        // A reference, so it shows the balance after the purchase, while price, coins and bookings
        // are copied before the tap. The coins and the flights' pay are noted together, which lets
        // pay that arrives during the waits cancel out.
        const UserProgress& progress = User().Progress;
        const int64_t price = button->ButtonPrice();
        const int64_t coins = progress.CoinAmount;
        const int64_t bookedBefore = booked(progress);
        const int64_t paidBefore = flightsPaid;
        WaitForPlayScreen();
        Tap(name);
        Frames(30);
        // Starting at 1000 coins, with flights paying 30 meanwhile and the balance ending at 930,
        // this gives 1000 + 30 - 930 = 100 spent.
        const int64_t spent = coins + (flightsPaid - paidBefore) - progress.CoinAmount;
        const int64_t bookings = booked(progress) - bookedBefore;
        EXPECT_GE(bookings, 0);
        EXPECT_LE(bookings, 1);
        EXPECT_EQ(spent, bookings == 1 ? price : 0) << "coins taken without booking what they bought";
        spentInAll += spent;
        bought += bookings;
        EXPECT_EQ(AirPlanesShown(), progress.CurrentMapData()->MapTotalAirPlanesCount);
    }

    // Fed by the FlightCompleted handler the test attaches; without it, Buy would mistake flight
    // income for a lower price.
    int64_t flightsPaid = 0;
    int64_t spentInAll = 0;
    int64_t bought = 0;
};

// Puts the JSON into the frame a save file carries, so the loader gets past the framing and meets
// the damage inside the record.
std::string Framed(const std::string& json) { return *BinaryStringFraming::Wrap(json); }

TEST_F(DamagedSaveScenarioTest, EveryDamageIsNamedAndNoPurchaseTakesCoinsWithoutBookingWhatItSold) {
    UserProgress sound;
    // The id marks this record: whether the player loaded later is called backup tells which of
    // the two files the game took.
    sound.UserId = "backup";
    sound.CoinAmount = 777;
    sound.MapSaveDatas = {MapSaveData{}.Initialize(0)};
    const std::string backup = *SaveFileCodec::Encode(sound);

    struct Case {
        const char* name;
        std::string save;
        // Whether the game plays the backup (else the mended save), and what the log must say.
        bool fromBackup;
        const char* logged;
    };
    // One airplane of level 0 with a matching total, sound in itself, so the cases that use it are
    // damaged elsewhere. With a single map, for example, the one valid currentMapID is 0, and 1 is
    // already past the end.
    const std::string planes = R"("AirPlanes":[{"AirPlaneLevel":0,"AirPlaneCount":1}],"MapTotalAirPlanesCount":1)";
    // The first three records merely lack a map and are mended. The others hold a value that
    // breaks the rules or cannot be read at all, and there the backup is played.
    const Case cases[] = {
        {"an empty record", "{}", false, "was mended: the record had no map"},
        {"no map list", R"({"coin":5000,"user_id":"mended"})", false, "was mended"},
        {"an empty map list", R"({"mapDatabase":[],"coin":5000})", false, "was mended"},
        {"the current map past its maps", R"({"mapDatabase":[{"MapID":0,)" + planes + R"(}],"currentMapID":1})", true,
         "currentMapID 1 is not one of the 1 maps"},
        {"the balance as a text", R"({"coin":"4321","mapDatabase":[{"MapID":0,)" + planes + "}]}", true,
         "the member \"coin\" is of the wrong type"},
        {"airplanes no play can bring",
         R"({"mapDatabase":[{"MapID":0,"AirPlanes":[{"AirPlaneLevel":0,"AirPlaneCount":100000}],)"
         R"("MapTotalAirPlanesCount":100000}]})",
         true, "holds 100000 airplanes, more than play can bring"},
        {"a negative count",
         R"({"mapDatabase":[{"MapID":0,"AirPlanes":[{"AirPlaneLevel":0,"AirPlaneCount":-1}],"MapTotalAirPlanesCount":-1}]})",
         true, "counts -1 airplanes of level 0"},
        {"a level past the top",
         R"({"mapDatabase":[{"MapID":0,"AirPlanes":[{"AirPlaneLevel":12,"AirPlaneCount":1}],)"
         R"("MapTotalAirPlanesCount":1}]})",
         true, "has airplanes of level 12"},
        {"bytes that are no save", "not a save at all", true, "cannot be read"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder = temp.path() / ("case-" + std::to_string(index++));
        // The fixture keeps the log across boots, so an earlier case's line could otherwise
        // satisfy the search below.
        logLines.clear();
        Write(PrefsManager::kBackupFile, backup);
        Write(PrefsManager::kSaveFile, c.save.front() == '{' ? Framed(c.save) : c.save);
        Boot(std::nullopt, [&](Game::Flow::GameOptions& options) { options.dataFolder = folder; });
        ASSERT_TRUE(RunUntilPlayScene());
        Frames(2);
        EXPECT_TRUE(Logged(c.logged)) << "the log names the damage";
        const UserProgress& progress = User().Progress;
        EXPECT_EQ(progress.UserId == std::optional<std::string>("backup"), c.fromBackup);
        ASSERT_EQ(UserProgressCheck::FindProblem(progress), std::nullopt);

        flightsPaid = spentInAll = bought = 0;
        std::vector<Game::AirPlanes::AirPlane*> shown;
        Game::Map::MapManager::Instance()->CurrentMap()->AirPlaneParent()->GetComponentsInChildren(shown, true);
        ASSERT_FALSE(shown.empty());
        // The signal is reached through an airplane, so one must be in the scene. The handler is
        // attached anew for each case because Boot has replaced the game, and before the first Buy
        // so that no pay is missed.
        shown[0]->Services().FlightCompleted +=
            [this](const Game::AirPlanes::FlightReport& report) { flightsPaid += report.paid; };
        SetCoins(1'000'000);
        Frames(72);  // past the buttons' wait after the scene's start
        // These functions each pick the number that a purchase on one button raises by one; Buy
        // reads it before and after the tap.
        const auto airplanes = [](const UserProgress& p) {
            return int64_t{p.CurrentMapData()->MapTotalAirPlanesCount};
        };
        const auto destinations = [](const UserProgress& p) {
            return int64_t{p.CurrentMapData()->PurchasedDestinationCount};
        };
        const auto incomes = [](const UserProgress& p) { return int64_t{p.IncomeButtonLevel}; };
        const auto merges = [](const UserProgress& p) { return int64_t{p.MergeButtonLevel}; };
        Buy<Game::UI::Button_AirPlane>("button.airplane", airplanes);
        Buy<Game::UI::Button_AirPlane>("button.airplane", airplanes);
        Buy<Game::UI::Button_Merge>("button.merge", merges);
        Buy<Game::UI::Button_Destination>("button.destination", destinations);
        Buy<Game::UI::Button_Income>("button.income", incomes);
        Buy<Game::UI::Button_AirPlane>("button.airplane", airplanes);
        Buy<Game::UI::Button_Destination>("button.destination", destinations);
        Buy<Game::UI::Button_Income>("button.income", incomes);
        Buy<Game::UI::Button_AirPlane>("button.airplane", airplanes);
        Buy<Game::UI::Button_Merge>("button.merge", merges);
        // Buy accepts a tap that books nothing and costs nothing, so ten refused taps would pass
        // it. At least six of the ten have to succeed.
        EXPECT_GE(bought, 6) << "the purchases went through";

        // What stands on the disk keeps the rules, the backup too.
        for (const char* name : {PrefsManager::kSaveFile, PrefsManager::kBackupFile}) {
            // Checked before the explicit save below, so this is what the purchases left by
            // themselves. A damaged save moved into the backup's place would fail here.
            const auto stored = Read(name);
            ASSERT_TRUE(stored) << name;
            EXPECT_EQ(UserProgressCheck::FindProblem(*stored), std::nullopt) << name;
        }
        User().SaveUserData();
        EXPECT_EQ(*Read(PrefsManager::kSaveFile), progress);
    }
}

TEST_F(DamagedSaveScenarioTest, APurchaseWhoseSaveFailsIsWholeAndReachesTheDiskWhenItComesBack) {
    // These steps of storing a file fail in turn, since the old save has to survive whether the
    // write stops at the opening or at the final rename.
    const Platform::StorageStep steps[] = {Platform::StorageStep::Open, Platform::StorageStep::Write,
                                           Platform::StorageStep::Sync, Platform::StorageStep::Close,
                                           Platform::StorageStep::Rename};
    int index = 0;
    for (const Platform::StorageStep failing : steps) {
        SCOPED_TRACE(index);
        folder = temp.path() / ("disk-" + std::to_string(index++));
        Boot(std::nullopt, [&](Game::Flow::GameOptions& options) { options.dataFolder = folder; });
        ASSERT_TRUE(RunUntilPlayScene());
        Frames(2);
        SetCoins(1'000'000);
        Frames(72);  // past the buttons' wait after the scene's start
        const auto before = Read(PrefsManager::kSaveFile);
        ASSERT_TRUE(before);

        // Captured by reference, so clearing it below brings the disk back without replacing the
        // handler.
        bool diskFails = true;
        engine().storage().SetFaults([&](Platform::StorageStep step, const std::filesystem::path& path) {
            // Matches by prefix, so a file named after the save with something added fails as
            // well. The handler answers with an errno value, or 0 to let the step through.
            const bool saveFile = path.filename().string().starts_with(PrefsManager::kSaveFile);
            return diskFails && saveFile && step == failing ? ENOSPC : 0;
        });
        const int64_t shown = AirPlanesShown();
        Tap("button.airplane");
        Tap("button.income");
        const UserProgress& progress = User().Progress;
        EXPECT_EQ(AirPlanesShown(), shown + 1) << "the airplane bought is in the scene";
        EXPECT_EQ(progress.CurrentMapData()->MapTotalAirPlanesCount, shown + 1);
        EXPECT_EQ(progress.IncomeButtonLevel, 1);
        EXPECT_EQ(Read(PrefsManager::kSaveFile), before) << "the old save stays whole";
        EXPECT_TRUE(User().SavePending());
        auto* info = Helpers::Notifications::InfoText::Instance();
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->IsShowing());
        EXPECT_EQ(info->PrevType(), Helpers::Notifications::InfoText::Type::SaveFailed);
        EXPECT_TRUE(Logged("could not be saved"));

        // The disk comes back; with no purchase and no focus change, the retry stores the record.
        diskFails = false;
        // The retry time in frames at 60 a second, with 2 to spare: 5 seconds would be 302 frames.
        Frames(static_cast<int>(Game::Flow::SaveRetry::kRetrySeconds * 60.0f) + 2);
        EXPECT_FALSE(User().SavePending());
        const auto after = Read(PrefsManager::kSaveFile);
        ASSERT_TRUE(after);
        EXPECT_EQ(after->CurrentMapData()->MapTotalAirPlanesCount, shown + 1);
        EXPECT_EQ(after->IncomeButtonLevel, 1);
        EXPECT_EQ(after->AirPlaneButtonLevel, progress.AirPlaneButtonLevel);
        // The handler refers to a local variable of this round, so it is removed before that
        // variable goes.
        engine().storage().SetFaults({});
    }
}

}  // namespace

namespace {

class UnreadableDiskScenarioTest : public Testing::BootFixture {};

TEST_F(UnreadableDiskScenarioTest, ASaveTheDiskWillNotGiveStopsTheBootAndIsLeftAlone) {
    Boot();
    ASSERT_TRUE(RunUntilPlayScene());
    User().Progress.CoinAmount = 4321;
    User().SaveUserData();
    User().SaveUserData();  // a backup too
    const auto folder = temp.path() / "data";
    // Sorted because directory_iterator gives no fixed order; a file renamed, added or removed
    // then shows as a difference between two lists.
    const auto names = [&] {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) found.push_back(entry.path().filename());
        std::sort(found.begin(), found.end());
        return found;
    };

    for (const int error : {EACCES, EIO}) {
        SCOPED_TRACE(error);
        const auto before = names();
        // Make leaves the game unbooted, so the fault is in place before the save is first read.
        Make();
        engine().storage().SetFaults([error](Platform::StorageStep step, const std::filesystem::path& path) {
            // Only opening the save itself fails. The backup stays readable, so a game that
            // quietly fell back to it would reach the play scene and fail the check below.
            return step == Platform::StorageStep::Open && path.filename() == PrefsManager::kSaveFile ? error : 0;
        });
        logLines.clear();
        app->Boot();
        EXPECT_FALSE(RunUntilPlayScene(300)) << "no game over a save that may be whole";
        ASSERT_NE(View(), nullptr);
        EXPECT_TRUE(View()->Stopped());
        EXPECT_FALSE(User().IsUserDataLoaded());
        EXPECT_TRUE(User().LoadFailure().has_value());
        EXPECT_TRUE(Logged(std::strerror(error)));
        EXPECT_NE(TextOf("ProblemMessage/Message").find("Your saved progress cannot be read"), std::string::npos);
        // A focus change while the message shows writes nothing either.
        engine().application().focusChanged.Emit(false);
        EXPECT_EQ(names(), before) << "nothing moved aside, nothing new written";
    }
    // With the disk back, the player is there again.
    Boot();
    ASSERT_TRUE(RunUntilPlayScene());
    // This balance was saved before the failed starts, so neither a new player nor an overwritten
    // record could pass here.
    EXPECT_EQ(User().Progress.CoinAmount, 4321);
}

}  // namespace
