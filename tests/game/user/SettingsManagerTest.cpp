/*
 * Runs the settings manager against a real storage in a temporary folder, with its platform
 * services replaced by lambdas that record their calls. A test stores a text or changes a switch,
 * then looks at three places: the settings in memory, the stored JSON and the recorded calls. The
 * calls made during initialisation are set apart from later ones, so a test can count the effect
 * of a single change. A restart is played by building a new manager, where needed over a newly
 * opened storage.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/user/SettingsManager.h"
#include "platform/storage/Storage.h"
#include "support/TempFolder.h"

namespace {

using Game::User::SettingsData;
using Game::User::SettingsManager;

class SettingsManagerTest : public ::testing::Test {
protected:
    // Must stay above the storage, whose initialiser takes the folder's path. Members are
    // destroyed in reverse order, so the folder also outlives the storage.
    Testing::TempFolder folder;
    // Held by pointer so that a test can replace it with a freshly opened one and so read what
    // really reached the disk.
    std::unique_ptr<Platform::Storage> storage = std::make_unique<Platform::Storage>(folder.path());
    std::vector<bool> hapticSwitches;
    int enables = 0;
    int disables = 0;
    // The answer callback that the manager passed with its permission request. It is kept instead
    // of called, so a test decides when the user answers, and how.
    std::function<void(bool)> pendingAnswer;
    std::vector<SettingsData> announced;
    // What the manager handed its services while it initialised; the counters above start afresh.
    struct {
        std::vector<bool> hapticSwitches;
        int enables = 0;
        int disables = 0;
    } atBoot;

    // Follows the order in which the manager is started: services first, then the listener, then
    // Initialize. With the listener attached before Initialize, an announcement made during the
    // start would be recorded and noticed by the tests that expect none.
    std::unique_ptr<SettingsManager> MakeManager(bool iphone = false) {
        auto manager = std::make_unique<SettingsManager>(*storage);
        SettingsManager::Services services;
        // The service lambdas write into the fixture, which therefore has to outlive each manager
        // made here.
        services.SetHapticsActive = [this](bool active) { hapticSwitches.push_back(active); };
        services.EnableNotification = [this] { ++enables; };
        services.DisableNotification = [this] { ++disables; };
        services.RequestPermissionForIos = [this](std::function<void(bool)> answer) {
            pendingAnswer = std::move(answer);
        };
        services.IsIphonePlatform = iphone;
        manager->OnInject(std::move(services));
        manager->OnSettingsChanged += [this](SettingsData settings) { announced.push_back(settings); };
        manager->Initialize();
        // Moves the calls of the start into atBoot and leaves the running counters empty. After
        // this, enables == 1 means one call caused by the test itself.
        atBoot = {std::exchange(hapticSwitches, {}), std::exchange(enables, 0), std::exchange(disables, 0)};
        return manager;
    }

    // What the store holds, as the next start of the game would read it.
    std::optional<std::string> Stored() { return Platform::Storage(folder.path()).Get("settings"); }
};

TEST_F(SettingsManagerTest, AFirstStartHasEverySwitchOnAndStoresNothing) {
    const auto manager = MakeManager();
    // The four switches stand in the order music, effects, notification, vibration.
    EXPECT_EQ(manager->Settings(), (SettingsData{true, true, true, true}));
    EXPECT_EQ(Stored(), std::nullopt);
    EXPECT_TRUE(announced.empty());
}

TEST_F(SettingsManagerTest, StoredTextsAreReadTolerantly) {
    // A member that is missing or of the wrong type leaves just its own switch on, and unknown
    // members are ignored. A text that does not parse, or is no object, gives all four defaults.
    // This is milder than the save record, where one member of the wrong type refuses the whole
    // text.
    const struct {
        const char* stored;
        SettingsData read;
    } cases[] = {
        {R"({"music_state":false,"effects_state":true,"notification_state":false,"vibration_state":true})",
         {false, true, false, true}},
        {R"({"vibration_state":false,"music_state":false})", {false, true, true, false}},  // any order, rest on
        {R"({"effects_state":false,"volume":0.5,"extra":{"x":1}})", {true, false, true, true}},
        {R"({"music_state":"no","effects_state":0,"vibration_state":null})", {true, true, true, true}},
        {"", {true, true, true, true}},
        {"null", {true, true, true, true}},
        {"[false]", {true, true, true, true}},
        {R"({"music_state":false)", {true, true, true, true}},  // broken: all on again
        {"\xff\xfe{", {true, true, true, true}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(storage->SetString("settings", c.stored));
        EXPECT_EQ(MakeManager()->Settings(), c.read) << c.stored;
    }
}

TEST_F(SettingsManagerTest, EveryChangeIsStoredAnnouncedAndSurvivesARestart) {
    auto manager = MakeManager();
    manager->MusicStateChanged(false);
    manager->SoundStateChanged(false);
    // Compared as a whole text: each change writes all four switches, not just the one that moved.
    EXPECT_EQ(Stored(),
              R"({"music_state":false,"effects_state":false,"notification_state":true,"vibration_state":true})");
    // One announcement per change, each carrying the complete settings after that change, so the
    // first still shows the effects on.
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[0], (SettingsData{false, true, true, true}));
    EXPECT_EQ(announced[1], (SettingsData{false, false, true, true}));

    // Opens the folder anew, so the next manager sees what was written to disk and nothing that
    // was merely held in memory.
    storage = std::make_unique<Platform::Storage>(folder.path());
    EXPECT_EQ(MakeManager()->Settings(), (SettingsData{false, false, true, true}));
}

TEST_F(SettingsManagerTest, StoredSwitchesReachTheirServicesAtBoot) {
    // Haptics get their stored state in each row. Notifications that are off are disabled on both
    // platforms, but switched on they are enabled at the start just off the iPhone, where enabling
    // has to wait for a granted permission.
    const struct {
        const char* stored;
        bool iphone;
        std::vector<bool> hapticSwitches;
        int enables, disables;
    } cases[] = {
        {"", false, {true}, 1, 0},
        {R"({"vibration_state":false})", false, {false}, 1, 0},
        {R"({"vibration_state":false,"notification_state":false})", false, {false}, 0, 1},
        {R"({"notification_state":false})", true, {true}, 0, 1},
        {"", true, {true}, 0, 0},  // no permission was ever asked for
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(storage->SetString("settings", c.stored));
        const auto manager = MakeManager(c.iphone);
        EXPECT_EQ(atBoot.hapticSwitches, c.hapticSwitches) << c.stored;
        EXPECT_EQ(atBoot.enables, c.enables) << c.stored << " iphone " << c.iphone;
        EXPECT_EQ(atBoot.disables, c.disables) << c.stored << " iphone " << c.iphone;
    }
    EXPECT_TRUE(announced.empty()) << "applying is no change: nothing is stored or announced";
}

TEST_F(SettingsManagerTest, VibrationOffSwitchesHapticsOffAtOnce) {
    auto manager = MakeManager();
    manager->VibrationStateChanged(false);
    // A single entry, because the call made at the start was already moved to atBoot.
    EXPECT_EQ(hapticSwitches, std::vector<bool>{false});
    EXPECT_NE(Stored()->find(R"("vibration_state":false)"), std::string::npos);
    manager->VibrationStateChanged(true);
    EXPECT_EQ(hapticSwitches, (std::vector<bool>{false, true}));
}

TEST_F(SettingsManagerTest, NotificationsOffStoreFalseWithoutCallingBack) {
    auto manager = MakeManager();
    int callbacks = 0;
    // The callback exists to deliver a permission answer. Off the iPhone no permission is
    // requested, so neither switching off nor switching on calls it.
    manager->NotificationStateChanged(false, [&](bool) { ++callbacks; });
    EXPECT_NE(Stored()->find(R"("notification_state":false)"), std::string::npos);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(disables, 1);
    manager->NotificationStateChanged(true, [&](bool) { ++callbacks; });
    EXPECT_TRUE(manager->Settings().Notification);
    EXPECT_EQ(enables, 1);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(SettingsManagerTest, OnTheIphoneSwitchingOnWaitsForThePermissionAnswer) {
    auto manager = MakeManager(true);
    // A first start has notifications on, so they are switched off first to make the next call a
    // real change that needs permission.
    manager->NotificationStateChanged(false);
    // Optional, so that an answer not yet heard can be told from a refusal.
    std::optional<bool> heard;
    manager->NotificationStateChanged(true, [&](bool granted) { heard = granted; });
    EXPECT_FALSE(manager->Settings().Notification);  // nothing changes until the answer
    // Stops the test here if no request was made, since calling an empty std::function throws.
    ASSERT_TRUE(pendingAnswer);
    pendingAnswer(true);
    EXPECT_EQ(heard, true);
    EXPECT_TRUE(manager->Settings().Notification);
    // The iPhone start enabled nothing, and the request alone did not either, so this one call
    // comes from the granted answer.
    EXPECT_EQ(enables, 1);
    EXPECT_NE(Stored()->find(R"("notification_state":true)"), std::string::npos);

    // An answer that comes after the manager is gone is dropped.
    manager->NotificationStateChanged(true);
    // The fixture still holds the callback after the manager is destroyed, so the callback has to
    // notice by itself that its manager is gone.
    manager.reset();
    pendingAnswer(false);
    EXPECT_EQ(enables, 1);
}

TEST_F(SettingsManagerTest, RoundTrip) {
    // Goes through all 16 combinations, one bit per switch. For example 5 is 0101 in binary, which
    // gives music and notification on, effects and vibration off.
    for (int bits = 0; bits < 16; ++bits) {
        const SettingsData settings{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
        EXPECT_EQ(SettingsData::FromJson(settings.ToJson()), settings) << settings.ToJson();
    }
}

}  // namespace
