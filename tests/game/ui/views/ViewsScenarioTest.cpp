// The views of the game states in the whole game booted headless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ads/AdManager.h"
#include "framework/ads/ScriptedAdProvider.h"
#include "framework/scenes/ServiceContext.h"
#include "framework/ui/ButtonBase.h"
#include "game/flow/GameStateManager.h"
#include "game/ui/popups/system/PopupController.h"
#include "game/ui/views/LevelViewUIAnimation.h"
#include "game/ui/views/SuccessView.h"
#include "game/ui/views/ViewBase.h"
#include "platform/ui/CanvasGroup.h"
#include "scenarios/BootFixture.h"

namespace {

using Game::Flow::GameState;
using Game::Flow::GameStateManager;
using Helpers::Ads::ScriptedAdProvider;

class ViewsScenarioTest : public Testing::BootFixture {
protected:
    // A null argument leaves the remote configuration in the options as it is; a text replaces it
    // before the game starts.
    void BootToPlay(const char* remoteConfig = nullptr) {
        Boot(std::nullopt, [remoteConfig](Game::Flow::GameOptions& options) {
            if (remoteConfig) options.remoteConfigText = remoteConfig;
        });
        ASSERT_TRUE(RunUntilPlayScene());
        Frames(2);
    }
    // Finds the manager through the service context of the game scene, so that scene has to be
    // loaded: call it after BootToPlay. It is looked up anew on each call and no pointer is kept.
    GameStateManager& States() {
        auto* scene = engine().FindScene(Game::Flow::GameApp::kGameSceneName);
        return Helpers::OrvoScenes::ServiceContext::FindInScene(*scene)->Services().Get<GameStateManager>();
    }
    // The names of the visible views.
    std::vector<std::string> Visible() {
        // Collects the views of all loaded scenes first and filters them by visibility afterwards.
        // Comparing the result with a single name therefore also checks that no second view is
        // showing.
        std::vector<Game::Views::ViewBase*> views;
        for (const auto& scene : engine().LoadedScenes())
            for (const auto& root : scene->roots) root->GetComponentsInChildren(views, true);
        std::vector<std::string> names;
        for (const auto* view : views)
            if (view->IsVisible()) names.emplace_back(view->ViewName());
        return names;
    }
    // Turns seconds into frames at 60 a second; the added half rounds to the nearest frame instead
    // of cutting off. 0.4 s gives 24 frames.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    ScriptedAdProvider& Ads() { return Service<ScriptedAdProvider>(); }
    // Counts the provider's recorded calls that equal the whole text, so the part after the colon
    // has to match too.
    int Calls(const std::string& call) {
        int count = 0;
        for (const auto& made : Ads().Calls()) count += made == call;
        return count;
    }
};

TEST_F(ViewsScenarioTest, EachStateShowsItsOwnViewAndHidesTheOthers) {
    BootToPlay();
    EXPECT_EQ(Visible(), (std::vector<std::string>{"LevelView"})) << "play settles in Level";
    struct Step {
        GameState state;
        const char* shown;
    };
    // GameView comes twice to show that entering a state again keeps its view up. LevelLoad and
    // Level share one view, so the step between them must not hide it.
    const Step steps[] = {{GameState::SuccessView, "SuccessView"}, {GameState::FailView, "FailView"},
                          {GameState::GameView, "GameView"},       {GameState::GameView, "GameView"},
                          {GameState::LevelLoad, "LevelView"},     {GameState::Level, "LevelView"}};
    for (const Step& step : steps) {
        // No frame runs between the change and the check: the views have to switch within
        // ChangeState itself.
        States().ChangeState(step.state);
        EXPECT_EQ(Visible(), (std::vector<std::string>{step.shown})) << Game::Flow::GameStateName(step.state);
    }
}

TEST_F(ViewsScenarioTest, TapToStartAndRetryWorkOncePerShowing) {
    BootToPlay();
    States().ChangeState(GameState::GameView);
    EXPECT_EQ(TextOf("game.level"), "Level 1");
    Tap("button.settings");
    Frames(30);
    EXPECT_TRUE(engine().FindComponent<Game::PopupSystem::PopupController>()->IsPopupOpen())
        << "the title view's settings button opens the same popup";
    Tap("popup.close");
    Frames(30);
    // The state is checked only after 90 frames, because the change to Level happens while the
    // transition covers the screen.
    Tap("button.taptostart");
    Frames(90);
    EXPECT_EQ(States().CurrentState(), GameState::Level) << "behind the transition cover";

    States().LevelFail();
    ASSERT_EQ(States().CurrentState(), GameState::FailView);
    int levelLoads = 0;
    // Subscribed after the load that the start button caused, so the first retry brings the count
    // to 1.
    States().OnLevelLoadState += [&levelLoads] { ++levelLoads; };
    Tap("button.retry");
    EXPECT_EQ(levelLoads, 1);
    // The retry enters the loading state first; two frames later the game is in Level and can fail
    // again.
    Frames(2);
    ASSERT_EQ(States().CurrentState(), GameState::Level);
    States().LevelFail();
    ASSERT_EQ(States().CurrentState(), GameState::FailView);
    ASSERT_NE(Element("button.retry"), nullptr);
    // The component is fetched once and clicked directly, since the first click leads away from
    // the fail view and a hidden button is no longer found by name. Both clicks fall into one
    // showing, so only the first adds to the count, from 1 to 2. That it adds at all shows that a
    // new showing arms the button again.
    auto* retry = Element("button.retry")->GetComponent<Helpers::UI::ButtonBase>();
    retry->Click();
    retry->Click();
    EXPECT_EQ(levelLoads, 2) << "a second tap within one showing does nothing more";
}

TEST_F(ViewsScenarioTest, SuccessOffersNoThanksAfterThreeSecondsAndCreditsWhatItCounts) {
    BootToPlay();
    Frames(300);
    // Read before the success, and compared below with at least rather than equal, so other income
    // in the meantime does not fail the test.
    const int64_t before = User().Progress.CoinAmount;
    States().LevelSuccess();
    EXPECT_EQ(TextOf("success.earnings"), "2,000");
    EXPECT_EQ(Element("button.nothanks"), nullptr) << "hidden at first";
    // 175 frames are about 2.9 s, just short of the three seconds; the 10 frames after them bring
    // it to about 3.1 s, when the button must be there.
    Frames(175);
    EXPECT_EQ(Element("button.nothanks"), nullptr);
    Frames(10);
    ASSERT_NE(Element("button.nothanks"), nullptr) << "3 s after the view";
    Tap("button.nothanks");
    EXPECT_FALSE(Element("button.claim")->GetComponent<Helpers::UI::ButtonBase>()->isEnabled)
        << "no second claim while the earnings count up";
    // The 150 frames, 2.5 s, leave the counting animation time to end, and it is that end which
    // moves the game on to Level.
    Frames(150);
    EXPECT_EQ(States().CurrentState(), GameState::Level) << "the claim animation's end moves on";
    EXPECT_GE(User().Progress.CoinAmount, before + 2000);
}

TEST_F(ViewsScenarioTest, ClaimForAnAdvertisementTriplesOrGivesTheButtonsBack) {
    BootToPlay();
    // With manual timing an advertisement stays open until Release answers it, so the buttons can
    // be checked while it plays.
    Ads().SetTiming(ScriptedAdProvider::Timing::Manual);
    States().LevelSuccess();
    Tap("button.claim");
    // This pointer is used to the end of the test, through the second success as well, so it
    // relies on the view keeping its button between showings.
    auto* claim = Element("button.claim")->GetComponent<Helpers::UI::ButtonBase>();
    EXPECT_FALSE(claim->isEnabled) << "while the advertisement plays";
    ASSERT_TRUE(Ads().Release(ScriptedAdProvider::Answer::Skip));
    Frames(2);
    EXPECT_TRUE(claim->isEnabled) << "a skipped advertisement gives the buttons back";

    const int64_t before = User().Progress.CoinAmount;
    Tap("button.claim");
    // The completed advertisement is worth 3 * 2000 = 6000 coins. Unlike after the skip, the
    // button stays off, because the earnings have been claimed.
    ASSERT_TRUE(Ads().Release(ScriptedAdProvider::Answer::Complete));
    Frames(2);
    EXPECT_GE(User().Progress.CoinAmount, before + 3 * 2000);
    EXPECT_FALSE(claim->isEnabled);

    // Lets the claim animation run out before the next success, so that the view is shown afresh
    // with its buttons on.
    Frames(150);
    States().LevelSuccess();
    Ads().SetRewardedAvailable(false);
    Tap("button.claim");
    EXPECT_TRUE(claim->isEnabled) << "no advertisement to show: the info text, and the buttons stay";
}

TEST_F(ViewsScenarioTest, ThePlayScreenAsksForAnInterstitialEveryIntervalAndNoneOverARewardedOne) {
    BootToPlay(R"({"inter_timer": 6})");
    // Interstitials shown while booting are taken off the count below.
    const int shownAtStart = Calls("show_interstitial:level_view");
    std::vector<double> asked;
    Service<Helpers::Ads::AdManager>().OnInterstitialResult +=
        [this, &asked](Helpers::Ads::AdResult, Helpers::Ads::InterstitialRequest) {
            asked.push_back(engine().time().time);
        };
    // Ten intervals of 6 s make 60 s; the extra half second lets the tenth request arrive.
    Seconds(60.5);
    // Every 6 s a request; the facade shows one when 6 s have passed since the last one closed.
    ASSERT_GE(asked.size(), 10u);
    for (size_t i = 1; i < asked.size(); ++i) EXPECT_NEAR(asked[i] - asked[i - 1], 6.0, 0.05);
    const int shown = Calls("show_interstitial:level_view") - shownAtStart;
    // A request that comes slightly before 6 s have passed since the last advertisement closed
    // shows nothing. If that happens every other time, 5 of 10 are shown; if it never happens, all
    // 10.
    EXPECT_GE(shown, 5);
    EXPECT_LE(shown, 10);

    Ads().SetTiming(ScriptedAdProvider::Timing::Manual);
    // The rewarded advertisement stays open for the 30 s below, long enough for five intervals,
    // and the count of interstitials must not move in that time.
    Service<Helpers::Ads::AdManager>().ShowRewardedAd({"test", "test"});
    const int beforeRewarded = Calls("show_interstitial:level_view");
    Seconds(30.0);
    EXPECT_EQ(Calls("show_interstitial:level_view"), beforeRewarded) << "none while the rewarded one plays";
    ASSERT_TRUE(Ads().Release(ScriptedAdProvider::Answer::Complete));
}

TEST_F(ViewsScenarioTest, TheFirstMergesSendThePlayScreenAwayAroundTheMergeAnimation) {
    BootToPlay();
    auto* animation = Game::Views::LevelViewUIAnimation::Instance();
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->IsPlayScreenShown());
    // Started directly through the static call, without playing up to a merge. The screen must
    // count as gone at once, before any frame has run.
    Game::Views::LevelViewUIAnimation::MergePanelAnimation(true);
    EXPECT_FALSE(animation->IsPlayScreenShown());
    // The button is still found while its screen is away; what changes is that the canvas groups
    // above it refuse taps.
    EXPECT_EQ(Element("button.airplane")->GetComponent<Helpers::UI::ButtonBase>() != nullptr, true);
    EXPECT_FALSE(Platform::CanvasGroup::EffectiveInteractable(*Element("button.airplane"))) << "no taps meanwhile";
    // The merge animation starts only after the panels have slid out, so it is looked for 24
    // frames later and not right away.
    Seconds(0.4);
    EXPECT_TRUE(animation->IsMergeAnimationPlaying()) << "after the panels' slide";
    Seconds(3.0);
    EXPECT_FALSE(animation->IsMergeAnimationPlaying()) << "3 s later";
    WaitForPlayScreen(60);
    EXPECT_TRUE(animation->IsPlayScreenShown()) << "the panels back and the fade switched off";
    EXPECT_TRUE(Platform::CanvasGroup::EffectiveInteractable(*Element("button.airplane")));
}

}  // namespace
