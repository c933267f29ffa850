/*
 * Boots the whole game headless and plays it frame by frame, checking what a player meets from the
 * loading bar to the play scene: the update notice, the build label, saving, vibration and the
 * player id. Waits are written as frame counts, 60 to the second. A second Boot inside a test
 * stands for a restart: the game and its backend are built anew, while the data folder, the
 * haptics recorder and the collected log lines carry over. Pointers into the game must be fetched
 * again after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/scenes/TransitionCanvas.h"
#include "game/config/GameConfigManager.h"
#include "game/flow/GameStateManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/ProjectSettings.h"
#include "game/user/PrefsManager.h"
#include "game/user/SettingsManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenarios/BootFixture.h"

namespace {

using Game::Flow::GameState;

class BootScenarioTest : public Testing::BootFixture {
protected:
    std::optional<Helpers::User::UserProgress> SavedProgress() {
        return Helpers::UserData::PrefsManager(engine().storage()).Load();
    }
    Platform::Node* Element(std::string_view name) {
        return engine().FindComponent<Platform::EventSystem>()->FindElement(name);
    }
};

TEST_F(BootScenarioTest, AFirstRunFillsTheBarInThreeStepsAndOpensThePlaySceneAtLevelOne) {
    Boot();
    // One sample is taken after a frame, so the bar and the two flags in it belong to the same
    // moment. A frame that leaves no opening view adds none.
    struct Sample {
        float bar;
        bool configLoaded;
        bool userLoaded;
    };
    std::vector<Sample> samples;
    while (!app->InPlayScene() && samples.size() < 600) {
        engine().Step();
        if (auto* view = View())
            samples.push_back({view->LoadingValue(), Service<Game::Config::GameConfigManager>().IsInitialized(),
                               User().IsUserDataLoaded()});
    }
    ASSERT_TRUE(app->InPlayScene());

    // The bar never goes back, and it stands at each mark before the next service comes up.
    for (size_t i = 1; i < samples.size(); ++i) EXPECT_GE(samples[i].bar, samples[i - 1].bar) << "frame " << i;
    // Finds the first frame whose bar equals the mark exactly. A bar that jumped from 0.29 to 0.31
    // would never match 0.3 and would give end(), which the asserts below catch, so the bar has to
    // land on each mark.
    auto first = [&](float value) {
        return std::find_if(samples.begin(), samples.end(), [&](const Sample& s) { return s.bar == value; });
    };
    const auto at03 = first(0.3f), at06 = first(0.6f), at10 = first(1.0f);
    ASSERT_NE(at03, samples.end());
    ASSERT_NE(at06, samples.end());
    ASSERT_NE(at10, samples.end());
    EXPECT_LT(at03, at06);
    EXPECT_LT(at06, at10);
    EXPECT_TRUE(at03->configLoaded);
    EXPECT_FALSE(at03->userLoaded) << "the player's record comes after the bar reached 0.3";
    EXPECT_TRUE(at06->userLoaded);
    for (auto s = samples.begin(); s != at03; ++s) EXPECT_FALSE(s->userLoaded);
    EXPECT_EQ(samples.back().bar, 1.0f);

    EXPECT_TRUE(Logged("New User Registered!!"));
    auto* flow = app->FindLevelManager();
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->CurrentLevelData().Level, 1);
    Frames(1);
    EXPECT_EQ(engine().FindComponent<Game::Flow::LevelManager>(), flow);
    EXPECT_TRUE(Logged("Game State Changed Level"));
    EXPECT_TRUE(Logged("Started Level 1"));
    ASSERT_TRUE(SavedProgress().has_value()) << "the new player was saved";
    EXPECT_EQ(engine().FindScene("Opening"), nullptr) << "the play scene replaced the opening scene";
}

TEST_F(BootScenarioTest, AnOptionalUpdateIsAskedOncePerTargetVersion) {
    // Status 0 makes the update optional. The version asked about is kept in the save: on a later
    // start 0.2 stays quiet after a saved 0.2, while 0.3 asks again.
    Boot(std::pair{"0.2", 0});
    Frames(200);
    ASSERT_TRUE(PopupShown());
    EXPECT_FALSE(app->InPlayScene()) << "the notice stands in the way";
    EXPECT_TRUE(Element("LaterButton")->ActiveInHierarchy());
    ASSERT_TRUE(SavedProgress().has_value());
    EXPECT_EQ(SavedProgress()->LastAskedAppVersion, "0.2") << "the question is saved when asked";

    Tap("LaterButton");
    // The notice closes in 0.4 s (24 frames); then, as it is not shown again, the play scene takes
    // over on the next frame.
    int frames = 0;
    // The count starts after the two frames Tap itself runs. The 24 closing frames and one for the
    // scene make about 25, and the bounds below leave a frame or two around that. The limit of 60
    // turns a notice that never closes into a failure instead of an endless loop.
    for (; !app->InPlayScene() && frames < 60; ++frames) Frames(1);
    EXPECT_TRUE(app->InPlayScene());
    EXPECT_GE(frames, 23);
    EXPECT_LE(frames, 26);

    // The same version next time: no notice.
    Boot(std::pair{"0.2", 0});
    EXPECT_TRUE(RunUntilPlayScene());

    // A newer one: asked again.
    Boot(std::pair{"0.3", 0});
    Frames(200);
    EXPECT_TRUE(PopupShown());
    EXPECT_FALSE(app->InPlayScene());
    EXPECT_EQ(User().Progress.LastAskedAppVersion, "0.3");
}

TEST_F(BootScenarioTest, ARequiredUpdateNeverLetsThePlaySceneOpen) {
    Boot(std::pair{"9.0", 1});
    Frames(200);
    ASSERT_TRUE(PopupShown());
    EXPECT_FALSE(Element("LaterButton") && Element("LaterButton")->ActiveInHierarchy()) << "no way to postpone";
    auto* updateRect = Element("UpdateButton")->GetComponent<Platform::UiRect>();
    // Kept as the reference for the dismissals below: if each new showing moved the button 50
    // units down again, three rounds would leave it 150 lower and the comparison would fail.
    const glm::vec2 lowered = updateRect->AnchoredPosition();

    Tap("UpdateButton");
    EXPECT_EQ(engine().device().OpenedUrls(),
              std::vector<std::string>{std::string(Game::Flow::ProjectSettings::PlayStoreUrl)});
    EXPECT_TRUE(PopupShown()) << "the dialog stays";

    // Each dismissal brings the notice back, in the same place.
    for (int i = 0; i < 3; ++i) {
        View()->CheckPopups();
        Frames(30);
        EXPECT_TRUE(PopupShown());
        EXPECT_EQ(updateRect->AnchoredPosition(), lowered);
    }
    Frames(600);
    EXPECT_FALSE(app->InPlayScene());
    EXPECT_FALSE(View()->GameActivationAllowed());

    // Asked before, but required: asked again on the next start.
    Boot(std::pair{"9.0", 1});
    Frames(200);
    EXPECT_TRUE(PopupShown());
    EXPECT_FALSE(app->InPlayScene());
}

TEST_F(BootScenarioTest, LaterClosesTheNoticeOnceAndThenCallsBack) {
    Boot();
    Frames(1);
    int dismissed = 0;
    Popup()->Show(false, [&] { ++dismissed; });
    Frames(25);  // opened
    // Counted from the start of the first tap, 2 frames for each tap and 14 more make 18, or 0.3
    // s, still short of the 0.4 s closing time. Another 12 make 30, or 0.5 s, and the callback
    // must have come. The last 30 would show a second one.
    Tap("LaterButton");
    Tap("LaterButton");  // a second tap while it closes does nothing more
    Frames(14);          // 0.3 s after the first tap
    EXPECT_EQ(dismissed, 0);
    Frames(12);
    EXPECT_EQ(dismissed, 1);
    Frames(30);
    EXPECT_EQ(dismissed, 1);
}

TEST_F(BootScenarioTest, TheUpdateButtonSitsFiftyUnitsLowerWhenItStandsAlone) {
    Boot(std::pair{"0.2", 0});
    Frames(200);
    ASSERT_TRUE(PopupShown());
    const glm::vec2 beside = Element("UpdateButton")->GetComponent<Platform::UiRect>()->AnchoredPosition();

    Boot(std::pair{"9.0", 1});
    Frames(200);
    ASSERT_TRUE(PopupShown());
    const glm::vec2 alone = Element("UpdateButton")->GetComponent<Platform::UiRect>()->AnchoredPosition();
    EXPECT_EQ(alone, beside + glm::vec2(0.0f, -50.0f));
}

TEST_F(BootScenarioTest, WithoutBuildInfoTheLabelShowsTheDefaultDescription) {
    Boot(std::nullopt, [](Game::Flow::GameOptions& options) { options.useBuildStamp = false; });
    Frames(1);
    const auto* label = Element("BuildInfoText")->GetComponent<Platform::Text>();
    EXPECT_EQ(label->String(), "v" + engine().device().Version() + " #1 - Local");
    EXPECT_FALSE(Logged("BuildInfo")) << "nothing is logged about the missing resource";

    // Make stops before booting, so the resource is in place when the label is filled. The values
    // 2.3, 88 and 3 come out as v2.3, #88 and Production.
    Make();
    engine().resources().AddText("BuildInfo", R"({"version":"2.3","build_number":88,"build_environment":3})");
    app->Boot();
    Frames(1);
    EXPECT_EQ(Element("BuildInfoText")->GetComponent<Platform::Text>()->String(), "v2.3 #88 - Production");
}

TEST_F(BootScenarioTest, EveryFocusChangeSavesTheProgress) {
    Boot();
    ASSERT_TRUE(RunUntilPlayScene());
    Frames(1);
    // The two balances differ, so the saved one is stale before each signal, and the first check
    // proves it. No frame runs between the signal and the second check: the save has to happen
    // while the signal is being handled.
    for (const bool focus : {false, true}) {
        User().Progress.CoinAmount = focus ? 4321 : 1234;
        EXPECT_NE(SavedProgress()->CoinAmount, User().Progress.CoinAmount);
        engine().application().focusChanged.Emit(focus);
        EXPECT_EQ(SavedProgress()->CoinAmount, User().Progress.CoinAmount) << "focus " << focus;
    }
}

TEST_F(BootScenarioTest, LowMemorySwitchesVibrationOff) {
    Boot();
    ASSERT_TRUE(RunUntilPlayScene());
    // Each vibration holds the switch off for a few frames, then gives it back.
    for (int i = 0; i < 10 && !haptics.HapticsEnabled(); ++i) Frames(1);
    ASSERT_TRUE(haptics.HapticsEnabled());
    engine().application().lowMemory.Emit();
    EXPECT_FALSE(haptics.HapticsEnabled());
    Frames(30);
    EXPECT_FALSE(haptics.HapticsEnabled()) << "and it stays off";
}

TEST_F(BootScenarioTest, EachDataFolderHasAPlayerIdOfItsOwnThatARestartKeeps) {
    // As the window game runs: the same seed on every install.
    const auto install = [&](const char* folder) {
        // The folder is captured by value because the parameter is gone by the time Make runs the
        // tweak. Turning seededIdentity off overrides what Make set, while the seed stays the same
        // for both folders.
        return [&, folder](Game::Flow::GameOptions& options) {
            options.dataFolder = temp.path() / folder;
            options.seededIdentity = false;
        };
    };
    Boot(std::nullopt, install("first"));
    ASSERT_TRUE(RunUntilPlayScene());
    const std::string first = User().Progress.UserId.value_or("");
    ASSERT_EQ(first.size(), 32u);
    Boot(std::nullopt, install("first"));
    ASSERT_TRUE(RunUntilPlayScene());
    EXPECT_EQ(User().Progress.UserId, first);
    EXPECT_EQ(Saved()->UserId, first);

    Boot(std::nullopt, install("second"));
    ASSERT_TRUE(RunUntilPlayScene());
    EXPECT_NE(User().Progress.UserId, first) << "same seed, another install";
}

TEST_F(BootScenarioTest, VibrationTurnedOffStaysOffAfterARestart) {
    Boot();
    ASSERT_TRUE(RunUntilPlayScene());
    Service<Game::User::SettingsManager>().VibrationStateChanged(false);
    ASSERT_FALSE(haptics.HapticsEnabled());

    // The recorder belongs to the fixture and survives the restart switched off; left so, the last
    // check would pass even if the game forgot the setting.
    haptics.SetHapticsEnabled(true);  // a new process: the device's switch starts on
    Boot();
    ASSERT_TRUE(RunUntilPlayScene());
    EXPECT_FALSE(Service<Game::User::SettingsManager>().Settings().Vibration);
    Frames(30);
    EXPECT_FALSE(haptics.HapticsEnabled());
}

TEST_F(BootScenarioTest, TapToStartCoversThePausedGameOnRealTime) {
    Boot();
    ASSERT_TRUE(RunUntilPlayScene());
    Frames(1);
    auto& states = Helpers::OrvoScenes::ServiceContext::FindInScene(*engine().FindScene("Game"))
                       ->Services()
                       .Get<Game::Flow::GameStateManager>();
    states.ChangeState(GameState::GameView);
    engine().SetTimeScale(0.0f);
    states.TapToStartTapped();
    // The first 12 frames, 0.2 s, cover the screen and the state changes on the last of them; 12
    // more uncover it. With the time scale at 0, a transition that counted game time would never
    // get there.
    Frames(11);
    EXPECT_EQ(states.CurrentState(), GameState::GameView);
    Frames(1);
    EXPECT_EQ(states.CurrentState(), GameState::Level);
    auto& cover = Service<Helpers::OrvoScenes::TransitionCanvas>();
    EXPECT_TRUE(cover.GetNode().ActiveSelf());
    Frames(12);
    EXPECT_FALSE(cover.GetNode().ActiveSelf());
}

}  // namespace
