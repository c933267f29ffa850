/*
 * Taps buttons and toggles on a test canvas and checks the events they raise and how their motion
 * runs over time. Button tests queue touches for coming frames, and the subscribers write to a
 * journal that Take hands over and empties, so each expectation covers only what happened since
 * the last one. Toggle tests tap through the event system directly and read the slide from the
 * knob's position.
 */
#include <gtest/gtest.h>

#include "framework/ui/ButtonBase.h"
#include "framework/ui/ToggleBase.h"
#include "platform/ui/UiFixture.h"

namespace {

using Helpers::UI::ButtonBase;
using Helpers::UI::ToggleBase;
using Platform::Node;
using Calls = std::vector<std::string>;

class ButtonBaseTest : public Testing::UiFixture {
protected:
    Node& buttonNode = Box(canvasNode, "Button_AirPlane", {100.0f, 100.0f}, {200.0f, 100.0f});
    ButtonBase& button = buttonNode.AddComponent<ButtonBase>();
    // The middle of the button's box: 100 + 200 / 2 = 200 across and 100 + 100 / 2 = 150 up.
    const glm::vec2 centre{200.0f, 150.0f};

    ButtonBaseTest() {
        button.OnClickEvent += [this] { journal.push_back("click"); };
        button.OnClickNotEnable += [this] { journal.push_back("not enabled"); };
    }
    void TapByTouch() {
        // Each entry holds the touches of one frame, so a tap has to be played over several
        // frames.
        for (auto& frame : Platform::EventSystem::TapTouches(centre)) backend.QueueFrameTouches(std::move(frame));
        Frames(2);
    }
};

TEST_F(ButtonBaseTest, ATapRaisesClickWhenEnabledAndNotEnabledOtherwise) {
    TapByTouch();
    EXPECT_EQ(Take(), (Calls{"click"}));
    // The button still receives the tap but reports it through the other event, unlike
    // SetEnabled(false) below, which raises neither.
    button.isEnabled = false;
    TapByTouch();
    EXPECT_EQ(Take(), (Calls{"not enabled"}));
}

TEST_F(ButtonBaseTest, ASwitchedOffButtonOrANonInteractableGroupGetsNoTap) {
    button.SetEnabled(false);
    TapByTouch();
    EXPECT_TRUE(Take().empty());
    button.SetEnabled(true);
    auto& group = buttonNode.AddComponent<Platform::CanvasGroup>();
    group.SetInteractable(false);
    TapByTouch();
    EXPECT_TRUE(Take().empty());
    group.SetInteractable(true);
    TapByTouch();
    EXPECT_EQ(Take(), (Calls{"click"}));
}

TEST_F(ButtonBaseTest, PressPunchKicksTheScaleAndReturnsExactly) {
    // A resting scale other than 1 shows that the punch multiplies the node's own scale and
    // returns to it.
    buttonNode.SetLocalScale({1.5f, 1.5f, 1.0f});
    button.SetPressPunch(0.1f, 0.25f);
    backend.QueueFrameTouches({Finger(0, centre, Platform::TouchPhase::Began)});
    Frames(8);  // press in the first frame, then half the punch
    // The press takes the first frame, so seven frames of punch have passed, about 0.117 of 0.25
    // s. That is close to the peak of 1.5 * 1.1 = 1.65 and already above 1.5 * 1.09 = 1.635.
    EXPECT_GT(buttonNode.LocalScale().x, 1.5f * 1.09f);
    EXPECT_LE(buttonNode.LocalScale().x, 1.5f * 1.1f + 1e-5f);
    // Sixteen frames in all: one for the press and 15 for the 0.25 s punch. The comparison is
    // exact because the scale must not drift from press to press.
    Frames(8);
    EXPECT_EQ(buttonNode.LocalScale(), glm::vec3(1.5f, 1.5f, 1.0f));

    backend.QueueFrameTouches({Finger(0, centre, Platform::TouchPhase::Began)});
    Frames(3);
    buttonNode.SetActive(false);  // hiding mid-punch leaves the resting size
    EXPECT_EQ(buttonNode.LocalScale(), glm::vec3(1.5f, 1.5f, 1.0f));
}

class ToggleBaseTest : public Testing::UiFixture {
protected:
    Node& toggleNode = Box(canvasNode, "MusicToggle", {0.0f, 0.0f}, {200.0f, 100.0f});
    ToggleBase& toggle = toggleNode.AddComponent<ToggleBase>();
    Node& knobNode = Box(toggleNode, "Knob", {0.0f, 0.0f}, {100.0f, 100.0f});
    std::vector<bool> changes;

    ToggleBaseTest() {
        toggle.OnStateChanged += [this](bool state) { changes.push_back(state); };
        // The knob rests at 0 when off and at 100 when on, so KnobX reads as the percentage of the
        // slide.
        toggle.SetKnob(knobNode.GetComponent<Platform::UiRect>()->HandleAs<Platform::UiRect>(), {0.0f, 0.0f},
                       {100.0f, 0.0f});
    }
    float KnobX() const { return knobNode.GetComponent<Platform::UiRect>()->AnchoredPosition().x; }
};

TEST_F(ToggleBaseTest, ATapTurnsItOverAndTellsAtOnceWhileTheKnobSlides) {
    toggle.switchTime = 0.5f;
    EXPECT_TRUE(events.Tap({150.0f, 50.0f}));  // a tap on the knob belongs to the switch
    EXPECT_TRUE(toggle.State());
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    // State and event change with the tap itself; the knob has not moved yet because no frame has
    // passed.
    EXPECT_EQ(KnobX(), 0.0f);
    // Half of the 0.5 s switch time, so the knob stands halfway, at 50.
    Seconds(0.25);
    EXPECT_NEAR(KnobX(), 50.0f, 1e-3f);
    Seconds(0.25);
    EXPECT_EQ(KnobX(), 100.0f);
    EXPECT_EQ(toggle.Progress(), 1.0f);
}

TEST_F(ToggleBaseTest, SetStateRaisesOnlyWhenAskedAndZeroTimeJumps) {
    // The arguments are the new state, the slide time in seconds and whether to raise
    // OnStateChanged.
    toggle.SetState(true, 0.0f, false);
    EXPECT_TRUE(toggle.State());
    EXPECT_EQ(KnobX(), 100.0f);
    EXPECT_TRUE(changes.empty());

    toggle.SetState(false, 0.4f, false);  // set back without telling anyone
    EXPECT_FALSE(toggle.State());
    Seconds(0.4);
    EXPECT_EQ(KnobX(), 0.0f);
    EXPECT_TRUE(changes.empty());

    // The toggle is already off, yet the event is raised: the last argument decides that, not
    // whether the state changed.
    toggle.SetState(false, 0.0f, true);
    EXPECT_EQ(changes, (std::vector<bool>{false}));
}

}  // namespace
