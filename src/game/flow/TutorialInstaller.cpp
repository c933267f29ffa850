/*
 * Builds two separate canvases in code: the tutorial overlay with its hand, ripple, joystick,
 * circle and caption, and the tap-to-speed hint. The builders create the nodes and store handles
 * to them in the component that will drive them. Only the overlay's manager becomes a service and
 * gets a wiring callback; the hint's component receives its text while it is built and needs no
 * further step here.
 */
#include "game/flow/TutorialInstaller.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "framework/scenes/Composition.h"
#include "game/tutorial/TapToSpeedTutorial.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/hud/HudColors.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace Game::Flow {

namespace {

using Platform::Node;

// Over every screen of the play scene but the advertisements.
constexpr int kOverlaySortOrder = 900;
// Just over the play screen, under its dialogs.
constexpr int kHintSortOrder = 105;
constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec2 kHandSize{150.0f, 150.0f};
constexpr const char* kHandSprite = "icons/tutorial-hand";

// Adds the rect itself, so the node must not have been given one before. The returned reference
// lets the caller take a handle from it.
Platform::UiRect& PlaceAtCorner(Node& node, glm::vec2 size) {
    auto& rect = node.AddComponent<Platform::UiRect>();
    // Placed by canvas points measured from the bottom left corner.
    rect.Place({0.0f, 0.0f}, {0.0f, 0.0f}, size);
    return rect;
}

// Creates the whole overlay under one root, so the single canvas group on that root governs every
// part. The manager is added early and its fields are filled in as each part comes into being.
Game::Tutorial::TutorialManager& BuildOverlay(Platform::Engine& engine) {
    Node& root = engine.CreateNode("Tutorial");
    root.AddComponent<Platform::Canvas>().SetSortOrder(kOverlaySortOrder);
    auto& group = root.AddComponent<Platform::CanvasGroup>();
    // The overlay mimes; the player's touches go through it.
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    auto& manager = root.AddComponent<Game::Tutorial::TutorialManager>();
    manager._canvasGroup = group.HandleAs<Platform::CanvasGroup>();
    // Both hand states use the same picture, so swapping between them changes nothing in the
    // sprite.
    manager._handUp = kHandSprite;
    manager._handDown = kHandSprite;

    Node& ripple = root.CreateChild("tutorial.ripple");
    manager._circleAnim = PlaceAtCorner(ripple, {170.0f, 170.0f}).HandleAs<Platform::UiRect>();
    ripple.AddComponent<Platform::Image>().SetColor({1.0f, 1.0f, 1.0f, 0.8f});
    ripple.GetComponent<Platform::Image>()->SetSprite("icons/ripple");

    Node& handPos = root.CreateChild("tutorial.hand");
    manager._handPos = PlaceAtCorner(handPos, kHandSize).HandleAs<Platform::UiRect>();
    // The picture is a child of the positioned node, shifted by (150 * 0.35, -150 * 0.4) = (52.5,
    // -60). Moving `_handPos` therefore places the pointed-at spot, not the centre of the picture.
    Node& hand = handPos.CreateChild("Hand");
    // The fingertip, at the top left of the picture, rests on the point.
    hand.AddComponent<Platform::UiRect>().Place({0.5f, 0.5f}, {kHandSize.x * 0.35f, -kHandSize.y * 0.4f}, kHandSize);
    auto& handImage = hand.AddComponent<Platform::Image>();
    handImage.SetColor(kWhite);
    handImage.SetSprite(kHandSprite);
    manager._handImage = handImage.HandleAs<Platform::Image>();

    Node& joystick = root.CreateChild("tutorial.joystick");
    PlaceAtCorner(joystick, {240.0f, 240.0f});
    auto& pad = joystick.AddComponent<Platform::Image>();
    pad.SetColor({1.0f, 1.0f, 1.0f, 0.35f});
    // Half of the 240 side, which rounds the square pad into a full circle; change both together.
    pad.SetCornerRadius(120.0f);
    Node& knob = joystick.CreateChild("Knob");
    knob.AddComponent<Platform::UiRect>().Place({0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f});
    knob.AddComponent<Platform::Image>().SetColor({1.0f, 1.0f, 1.0f, 0.85f});
    // Again half the side, 110 / 2, for a round knob.
    knob.GetComponent<Platform::Image>()->SetCornerRadius(55.0f);
    manager._joystick = joystick.Handle();

    // The hand here is a child of the ripple, so the one handle stored in `_circleFingerAnim`
    // reaches both. It is a different hand from the one under `_handPos`.
    Node& circle = root.CreateChild("tutorial.circle");
    PlaceAtCorner(circle, {220.0f, 220.0f});
    circle.AddComponent<Platform::Image>().SetSprite("icons/ripple");
    Node& finger = circle.CreateChild("Finger");
    finger.AddComponent<Platform::UiRect>().Place({0.5f, 0.5f}, {40.0f, -40.0f}, kHandSize);
    finger.AddComponent<Platform::Image>().SetSprite(kHandSprite);
    manager._circleFingerAnim = circle.Handle();

    Node& caption = root.CreateChild("tutorial.text");
    // Anchored to the middle of the top edge, so the negative y puts the caption 560 points down
    // from it.
    caption.AddComponent<Platform::UiRect>().Place({0.5f, 1.0f}, {0.0f, -560.0f}, {900.0f, 90.0f});
    auto& text = caption.AddComponent<Platform::Text>();
    text.SetFontSize(52.0f);
    text.SetBold(true);
    text.SetColor(kWhite);
    text.SetMaterial(Game::UI::HudColors::OverMapMaterial());
    manager._text = text.HandleAs<Platform::Text>();
    return manager;
}

// The hint has a canvas of its own because it sorts at 105, below the overlay's 900, and could not
// share that root.
void BuildTapToSpeedHint(Platform::Engine& engine) {
    Node& root = engine.CreateNode("TapToSpeedHint");
    auto& canvas = root.AddComponent<Platform::Canvas>();
    canvas.SetSortOrder(kHintSortOrder);
    canvas.SetKeepsReferenceArea(true);
    Node& node = root.CreateChild("tutorial.taptospeed");
    // Wide enough for the pulse's largest size on one line.
    node.AddComponent<Platform::UiRect>().Place({0.5f, 0.0f}, {0.0f, 720.0f}, {720.0f, 80.0f});
    auto& text = node.AddComponent<Platform::Text>();
    text.SetString("Tap anywhere to speed up!");
    text.SetFontSize(44.0f);
    text.SetFitToBox(true);
    text.SetBold(true);
    text.SetColor(kWhite);
    // The text asks for a tap anywhere, so the label itself must not catch the touch.
    text.SetRaycastTarget(false);
    text.SetMaterial(Game::UI::HudColors::OverMapMaterial());
    // It starts hidden; the idle timer brings it.
    text.SetEnabled(false);
    // The component sits on the root while only the text is disabled, so hiding the hint does not
    // switch off the component that drives it.
    root.AddComponent<Game::Tutorial::TapToSpeedTutorial>()._tapToSpeedUpText = text.HandleAs<Platform::Text>();
}

}  // namespace

// The nodes are built right away, and only `OnInject` is put off to the callback. It captures the
// manager by reference, so the overlay must still exist when the callback runs.
void InstallTutorial(Helpers::OrvoScenes::Composition& composition) {
    Platform::Engine& engine = composition.engine();
    Game::Tutorial::TutorialManager& manager = BuildOverlay(engine);
    composition.services().AddComponent(manager);
    BuildTapToSpeedHint(engine);
    composition.Wire([&manager] { manager.OnInject(); });
}

}  // namespace Game::Flow
