// The new player's guidance of the whole game booted headless: the tutorial hand overlay, the
// tap-to-speed hint's timing and the guidance pieces as the player's progress ends them.
#include <gtest/gtest.h>

#include <vector>

#include "framework/ads/ScriptedAdProvider.h"
#include "game/config/IncrementalConstants.h"
#include "game/leaderboard/Button_LeaderBoard.h"
#include "game/tutorial/TapToSpeedTutorial.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/incremental/Button_AirPlane.h"
#include "game/ui/incremental/Button_Merge.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiRect.h"
#include "scenarios/BootFixture.h"

namespace {

using Game::Tutorial::TapToSpeedTutorial;
using Game::Tutorial::TutorialManager;
using Game::Tutorial::TutorialType;
using Platform::TouchPhase;

class GuidanceScenarioTest : public Testing::BootFixture {
protected:
    void BootPlaying() {
        Boot();
        ASSERT_TRUE(RunUntilPlayScene());
        Frames(2);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    TutorialManager& Hand() { return *engine().FindComponent<TutorialManager>(); }
    TapToSpeedTutorial& Hint() { return *engine().FindComponent<TapToSpeedTutorial>(); }
    bool OverlayDrawn() {
        auto* canvas = Hand().GetNode().GetComponent<Platform::Canvas>();
        return canvas && canvas->Enabled();
    }
    // One finger on an empty stretch of the map, for one frame in the given phase.
    void Finger(TouchPhase phase) {
        Platform::Touch touch;
        touch.position = {540.0f, 1100.0f};
        touch.phase = phase;
        backend->QueueFrameTouches({touch});
        Frames(1);
    }
    template <class Button>
    bool ArrowShown() {
        const Platform::Node* arrow = engine().FindComponent<Button>()->_tutorialArrow.Get();
        return arrow && arrow->ActiveInHierarchy() && Platform::CanvasGroup::EffectiveAlpha(*arrow) > 0.0f;
    }
};

TEST_F(GuidanceScenarioTest, TheHandMimesAGestureUntilItIsHidden) {
    BootPlaying();
    EXPECT_FALSE(OverlayDrawn()) << "switched off until something shows it";

    const glm::vec2 screen = engine().input().ScreenSize();
    Hand().Show(TutorialType::Tap, glm::vec2(0.5f * screen.x, 0.5f * screen.y));
    Seconds(0.6);
    EXPECT_TRUE(Hand().IsShown());
    EXPECT_FALSE(Hand().HandMirrored());
    EXPECT_NEAR(Platform::CanvasGroup::EffectiveAlpha(Hand().GetNode()), 1.0f, 1e-4f);
    // The tap loop presses 0.3 s into every 1.2 s cycle.
    bool pressed = false;
    for (int frame = 0; frame < 72; ++frame, Frames(1)) pressed = pressed || Hand().HandPressed();
    EXPECT_TRUE(pressed);

    // Near the right edge the hand points the other way.
    Hand().Show(TutorialType::Tap, glm::vec2(screen.x - 10.0f, 0.5f * screen.y));
    EXPECT_TRUE(Hand().HandMirrored());

    // Hidden while still fading in: everything goes.
    Hand().Show(TutorialType::SwipeLeft, std::nullopt);
    Seconds(0.1);
    Hand().Hide();
    Seconds(0.5);
    EXPECT_FALSE(OverlayDrawn());
    EXPECT_FALSE(Hand().IsShown());
    EXPECT_FALSE(Hand()._handPos.Get()->GetNode().ActiveSelf());

    // A type past the last switches the overlay on and shows nothing.
    Hand().Show(static_cast<TutorialType>(9), std::nullopt);
    EXPECT_TRUE(OverlayDrawn());
    EXPECT_FALSE(Hand().ShownType().has_value());
}

TEST_F(GuidanceScenarioTest, TheTapToSpeedHintComesThirtySecondsAfterTheLastFinishedTouch) {
    BootPlaying();
    Finger(TouchPhase::Began);
    Finger(TouchPhase::Ended);
    Seconds(29.9);
    EXPECT_FALSE(Hint().IsShowing()) << "29.9 s";
    Seconds(0.12);
    EXPECT_TRUE(Hint().IsShowing()) << "30 s";

    // A touch hides it; the count starts when that touch ends.
    Finger(TouchPhase::Began);
    EXPECT_FALSE(Hint().IsShowing());
    Seconds(10);
    Finger(TouchPhase::Ended);
    Seconds(29.9);
    EXPECT_FALSE(Hint().IsShowing());
    Seconds(0.12);
    EXPECT_TRUE(Hint().IsShowing());

    // A finger still held is no finished touch: 30 s after the last reset the hint is back, held or not.
    Finger(TouchPhase::Began);
    EXPECT_FALSE(Hint().IsShowing());
    for (int frame = 0; frame < 30 * 60 + 10; ++frame) Finger(TouchPhase::Stationary);
    EXPECT_TRUE(Hint().IsShowing());
    Finger(TouchPhase::Ended);

    // A hint left up longer than the wait still goes at the next tap and stays away its 30 s.
    Seconds(45);
    ASSERT_TRUE(Hint().IsShowing());
    Finger(TouchPhase::Began);
    EXPECT_FALSE(Hint().IsShowing()) << "hidden by the touch that began";
    Finger(TouchPhase::Ended);
    Seconds(29.9);
    EXPECT_FALSE(Hint().IsShowing());
    Seconds(0.12);
    EXPECT_TRUE(Hint().IsShowing());
}

TEST_F(GuidanceScenarioTest, EachPieceOfGuidanceEndsWithTheProgressThatEndsItAndStaysEndedAfterARestart) {
    // The boosts' first popups have their own tests; seen here, they keep out of the purchases' way.
    BootWith([](Helpers::User::UserProgress& progress) {
        progress.SpeedOfferFirstLoginShowPopup = true;
        progress.SpecialJetOfferFirstLoginShowPopup = true;
        progress.IncomeOfferFirstLoginShowPopup = true;
        progress.AutoClickSpeedOfferFirstLoginShowPopup = true;
    });
    EXPECT_TRUE(ArrowShown<Game::UI::Button_AirPlane>());
    EXPECT_FALSE(ArrowShown<Game::UI::Button_Merge>());
    EXPECT_FALSE(User().Progress.IncrementalRewardedFirstLogin);

    // Two airplanes bought end the airplane arrow; the three airplanes then bring the merge arrow.
    SetCoins(10'000);
    // A purchase card takes a tap a little over a second after the start and after each purchase.
    Seconds(2);
    Tap("button.airplane");
    Seconds(2);
    ASSERT_EQ(User().Progress.AirPlaneButtonLevel, 1);
    EXPECT_TRUE(ArrowShown<Game::UI::Button_AirPlane>());
    EXPECT_FALSE(ArrowShown<Game::UI::Button_Merge>()) << "over a hidden merge card";
    Tap("button.airplane");
    Seconds(2);
    ASSERT_EQ(User().Progress.AirPlaneButtonLevel, 2);
    EXPECT_FALSE(ArrowShown<Game::UI::Button_AirPlane>());
    EXPECT_TRUE(ArrowShown<Game::UI::Button_Merge>());
    Tap("button.merge");
    Seconds(6);
    EXPECT_FALSE(ArrowShown<Game::UI::Button_Merge>());

    // The first minutes without advertisement badges end with their saved flag.
    Seconds(Game::Config::IncrementalConstants::values.RewardedFirstLoginTimerLimit);
    EXPECT_TRUE(User().Progress.IncrementalRewardedFirstLogin);
    User().SaveUserData();

    Boot();
    ASSERT_TRUE(RunUntilPlayScene());
    Frames(2);
    EXPECT_FALSE(ArrowShown<Game::UI::Button_AirPlane>());
    EXPECT_FALSE(ArrowShown<Game::UI::Button_Merge>());
    EXPECT_TRUE(User().Progress.IncrementalRewardedFirstLogin);
    EXPECT_FALSE(Hint().IsShowing());
}

}  // namespace
