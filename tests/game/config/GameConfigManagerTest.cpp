/*
 * Feeds the configuration manager local texts and remote JSON, and checks which of them reach its
 * ConfigData and the static constant holders. MakeEngine registers the local texts with a fresh
 * engine, and Load builds the remote file and a manager over it, runs the initialization and
 * reports whether it completed. The holders are shared by the whole process, so MakeEngine and
 * TearDown reset them. Load does not, which means that a second Load in the same test starts from
 * the constants the first one left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/config/RemoteConfigFile.h"
#include "game/config/AirPlaneConstants.h"
#include "game/config/ConstantHolders.h"
#include "game/config/GameConfigManager.h"
#include "game/config/GameConstants.h"
#include "game/config/IncrementalConstants.h"
#include "game/config/RewardedConstants.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/TempFolder.h"

namespace {

using namespace Game::Config;
using Helpers::Config::RemoteConfigFile;

// An engine whose assets folder is empty, so each test supplies exactly the local texts it names.
class GameConfigManagerTest : public ::testing::Test {
protected:
    Testing::TempFolder assets;
    Platform::HeadlessBackend backend;
    std::unique_ptr<Platform::Engine> engine;
    std::vector<std::string> logLines;
    // Counts error lines apart from the others, so a test can ask whether a failed load was
    // reported.
    int errorLines = 0;
    Platform::Log::Sink previousSink;

    void SetUp() override {
        // The sink writes into this fixture's members, so TearDown has to put the previous one
        // back before the fixture is gone.
        previousSink = Platform::Log::SetSink([this](Platform::LogLevel level, std::string_view line) {
            logLines.emplace_back(line);
            if (level == Platform::LogLevel::Error) ++errorLines;
        });
        MakeEngine();
    }

    void TearDown() override {
        Platform::Log::SetSink(previousSink);
        // The manager was built over the engine and goes first.
        manager.reset();
        engine.reset();
        Game::Config::ResetAllHolders();
    }

    // A fresh engine with the local texts below, but for the one at `missing`; the constants as
    // before any loading.
    void MakeEngine(std::string_view missing = {}) {
        // Same order as in TearDown: the manager goes before its engine, and the constants are
        // cleared before anything new is loaded.
        manager.reset();
        engine.reset();
        Game::Config::ResetAllHolders();
        Platform::EngineOptions options;
        options.assetsFolder = assets.path();
        options.dataFolder = assets.path() / "data";
        engine = std::make_unique<Platform::Engine>(backend, options);
        // With the default empty `missing` no path matches, so all the texts are added.
        for (const auto& [path, text] : kLocalTexts)
            if (path != missing) engine->resources().AddText(path, text);
    }

    // The numbers are chosen to be told apart from the other sources: the base text says 45 and
    // 9.5 where the remote defaults are 90 and 3, and the airplane section's multiplyCapacity of 2
    // marks a result that came from the local text.
    static inline const std::vector<std::pair<std::string, std::string>> kLocalTexts = {
        {"Config/config", R"({"version":"7","inter_timer":45,"rewarded_multiplier":9.5,
            "latest_version":{"android_version":"1.6","android_status":1},
            "notification_data":[{"notification_id":"n1","title":"T","text":"B","fire_time_type":"Hour","fire_delay":8}]})"},
        {"Config/game_constants_config",
         R"({"leaderBoardShowDestinationCount":4,"rateUsShowPopupDestinationLevel":6,
                              "mergeCameraMaxChangedAmount":2,"rewardedAfterInterTimeReset":true})"},
        {"Config/game_incremental_config",
         R"({"airPlaneStartPrice":100,"airPlaneValue":50,"airPlaneMultiply":10.0,"incomeIncreaseAmount":0.1})"},
        {"Config/game_rewarded_config",
         R"({"speedOfferTimerLimit":60,"incomeJetOfferTimerLimit":45,"isAllOfferDelay":true})"},
        {"Config/game_map_config",
         R"({"mapZonePriceData":[{"mapID":0,"mapPrice":0,"zonePrices":[{"zoneID":0,"zonePrice":0},
                              {"zoneID":1,"zonePrice":2500}]},{"mapID":1,"mapPrice":900000}]})"},
        {"Config/game_airplane_config",
         R"({"multiplyCapacity":2,"unitDistanceRevenue":0.5,"limitPerDestination":3,"minSpeedAmount":1})"},
    };

    // Loads with the given remote values and reports whether the configuration completed.
    bool Load(std::string_view remoteJson = "{}") {
        remote = std::make_unique<RemoteConfigFile>(RemoteConfigFile::Text{remoteJson});
        manager = std::make_unique<GameConfigManager>(*engine, *remote);
        // Set before OnInitialize, because the event is raised during that call; set later, it
        // would be missed.
        manager->OnConfigLoaded = [this] { ++loadedEvents; };
        manager->OnInitialize();
        return manager->IsInitialized();
    }

    std::unique_ptr<RemoteConfigFile> remote;
    std::unique_ptr<GameConfigManager> manager;
    // Adds up over repeated loads, so a test that loads more than once has to zero it before
    // counting.
    int loadedEvents = 0;
};

TEST_F(GameConfigManagerTest, WithoutRemoteValuesEverySectionIsLocal) {
    ASSERT_TRUE(Load());
    EXPECT_EQ(loadedEvents, 1);
    const ConfigData& config = manager->GetConfig();
    // The remote defaults replace the local base text's values.
    EXPECT_EQ(config.InterTimer, 90);
    // The local text says 9.5, so a 3 here can only be the remote default.
    EXPECT_EQ(config.RewardedMultiplier, 3.0f);
    // No remote value stands for the version, so the local text's stays.
    EXPECT_EQ(config.ConfigVersion, "7");
    ASSERT_TRUE(config.LatestVersion);
    EXPECT_EQ(config.LatestVersion->AndroidVersion, "1.6");
    ASSERT_EQ(config.NotificationDatas.size(), 1u);
    // The text "Hour" is turned into the enum value.
    EXPECT_EQ(config.NotificationDatas[0].FireTimeSettings, FireTimeSettings::Hour);
    EXPECT_EQ(config.NotificationDatas[0].Body, "B");

    // Each section reached its constants.
    EXPECT_EQ(GameConstants::values.LeaderBoardShowDestinationCount, 4);
    EXPECT_EQ(GameConstants::values.RateUsShowPopupDestinationLevel, 6);
    EXPECT_TRUE(GameConstants::values.RewardedAfterInterTimeReset);
    EXPECT_EQ(IncrementalConstants::values.AirPlaneStartPrice, 100);
    EXPECT_EQ(IncrementalConstants::values.IncomeIncreaseAmount, 0.1f);
    EXPECT_EQ(IncrementalConstants::values.MergeStartPrice, 0);  // missing members read as 0
    EXPECT_EQ(RewardedConstants::values.SpeedOfferTimerLimit, 60.0f);
    // The JSON member is called incomeJetOfferTimerLimit, unlike the field it fills. Renaming one
    // to match the other would break the link.
    EXPECT_EQ(RewardedConstants::values.IncomeOfferTimerLimit, 45.0f);
    EXPECT_TRUE(RewardedConstants::values.IsAllOfferDelay);
    ASSERT_EQ(GameConstants::values.MapZonePriceData.size(), 2u);
    ASSERT_EQ(GameConstants::values.MapZonePriceData[0].MapZonePrices.size(), 2u);
    EXPECT_EQ(GameConstants::values.MapZonePriceData[0].MapZonePrices[1].ZonePrice, 2500);
    EXPECT_EQ(GameConstants::values.MapZonePriceData[1].MapPrice, 900000);
    // The second map's entry has no zonePrices at all, which reads as an empty list and not as an
    // unreadable section.
    EXPECT_TRUE(GameConstants::values.MapZonePriceData[1].MapZonePrices.empty());
    EXPECT_EQ(AirPlaneConstants::values.MultiplyCapacity, 2.0f);
    EXPECT_EQ(AirPlaneConstants::values.LimitPerDestination, 3);
}

// A later game of the same process (the runner's, a test's) must start from nothing loaded: one
// call puts every holder back, whichever of its values the loading reached.
TEST_F(GameConfigManagerTest, ResettingAllHoldersUndoesTheLoadingOfEachOfThem) {
    ASSERT_TRUE(Load());
    // The holders' value types differ, so each row wraps its own comparison with a freshly
    // constructed Values in a function.
    const struct {
        const char* holder;
        std::function<bool()> asBeforeLoading;
    } holders[] = {
        {"GameConstants", [] { return GameConstants::values == GameConstants::Values{}; }},
        {"AirPlaneConstants", [] { return AirPlaneConstants::values == AirPlaneConstants::Values{}; }},
        {"IncrementalConstants", [] { return IncrementalConstants::values == IncrementalConstants::Values{}; }},
        {"RewardedConstants", [] { return RewardedConstants::values == RewardedConstants::Values{}; }},
    };
    // Without this first pass, a holder that loading never touched would pass the check after the
    // reset without proving anything.
    for (const auto& h : holders) EXPECT_FALSE(h.asBeforeLoading()) << h.holder << " was not loaded";
    ResetAllHolders();
    for (const auto& h : holders) EXPECT_TRUE(h.asBeforeLoading()) << h.holder << " kept a loaded value";
}

TEST_F(GameConfigManagerTest, InterTimerAndMultiplierFromRemote) {
    // A remote 0 comes out as 30, not as the default 90, while 75 and 120 pass unchanged. Numbers
    // written as strings are accepted. A fraction for the timer, a word for the multiplier, null,
    // and 99999999999, which does not fit 32 bits, give the default, and so does a member left
    // out, like the multiplier in the first row.
    const struct {
        const char* remote;
        int32_t interTimer;
        float multiplier;
    } cases[] = {
        {R"({"inter_timer":0})", 30, 3.0f},
        {R"({"inter_timer":120,"rewarded_multiplier":2.5})", 120, 2.5f},
        {R"({"inter_timer":"75","rewarded_multiplier":"1.5"})", 75, 1.5f},
        {R"({"inter_timer":1.5,"rewarded_multiplier":"much"})", 90, 3.0f},  // unusable: the defaults
        {R"({"inter_timer":99999999999})", 90, 3.0f},
        {R"({"inter_timer":null})", 90, 3.0f},
    };
    // Every row loads again over the same engine, so the local texts stay the same and the remote
    // text is the one thing that varies.
    for (const auto& c : cases) {
        ASSERT_TRUE(Load(c.remote)) << c.remote;
        EXPECT_EQ(manager->GetConfig().InterTimer, c.interTimer) << c.remote;
        EXPECT_EQ(manager->GetConfig().RewardedMultiplier, c.multiplier) << c.remote;
    }
}

TEST_F(GameConfigManagerTest, RemoteSectionTextsReplaceLocalOnesOnlyWhenReadable) {
    // A section is taken whole or not at all. The row with an unknown member gives 0 and not the
    // local 2, because a readable remote text replaces the local one instead of being merged with
    // it.
    const struct {
        const char* remoteSection;  // the value under "game_airplane_config"
        float multiplyCapacity;     // 2 is the local text's
    } cases[] = {
        {R"("{\"multiplyCapacity\":3.5}")", 3.5f},  // a JSON text in a string
        {R"({"multiplyCapacity":4})", 4.0f},        // a JSON object in place
        {R"("{\"unknown\":1}")", 0.0f},             // readable, so missing members are 0
        {R"("")", 2.0f},                            // empty: no section, the local one
        {R"("null")", 2.0f},
        {R"(null)", 2.0f},
        {R"("{\"multiplyCapacity\":")", 2.0f},  // broken JSON
        {R"("[1,2]")", 2.0f},                   // no object
        {R"(17)", 2.0f},
        {R"("{\"limitPerDestination\":3000000000}")", 2.0f},  // out of range for its field
        {R"("{\"multiplyCapacity\":1e300}")", 2.0f},
    };
    for (const auto& c : cases) {
        // The value is pasted in as raw JSON, which lets a row choose between a string that holds
        // JSON text, an object, a number and null.
        const std::string remoteJson = std::string(R"({"game_airplane_config":)") + c.remoteSection + "}";
        ASSERT_TRUE(Load(remoteJson)) << remoteJson;
        // In the limitPerDestination row the bad member is a different one: 3000000000 exceeds the
        // 32-bit maximum of 2147483647, and the whole remote section is dropped, so the capacity
        // is the local 2.
        EXPECT_EQ(AirPlaneConstants::values.MultiplyCapacity, c.multiplyCapacity) << remoteJson;
        // The other sections are untouched by it.
        EXPECT_EQ(IncrementalConstants::values.AirPlaneStartPrice, 100) << remoteJson;
    }
}

TEST_F(GameConfigManagerTest, MissingOrBrokenLocalTextsLeaveTheConfigurationIncomplete) {
    // The row with 1e12 shows that a local number too large for its field spoils the base text,
    // even though the timer would be replaced by the remote default anyway. In the last row the
    // broken remote section falls back to a local text that is not there.
    const struct {
        const char* path;
        const char* text;  // null: the resource is missing
        const char* remote;
        bool initialized;
    } cases[] = {
        {"Config/config", nullptr, "{}", false},
        {"Config/config", "{broken", "{}", false},
        {"Config/config", R"({"inter_timer":1e12})", "{}", false},
        {"Config/game_map_config", nullptr, "{}", false},
        {"Config/game_map_config", "[]", "{}", false},
        // A readable remote section needs no local text.
        {"Config/game_map_config", nullptr, R"({"game_map_config":{"mapZonePriceData":[]}})", true},
        {"Config/game_map_config", nullptr, R"({"game_map_config":"{oops"})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " / " + c.remote);
        // Leaves the row's path out first, so that the text added next is the sole one under it.
        MakeEngine(c.path);
        if (c.text) engine->resources().AddText(c.path, c.text);
        // Zeroed after the engine is made, so that the checks below count what this row's load
        // does and nothing from earlier rows.
        errorLines = 0;
        loadedEvents = 0;
        EXPECT_EQ(Load(c.remote), c.initialized);
        EXPECT_EQ(loadedEvents, c.initialized ? 1 : 0);
        // An incomplete configuration always says why.
        EXPECT_EQ(errorLines == 0, c.initialized);
        if (!c.initialized) {
            // The airplane text is intact in all these rows and would give 3. A 0 shows that no
            // section is handed to its constants until the others have been read too.
            EXPECT_EQ(AirPlaneConstants::values.LimitPerDestination, 0);  // nothing half-set
        }
    }
}

TEST_F(GameConfigManagerTest, RewardedTextWithoutSharedValuesLeavesThemAsTheyWere) {
    // Set by hand before loading. This works because Load leaves the holders alone, and 120
    // appears in no local text, so finding it afterwards means that it was kept.
    RewardedConstants::values.IsAllOfferDelay = true;
    RewardedConstants::values.AllOfferDelayLimit = 120.0f;
    ASSERT_TRUE(Load(R"({"game_rewarded_config":{"speedOfferTimerLimit":30}})"));
    EXPECT_TRUE(RewardedConstants::values.IsAllOfferDelay);
    EXPECT_EQ(RewardedConstants::values.AllOfferDelayLimit, 120.0f);
    EXPECT_EQ(RewardedConstants::values.SpeedOfferTimerLimit, 30.0f);

    ASSERT_TRUE(Load(R"({"game_rewarded_config":{"isAllOfferDelay":false,"allOfferDelayLimit":15}})"));
    EXPECT_FALSE(RewardedConstants::values.IsAllOfferDelay);
    EXPECT_EQ(RewardedConstants::values.AllOfferDelayLimit, 15.0f);
    // The 30 from the first load is gone: a member missing from the text becomes 0 unless it is
    // one of the two shared delay values.
    EXPECT_EQ(RewardedConstants::values.SpeedOfferTimerLimit, 0.0f);
}

TEST_F(GameConfigManagerTest, TheShippedConfigurationIsComplete) {
    // Drops the engine made by SetUp, whose assets folder is the empty temporary one. The data
    // folder of the new engine stays temporary.
    manager.reset();
    engine.reset();
    Platform::EngineOptions options;  // the game's own assets folder
    options.dataFolder = assets.path() / "data";
    engine = std::make_unique<Platform::Engine>(backend, options);
    // The check below expects exactly one line, so whatever was logged while the engines were made
    // must not count.
    logLines.clear();
    ASSERT_TRUE(Load());
    EXPECT_TRUE(logLines.size() == 1 && logLines[0] == " Local Config Loaded!");
    EXPECT_GT(IncrementalConstants::values.AirPlaneStartPrice, 0);
    EXPECT_GT(IncrementalConstants::values.DestinationStartPrice, 0);
    EXPECT_GT(AirPlaneConstants::values.LimitPerDestination, 0);
    // Together with the next check this keeps the speeds in strict order: minimum, maximum, then
    // auto-click maximum.
    EXPECT_GT(AirPlaneConstants::values.MaxSpeedAmount, AirPlaneConstants::values.MinSpeedAmount);
    EXPECT_GT(AirPlaneConstants::values.AutoClickMaxSpeedAmount, AirPlaneConstants::values.MaxSpeedAmount);
    // The loop below would pass on an empty list. It requires the entry at index i to have MapID
    // i, so the ids run from 0 without gaps or reordering.
    ASSERT_FALSE(GameConstants::values.MapZonePriceData.empty());
    for (size_t i = 0; i < GameConstants::values.MapZonePriceData.size(); ++i)
        EXPECT_EQ(GameConstants::values.MapZonePriceData[i].MapID, static_cast<int32_t>(i));
}

}  // namespace
