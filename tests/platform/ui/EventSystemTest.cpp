/*
 * Checks which UI element a point, finger or mouse reaches, and which calls follow from it. Tests
 * place boxes and buttons on the fixture's 1080 x 1920 canvas, feed in touches or mouse states,
 * and run frames so that the event system handles them. Buttons carry a probe that writes its
 * calls to a shared journal; Take hands the journal over and empties it, so a check sees only what
 * happened since the previous Take. Other tests ask the raycast directly through TopAt, or cover
 * text field focus, lookup by name and the draw list.
 */
#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiLayout.h"

namespace {

using Platform::Canvas;
using Platform::CanvasGroup;
using Platform::EventSystem;
using Platform::Node;
using Platform::TouchPhase;
using Calls = std::vector<std::string>;

class EventSystemTest : public Testing::UiFixture {
protected:
    // The raycast walks only what could take the hit; the whole drawn list must agree with it.
    std::string TopAt(glm::vec2 point) {
        // Finds the top graphic in two ways, by raycast and by searching a freshly built draw
        // list, and expects the same one. Both count as null when nothing is there, so agreeing on
        // a miss passes as well. A mismatch is recorded but does not stop the test, and the
        // raycast's answer is returned.
        const auto hit = events.Raycast(point);
        Platform::UiDrawList list;
        list.Build(engine);
        const Platform::UiDrawItem* listed = list.HitAt(point);
        EXPECT_EQ(hit ? hit->graphic : nullptr, listed ? listed->graphic : nullptr)
            << "at " << point.x << ", " << point.y;
        return hit ? hit->graphic->GetNode().Name() : "nothing";
    }
};

TEST_F(EventSystemTest, TopmostGraphicIsTheLaterSiblingOnTheHigherCanvas) {
    Node& back = Box(canvasNode, "Back", {0.0f, 0.0f}, {500.0f, 500.0f});
    Box(back, "BackChild", {100.0f, 100.0f}, {100.0f, 100.0f});
    Box(canvasNode, "Front", {250.0f, 250.0f}, {500.0f, 500.0f});
    EXPECT_EQ(TopAt({150.0f, 150.0f}), "BackChild") << "a child draws over its parent";
    EXPECT_EQ(TopAt({300.0f, 300.0f}), "Front") << "a later sibling draws over an earlier one";
    EXPECT_EQ(TopAt({900.0f, 1800.0f}), "nothing");

    // A canvas made earlier but sorted higher goes above.
    Node& popupNode = engine.CreateNode("PopupCanvas");
    // Puts the new canvas first in scene order, so that with equal sort orders the fixture's
    // canvas still draws above it.
    popupNode.SetSiblingIndex(0);
    auto& popupCanvas = popupNode.AddComponent<Canvas>();
    Box(popupNode, "Popup", {200.0f, 200.0f}, {100.0f, 100.0f});
    // The point is the lower left corner of Front, which counts as inside, and lies within Popup
    // and Back too. One point can therefore show the order of the three.
    EXPECT_EQ(TopAt({250.0f, 250.0f}), "Front") << "equal sort order: scene order decides";
    popupCanvas.SetSortOrder(5);
    EXPECT_EQ(TopAt({250.0f, 250.0f}), "Popup");

    // Disabled canvases and inactive nodes are never hit.
    popupCanvas.SetEnabled(false);
    EXPECT_EQ(TopAt({250.0f, 250.0f}), "Front");
    canvasNode.Find("Front")->SetActive(false);
    // With Front inactive the point falls through to Back, which spans 0 to 500; BackChild ends at
    // 200 and is not in the way.
    EXPECT_EQ(TopAt({300.0f, 300.0f}), "Back");
}

TEST_F(EventSystemTest, GroupsThatDoNotBlockAndNonTargetsLetHitsThrough) {
    Box(canvasNode, "Map", {0.0f, 0.0f}, {1080.0f, 1920.0f});
    // The node gets no UiRect, so it covers its parent, and a Coin placed at its origin sits in
    // the lower left corner of the canvas.
    Node& hud = canvasNode.CreateChild("Hud");
    auto& group = hud.AddComponent<CanvasGroup>();
    Box(hud, "Coin", {0.0f, 0.0f}, {200.0f, 200.0f});
    Node& label = hud.CreateChild("Label");
    label.AddComponent<Platform::Text>();  // a text takes no hits by default and covers the hud
    EXPECT_EQ(TopAt({100.0f, 100.0f}), "Coin");

    // The flag on the group reaches down to Coin, although Coin itself is still a raycast target.
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(TopAt({100.0f, 100.0f}), "Map");
    group.SetEnabled(false);  // a switched-off group no longer applies
    EXPECT_EQ(TopAt({100.0f, 100.0f}), "Coin");
    // Coin is still drawn here. Only its own flag changes, as the group is switched off and can't
    // be what lets the hit through.
    hud.Find("Coin")->GetComponent<Platform::Image>()->SetRaycastTarget(false);
    EXPECT_EQ(TopAt({100.0f, 100.0f}), "Map");
}

TEST_F(EventSystemTest, ATapGoesToTheButtonUnderBothPressAndRelease) {
    Button(canvasNode, "Buy", {100.0f, 100.0f}, {200.0f, 100.0f});
    Button(canvasNode, "Merge", {400.0f, 100.0f}, {200.0f, 100.0f});
    const glm::vec2 buy{200.0f, 150.0f};
    const glm::vec2 merge{500.0f, 150.0f};

    // Each queued list is the touch state of one frame, so three lists need three frames. The
    // finger drifts by 5 pixels in both directions and stays inside Buy, which spans 100 to 300 by
    // 100 to 200, so it still counts as a tap.
    backend.QueueFrameTouches({Finger(3, buy, TouchPhase::Began)});
    backend.QueueFrameTouches({Finger(3, buy + glm::vec2(5.0f), TouchPhase::Moved)});
    backend.QueueFrameTouches({Finger(3, buy + glm::vec2(5.0f), TouchPhase::Ended)});
    Frames(3);
    EXPECT_EQ(Take(), (Calls{"Buy.down", "Buy.up", "Buy.click"}));

    backend.QueueFrameTouches({Finger(0, buy, TouchPhase::Began)});
    // The up call belongs to the button that took the press, even though the finger is over Merge
    // by now. Merge hears nothing at all.
    backend.QueueFrameTouches({Finger(0, merge, TouchPhase::Ended)});
    Frames(2);
    EXPECT_EQ(Take(), (Calls{"Buy.down", "Buy.up"})) << "released over another button: no tap";

    backend.QueueFrameTouches({Finger(0, merge, TouchPhase::Began)});
    backend.QueueFrameTouches({Finger(0, merge, TouchPhase::Canceled)});
    Frames(2);
    EXPECT_EQ(Take(), (Calls{"Merge.down", "Merge.up"})) << "a canceled touch does not tap";

    // Two fingers at once each tap their own button.
    backend.QueueFrameTouches({Finger(1, buy, TouchPhase::Began), Finger(2, merge, TouchPhase::Began)});
    backend.QueueFrameTouches({Finger(1, buy, TouchPhase::Ended), Finger(2, merge, TouchPhase::Ended)});
    Frames(2);
    // Within a frame the calls follow the order of the touch list, and a finger's up and click
    // come together before the next finger's.
    EXPECT_EQ(Take(), (Calls{"Buy.down", "Merge.down", "Buy.up", "Buy.click", "Merge.up", "Merge.click"}));
}

TEST_F(EventSystemTest, NonInteractableButtonsSwallowTapsAndDisabledOnesPassThemUp) {
    Node& panel = Button(canvasNode, "Panel", {0.0f, 0.0f}, {1080.0f, 1920.0f});
    Node& buy = Button(panel, "Buy", {100.0f, 100.0f}, {200.0f, 100.0f});
    Button(buy, "Icon", {0.0f, 0.0f}, {50.0f, 50.0f});  // a nested target takes its own taps
    auto& group = buy.AddComponent<CanvasGroup>();
    // Lies inside Buy but right of Icon, which spans only 100 to 150 in both directions.
    const glm::vec2 point{250.0f, 150.0f};

    group.SetInteractable(false);
    // The tap reports that nobody took it, yet the same point counts as over the UI. Code that
    // uses the UI check to keep taps off the game world relies on that difference.
    EXPECT_FALSE(events.Tap(point));
    EXPECT_TRUE(Take().empty()) << "a non-interactable button still covers the panel";
    EXPECT_TRUE(events.IsScreenPointOverUi(point));

    group.SetInteractable(true);
    // Switches off only the probe. Buy's image still takes the hit, and the search for a target
    // goes up from there to Panel.
    buy.GetComponent<Testing::PointerProbe>()->SetEnabled(false);
    EXPECT_TRUE(events.Tap(point));
    EXPECT_EQ(Take(), (Calls{"Panel.down", "Panel.up", "Panel.click"}))
        << "a switched-off target hands taps to its parent";

    // Icon is a child of Buy with a probe of its own, so Buy's disabled probe does not matter to
    // it.
    EXPECT_TRUE(events.Tap({120.0f, 120.0f}));
    EXPECT_EQ(Take(), (Calls{"Icon.down", "Icon.up", "Icon.click"}));
}

TEST_F(EventSystemTest, PointerOverUiAnswersPerFingerAndForTheMouse) {
    Box(canvasNode, "Hud", {0.0f, 1700.0f}, {1080.0f, 220.0f});
    const glm::vec2 onHud{500.0f, 1800.0f};
    const glm::vec2 onMap{500.0f, 500.0f};
    // Sets the touches directly, without running a frame, so these answers come from the current
    // input and not from a handled press.
    engine.input().SetTouches({Finger(4, onMap, TouchPhase::Moved), Finger(7, onHud, TouchPhase::Began)});
    EXPECT_FALSE(events.IsPointerOverUi(4));
    EXPECT_TRUE(events.IsPointerOverUi(7));
    EXPECT_FALSE(events.IsPointerOverUi(9)) << "a finger not down is over nothing";
    // Without an id the answer is true although finger 4, the first in the list, is off the hud.
    EXPECT_TRUE(events.IsPointerOverUi());

    engine.input().SetTouches({});
    EXPECT_FALSE(events.IsPointerOverUi(EventSystem::kMousePointerId)) << "no mouse";
    engine.input().SetMouse(onHud, false, false, false, 0.0f);
    // With no touches left, the call without an id answers for the mouse.
    EXPECT_TRUE(events.IsPointerOverUi());
    engine.input().SetMouse(onMap, false, false, false, 0.0f);
    EXPECT_FALSE(events.IsPointerOverUi());
}

// A finger pressed in a frame is over what its press met for the rest of that frame, however often
// it is asked; from the next frame on it is looked up again.
TEST_F(EventSystemTest, APressAnswersForItsFrameOnly) {
    Node& hud = Box(canvasNode, "Hud", {0.0f, 1700.0f}, {1080.0f, 220.0f});
    const glm::vec2 onHud{500.0f, 1800.0f};
    backend.QueueFrameTouches({Finger(2, onHud, TouchPhase::Began)});
    Frames(1);
    // Hiding the hud after the press was handled pulls the two questions apart: the finger keeps
    // its remembered answer, the bare point is looked up anew.
    hud.SetActive(false);
    EXPECT_TRUE(events.IsPointerOverUi(2)) << "what the press met";
    EXPECT_FALSE(events.IsScreenPointOverUi(onHud)) << "a point is always looked up";

    // Keeps the finger down in the next frame. Without this touch the answer would be false merely
    // because the finger is gone.
    backend.QueueFrameTouches({Finger(2, onHud, TouchPhase::Moved)});
    Frames(1);
    EXPECT_FALSE(events.IsPointerOverUi(2)) << "the next frame sees the hud gone";
    hud.SetActive(true);
    // No frame has run since the hud came back, so this shows that a finger held from an earlier
    // frame is looked up at the moment of asking.
    EXPECT_TRUE(events.IsPointerOverUi(2));
}

TEST_F(EventSystemTest, TheMouseTapsWhenNoFingerIsDown) {
    Button(canvasNode, "Settings", {0.0f, 0.0f}, {300.0f, 300.0f});
    engine.input().SetMouse({100.0f, 100.0f}, true, true, false, 0.0f);
    engine.Step();  // the headless back end leaves the mouse as set
    engine.input().SetMouse({110.0f, 100.0f}, false, false, true, 0.0f);
    engine.Step();
    EXPECT_EQ(Take(), (Calls{"Settings.down", "Settings.up", "Settings.click"}));
}

TEST_F(EventSystemTest, ScriptsFindAnElementByNameAndTapItThroughTouches) {
    Node& bottom = canvasNode.CreateChild("BottomPanel");
    bottom.AddComponent<Platform::UiRect>().Stretch();
    Button(bottom, "Button_AirPlane", {300.0f, 100.0f}, {200.0f, 100.0f});
    Node& hidden = Button(canvasNode, "Hidden", {0.0f, 0.0f}, {10.0f, 10.0f});
    hidden.SetActive(false);

    EXPECT_EQ(events.FindElement("Hidden"), nullptr) << "only drawn elements are found";
    EXPECT_EQ(events.FindElement("Nope"), nullptr);
    // An element can be named by a path through its parent or by its own name alone; both must
    // give the same node.
    Node* button = events.FindElement("BottomPanel/Button_AirPlane");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(events.FindElement("Button_AirPlane"), button);

    // The smaller screen scales the canvas by 720 / 1080. The button's centre at (400, 150) units
    // must come out at about (266.7, 100) pixels, since touches are given in pixels.
    engine.input().SetScreen({720.0f, 1280.0f}, 300.0f);
    const auto centre = EventSystem::ScreenCentre(*button);
    ASSERT_TRUE(centre.has_value());
    EXPECT_NEAR(centre->x, 400.0f * 720.0f / 1080.0f, 1e-3f);
    EXPECT_NEAR(centre->y, 150.0f * 720.0f / 1080.0f, 1e-3f);
    // The tap comes as separate frames of touches, queued in order; two frames play the press and
    // then the release.
    for (auto& frame : EventSystem::TapTouches(*centre)) backend.QueueFrameTouches(std::move(frame));
    Frames(2);
    EXPECT_EQ(Take(), (Calls{"Button_AirPlane.down", "Button_AirPlane.up", "Button_AirPlane.click"}));
}

TEST_F(EventSystemTest, WorldSpaceCanvasesAreHitThroughTheMainCameraBelowScreenSpaceOnes) {
    Node& cameraNode = engine.CreateNode("Main Camera");
    cameraNode.SetPosition({0.0f, 0.0f, -10.0f});
    // The size is half the visible height, so 1920 pixels show 20 units. The camera looks at the
    // world origin, which lands on the screen centre (540, 960).
    cameraNode.AddComponent<Platform::Camera>().SetOrthographicSize(10.0f);  // 96 pixels per world unit

    Node& lock = engine.CreateNode("ZoneLock");
    lock.SetPosition({2.0f, 1.0f, 0.0f});
    lock.SetLocalScale({0.01f, 0.01f, 1.0f});
    lock.AddComponent<Canvas>().SetMode(Platform::CanvasMode::WorldSpace);
    lock.AddComponent<Platform::UiRect>().SetSizeDelta({200.0f, 100.0f});  // 2 x 1 world units
    Node& clickButton = Button(lock, "ClickButton", {0.0f, 0.0f}, {200.0f, 100.0f});
    // Replaces the box's fixed placement, so the button fills the whole 200 x 100 canvas.
    clickButton.GetComponent<Platform::UiRect>()->Stretch();

    const auto rect = Platform::UiLayout::ScreenRectOf(clickButton);
    ASSERT_TRUE(rect.has_value());
    // The canvas is centred at (2, 1) and measures 2 x 1 units, so its left edge is at x = 1 and
    // its top at y = 1.5. In pixels that is 636 and 1104.
    EXPECT_NEAR(rect->min.x, 540.0f + 96.0f * 1.0f, 1e-2f);
    EXPECT_NEAR(rect->max.y, 960.0f + 96.0f * 1.5f, 1e-2f);
    EXPECT_TRUE(events.Tap(rect->Center()));
    EXPECT_EQ(Take(), (Calls{"ClickButton.down", "ClickButton.up", "ClickButton.click"}));

    // Added only after the tap, because it covers the whole screen and would have taken the hit.
    Box(canvasNode, "Hud", {0.0f, 0.0f}, {1080.0f, 1920.0f});
    EXPECT_EQ(TopAt(rect->Center()), "Hud") << "screen-space UI covers the world";
}

TEST_F(EventSystemTest, PressingATextFieldFocusesItAndPressingElsewhereEndsTheEdit) {
    Node& field = Box(canvasNode, "NameField", {100.0f, 800.0f}, {600.0f, 120.0f});
    auto& input = field.AddComponent<Platform::TextInput>();
    Node& shown = field.CreateChild("Text");
    auto& text = shown.AddComponent<Platform::Text>();
    input.SetTextComponent(text.HandleAs<Platform::Text>());
    input.SetCharacterLimit(5);
    input.SetString("Pilot");
    Calls seen;
    input.onSelect.Connect([&](std::string s) { seen.push_back("select " + s); });
    input.onValueChanged.Connect([&](std::string s) { seen.push_back("changed " + s); });
    input.onEndEdit.Connect([&](std::string s) { seen.push_back("end " + s); });

    input.Type("x");
    EXPECT_EQ(input.String(), "Pilot") << "typing needs the focus";
    events.Tap({300.0f, 850.0f});
    EXPECT_TRUE(input.IsFocused());
    EXPECT_EQ(events.Selected(), &field);
    input.DeleteBackward();
    input.DeleteBackward();
    // Two deletions left "Pil", with room for two more characters. The accented letters fill it,
    // and the emoji and the x are cut off; a limit in bytes would have stopped earlier, as both
    // letters take two bytes in UTF-8.
    input.Type("é\nü🙂x");  // line breaks are dropped; the limit counts characters, not bytes
    EXPECT_EQ(input.String(), "Piléü");
    input.Type("🙂");
    EXPECT_EQ(input.String(), "Piléü");
    EXPECT_EQ(text.String(), "Piléü");

    events.Tap({900.0f, 100.0f});  // empty space
    EXPECT_FALSE(input.IsFocused());
    EXPECT_EQ(events.Selected(), nullptr);
    // Typing that changes nothing reports nothing: neither the x before the focus nor the last
    // emoji has an entry. The longer input counts as one change, not one per character.
    EXPECT_EQ(seen, (Calls{"select Pilot", "changed Pilo", "changed Pil", "changed Piléü", "end Piléü"}));
}

TEST_F(EventSystemTest, DrawListGivesTheRendererTheOrderAndFadedAlpha) {
    Node& panel = Box(canvasNode, "Panel", {0.0f, 0.0f}, {100.0f, 100.0f});
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Node& icon = Box(panel, "Icon", {0.0f, 0.0f}, {10.0f, 10.0f});
    icon.GetComponent<Platform::Image>()->SetColor({1.0f, 0.0f, 0.0f, 0.5f});
    Platform::UiDrawList list;
    list.Build(engine);
    // Must stop the test on a mismatch, since the next lines index the items. The canvas node has
    // no graphic and adds no item.
    ASSERT_EQ(list.Items().size(), 2u);
    EXPECT_EQ(&list.Items()[0].graphic->GetNode(), &panel);
    // The group on the parent and the icon's own colour multiply: 0.5 * 0.5. The image's own
    // answer below must match what the list hands out.
    EXPECT_FLOAT_EQ(list.Items()[1].alpha, 0.25f);
    EXPECT_FLOAT_EQ(icon.GetComponent<Platform::Image>()->DrawnAlpha(), 0.25f);
}

}  // namespace
