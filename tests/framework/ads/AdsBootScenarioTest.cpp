/*
 * Boots the complete game without a window, then plays one rewarded advertisement and one
 * interstitial through the simulated provider. Taps enter as queued touches on the headless
 * backend, the box on screen shows what is being played, and the results come back through the
 * facade's events. Each step is checked twice: by the results collected in the test and by the
 * lines the game wrote to the analytics file. The order matters, because the interstitial part
 * measures its waiting time from the end of the rewarded advertisement before it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "framework/ads/AdManager.h"
#include "framework/analytics/AnalyticsJournal.h"
#include "framework/analytics/AnalyticsTestSupport.h"
#include "game/config/ConstantHolders.h"
#include "game/flow/GameApp.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/json/JsonText.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "support/TempFolder.h"

namespace {

using Helpers::Ads::AdManager;
using Helpers::Ads::AdResult;
using Helpers::Ads::InterstitialRequest;
using Helpers::Ads::RewardedRequest;
using Json = nlohmann::ordered_json;

// The whole game booted headless with the desktop's simulated advertisements; the player watches
// them through the box on screen, and what the outside services were told is read back from the
// analytics file in the data folder.
class AdsBootScenarioTest : public ::testing::Test {
protected:
    Testing::TempFolder folder;
    Testing::LogCapture log;
    Platform::HeadlessBackend backend;
    // Declared after the folder and the backend it runs on, so it is destroyed before them even if
    // TearDown has not reset it.
    std::unique_ptr<Game::Flow::GameApp> app;

    // The assertion on the play scene is fatal, so a boot that stalls ends here and the test body
    // does not run against a half-loaded game.
    void SetUp() override {
        Game::Flow::GameOptions options;
        options.dataFolder = folder.path();
        options.seed = 11;
        options.adProvider = Game::Flow::GameOptions::AdProviderKind::Simulated;
        app = std::make_unique<Game::Flow::GameApp>(backend, options);
        app->Boot();
        // Loading spans many frames, so the game is stepped until the play scene is reached; the
        // limit of 900 turns a stuck boot into a failure instead of an endless loop.
        for (int i = 0; i < 900 && !app->InPlayScene(); ++i) app->engine().Step();
        ASSERT_TRUE(app->InPlayScene());
        Frames(30);  // the simulated SDK gets ready, the analytics service answers
    }
    // The game goes first, while the configuration holders it may still use are filled; resetting
    // them afterwards keeps this run's values out of the next test in the process.
    void TearDown() override {
        app.reset();
        Game::Config::ResetAllHolders();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->engine().Step();
    }
    Platform::EventSystem& Events() { return *app->engine().FindComponent<Platform::EventSystem>(); }
    // An empty string means that no box is shown, which lets a test check for the closed state
    // with the same call.
    std::string Shown() {
        Platform::Node* label = Events().FindElement("EditorAds/AdCanvas/Box/Label");
        return label ? label->GetComponent<Platform::Text>()->String() : "";
    }
    // A fatal assertion in a helper leaves just the helper, so the caller goes on after a missing
    // element and fails at its own checks.
    void TapOnScreen(const char* name) {
        Platform::Node* element = Events().FindElement(name);
        ASSERT_NE(element, nullptr) << name;
        for (auto& touches : Platform::EventSystem::TapTouches(*Platform::EventSystem::ScreenCentre(*element)))
            backend.QueueFrameTouches(touches);
        // The touches are queued frame by frame, so the engine has to step before the tap has any
        // effect.
        Frames(2);
    }
    // "service/event" of every line of the analytics file, with each line's parameters.
    std::vector<std::pair<std::string, Json>> Journal() {
        // The file is opened afresh on each call, so a check sees what has been written up to that
        // moment.
        std::ifstream in(folder.path() / Helpers::Analytics::AnalyticsJournal::kFileName);
        std::vector<std::pair<std::string, Json>> lines;
        for (std::string line; std::getline(in, line);) {
            auto value = Platform::JsonText::Parse(line);
            EXPECT_TRUE(value) << line;
            if (value)
                lines.emplace_back((*value)["service"].get<std::string>() + "/" + (*value)["event"].get<std::string>(),
                                   (*value)["parameters"]);
        }
        return lines;
    }
    // Null parameters match any line of that name. Otherwise the parameters must be equal, and as
    // ordered_json compares its members in sequence, their order counts too.
    bool Journaled(const std::string& name, const Json& parameters = nullptr) {
        for (const auto& [each, params] : Journal())
            if (each == name && (parameters.is_null() || params == parameters)) return true;
        return false;
    }
};

TEST_F(AdsBootScenarioTest, ThePlayerWatchesARewardedAndAnInterstitialThroughTheSimulation) {
    AdManager* ads = AdManager::Instance();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(ads->SdkInitialized());
    EXPECT_TRUE(Journaled("publisher/level_started"));
    EXPECT_TRUE(Journaled("crash_log/inter_load => EditorAds"));

    // A purchase button short of coins asks for its purchase as a reward.
    ASSERT_TRUE(ads->IsRewardedReady());
    std::vector<AdResult> answers;
    ads->OnRewardedResult.InvokeOnce += [&](AdResult result, RewardedRequest) { answers.push_back(result); };
    ads->ShowRewardedAd({"incremental_reward", "destination"});
    Frames(1);
    EXPECT_EQ(Shown(), "Rewarded");
    Frames(120);  // it waits for the player
    EXPECT_TRUE(answers.empty());
    TapOnScreen("Complete");
    EXPECT_EQ(answers, (std::vector<AdResult>{AdResult::Completed}));
    EXPECT_EQ(Shown(), "");
    const Json rewarded = {{"source", "incremental_reward"}, {"reward", "destination"}};
    EXPECT_TRUE(Journaled("publisher/rewarded_impression", rewarded));
    EXPECT_TRUE(Journaled("publisher/rewarded_completed", rewarded));
    EXPECT_TRUE(Journaled("crash_log/rewarded_show => EditorAds"));
    EXPECT_TRUE(Journaled("crash_log/rewarded_close => EditorAds"));
    EXPECT_TRUE(Journaled("analytics/ad_impression"));

    // The level view's interstitial: refused within the interval the rewarded one restarted.
    const InterstitialRequest levelView{"level_view"};
    std::vector<AdResult> interstitials;
    ads->OnInterstitialResult += [&](AdResult result, InterstitialRequest) { interstitials.push_back(result); };
    // From here real time stands still unless the test sets it, so the interval can be crossed
    // without stepping through it frame by frame.
    backend.SetRealTimeFollowsFrames(false);
    const double rewardedEnd = ads->LastInterTime();
    // Sixty seconds after the rewarded advertisement is still short of the threshold, so the show
    // is answered with TimerFail and no box opens.
    backend.SetRealTime(rewardedEnd + 60.0);
    Frames(1);
    ads->ShowInterstitialAd(levelView);
    EXPECT_EQ(interstitials, (std::vector<AdResult>{AdResult::TimerFail}));

    // Half a second past the threshold, counted from the same moment, the same request is
    // accepted.
    backend.SetRealTime(rewardedEnd + ads->InterThreshold() + 0.5);
    Frames(1);
    ads->ShowInterstitialAd(levelView);
    Frames(1);
    EXPECT_EQ(Shown(), "Interstitial");
    EXPECT_EQ(Events().FindElement("Skip"), nullptr);
    TapOnScreen("Complete");
    EXPECT_EQ(interstitials, (std::vector<AdResult>{AdResult::TimerFail, AdResult::Completed}));
    EXPECT_TRUE(Journaled("publisher/inter_impression", {{"source", "level_view"}}));
    EXPECT_TRUE(Journaled("crash_log/inter_close => EditorAds"));
    // The journal checks would also pass on duplicates; the log count proves that the completion
    // was reported once.
    EXPECT_EQ(log.Count("[Analytics] publisher: rewarded_completed"), 1u);
}

}  // namespace
