/*
 * Assembles the node trees of the game, success and fail views and of the merge panel in code.
 * Each build function makes a root canvas with a backdrop, attaches the view component, adds the
 * children and stores references to them in the component's public fields, so the views find their
 * parts without looking them up by name. Build runs these functions in turn, leaves every screen
 * switched off and returns plain pointers to the components, whose nodes are created through the
 * engine. Positions are offsets from an anchor, with y growing upwards.
 */
#include "game/ui/views/ViewsBuilder.h"
#include "framework/ui/UiBuild.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "framework/ui/ButtonBase.h"
#include "game/ui/coin/ClaimAnimation.h"
#include "game/ui/coin/ClaimAnimationBuilder.h"
#include "game/ui/coin/CoinDisplay.h"
#include "game/ui/popups/PopupLook.h"
#include "game/ui/progress/ProgressDisplay.h"
#include "game/ui/progress/ProgressDisplayBuilder.h"
#include "game/ui/views/FailView.h"
#include "game/ui/views/GameView.h"
#include "game/ui/views/MergeAnimation.h"
#include "game/ui/views/SuccessView.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace Game::Views {

namespace {

using Game::UI::PopupLook;
using Platform::Node;
using namespace Helpers::UI::UiBuild;
using Style = PopupLook::ButtonStyle;

constexpr glm::vec4 kBackdrop{0.07f, 0.10f, 0.18f, 0.92f};
constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kGold{1.0f, 0.78f, 0.20f, 1.0f};
constexpr glm::vec4 kPlaneColor{0.95f, 0.96f, 0.98f, 1.0f};
// BuildSuccessView picks a colour with i % 4, so the number of entries and that divisor have to
// change together.
constexpr glm::vec4 kConfettiColors[] = {
    {0.95f, 0.33f, 0.30f, 1.0f}, {1.0f, 0.78f, 0.20f, 1.0f}, {0.30f, 0.75f, 0.45f, 1.0f}, {0.35f, 0.60f, 0.95f, 1.0f}};

// A text centred on its position, white unless told.
Platform::Text& AddCentredText(Node& parent, const std::string& name, std::string text, glm::vec2 position,
                               glm::vec2 size, float fontSize, const glm::vec4& color = kWhite) {
    return AddText(parent, name, std::move(text), {0.5f, 0.5f}, position, size, fontSize, color);
}

// A full-screen canvas, hidden until its state comes.
Node& ViewCanvas(Platform::Engine& engine, const char* name, int sortOrder, bool withBackdrop) {
    Node& root = engine.CreateNode(name);
    root.AddComponent<Platform::Canvas>().SetSortOrder(sortOrder);
    if (withBackdrop) {
        // Made before the caller adds any content, so that this nearly opaque layer lies behind
        // it.
        Node& backdrop = root.CreateChild("Backdrop");
        backdrop.AddComponent<Platform::UiRect>().Stretch();
        AddImage(backdrop, kBackdrop);
    }
    return root;
}

// An airplane seen from above, made of its fuselage, wings and tail.
Node& AddPlane(Node& parent, const std::string& name, glm::vec2 position, float size) {
    Node& plane = parent.CreateChild(name);
    Place(plane, {0.5f, 0.5f}, position, {size, size});
    // Offsets and extents are fractions of the plane's size, so one table serves both sizes in
    // use. At 220 the wings measure 220 by 37.4 and sit 17.6 above the centre; at 420 they measure
    // 420 by 71.4.
    const struct {
        const char* part;
        glm::vec2 at, extent;
    } parts[] = {{"Fuselage", {0.0f, 0.0f}, {0.18f, 1.0f}},
                 {"Wings", {0.0f, 0.08f}, {1.0f, 0.17f}},
                 {"Tail", {0.0f, -0.38f}, {0.44f, 0.11f}}};
    for (const auto& part : parts) {
        Node& node = plane.CreateChild(part.part);
        Place(node, {0.5f, 0.5f}, part.at * size, part.extent * size);
        AddImage(node, kPlaneColor).SetRaycastTarget(false);
    }
    return plane;
}

MergeAnimation& BuildMergePanel(Platform::Engine& engine, Node*& panelOut) {
    Node& root = ViewCanvas(engine, "merge.panel", ViewsBuilder::kMergePanelSortOrder, true);
    auto& animation = root.AddComponent<MergeAnimation>();
    // Two planes start at the upper left and right and one far below. MergeAnimation flies them
    // from there to (0, 0), where the flash and the merged plane stand.
    const glm::vec2 starts[] = {{-700.0f, 300.0f}, {700.0f, 300.0f}, {0.0f, -1100.0f}};
    for (size_t i = 0; i < 3; ++i)
        animation._incoming.push_back(AddPlane(root, "Plane" + std::to_string(i), starts[i], 220.0f).Handle());
    Node& flash = root.CreateChild("Flash");
    Place(flash, {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 300.0f});
    AddImage(flash, kGold, "merge/flash").SetRaycastTarget(false);
    animation._flash = flash.Handle();
    Node& merged = AddPlane(root, "Merged", {0.0f, 0.0f}, 420.0f);
    // Stays off until Play switches it on at scale zero, so that it does not show before the
    // planes have met.
    merged.SetActive(false);
    animation._merged = merged.Handle();
    animation._caption =
        RefOf(AddCentredText(root, "Caption", "Merged!", {0.0f, -380.0f}, {900.0f, 140.0f}, 96.0f, kGold));
    animation._caption.Get()->SetBold(true);
    // Whoever plays the animation has to switch the panel on first, which is why its node is
    // handed out along with the component.
    root.SetActive(false);
    panelOut = &root;
    return animation;
}

GameView& BuildGameView(Platform::Engine& engine) {
    Node& root = ViewCanvas(engine, "view.game", ViewsBuilder::kViewSortOrder, true);
    auto& view = root.AddComponent<GameView>();
    // The whole screen starts the game; the settings button stands above it.
    Node& tap = root.CreateChild("button.taptostart");
    tap.AddComponent<Platform::UiRect>().Stretch();
    // The image is fully transparent, so nothing is drawn, but unlike the decorative images it is
    // not told to ignore raycasts: it is there to receive the tap.
    AddImage(tap, glm::vec4(0.0f));
    view.tapToStartButton = RefOf(tap.AddComponent<Helpers::UI::ButtonBase>());
    view.levelText = RefOf(AddCentredText(root, "game.level", "Level 1", {0.0f, 300.0f}, {900.0f, 160.0f}, 110.0f));
    view.levelText.Get()->SetBold(true);
    AddCentredText(root, "game.hint", "Tap to start", {0.0f, -300.0f}, {900.0f, 100.0f}, 64.0f);
    Node& settings = root.CreateChild("button.settings");
    // Anchored to the upper left corner, with the offset running right and down from it, so the
    // button keeps its distance from that corner on other screen shapes.
    Place(settings, {0.0f, 1.0f}, {100.0f, -110.0f}, {150.0f, 110.0f});
    AddImage(settings, {0.10f, 0.40f, 0.75f, 1.0f}, "icons/settings");
    AddCentredText(settings, "Label", "Settings", {0.0f, 0.0f}, {140.0f, 60.0f}, 30.0f);
    view.settingsButton = RefOf(settings.AddComponent<Helpers::UI::ButtonBase>());
    return view;
}

SuccessView& BuildSuccessView(Platform::Engine& engine) {
    Node& root = ViewCanvas(engine, "view.success", ViewsBuilder::kViewSortOrder, true);
    auto& view = root.AddComponent<SuccessView>();

    Node& confetti = root.CreateChild("Confetti");
    confetti.AddComponent<Platform::UiRect>().Stretch();
    for (int i = 0; i < 24; ++i) {
        Node& piece = confetti.CreateChild("Piece");
        // Spreads the pieces from x = -480 to 486 in steps of 42, in three rows at y = 900, 870
        // and 840. Piece 4, for example, lands at (-312, 870) and takes colour 0 again.
        const glm::vec2 at{-480.0f + 42.0f * static_cast<float>(i), 900.0f - 30.0f * static_cast<float>(i % 3)};
        Place(piece, {0.5f, 0.5f}, at, {26.0f, 40.0f});
        AddImage(piece, kConfettiColors[i % 4]).SetRaycastTarget(false);
    }
    // One parent holds all the pieces, so SuccessView can switch them on and off together.
    view.confetti = confetti.Handle();

    AddCentredText(root, "success.title", "Level complete!", {0.0f, 760.0f}, {1000.0f, 140.0f}, 90.0f, kGold)
        .SetBold(true);
    view.progressDisplay = RefOf(Game::UI::ProgressDisplayBuilder::Build(root));

    Node& coins = root.CreateChild("success.coins.panel");
    Place(coins, {0.5f, 0.5f}, {0.0f, 60.0f}, {520.0f, 120.0f});
    AddImage(coins, {0.0f, 0.0f, 0.0f, 0.45f}).SetRaycastTarget(false);
    auto& display = coins.AddComponent<Game::UI::CoinDisplay>();
    // This amount and the earnings below are placeholders; SuccessView writes the real values each
    // time it is shown.
    display._coinText = RefOf(AddCentredText(coins, "success.coins", "$0", {0.0f, 0.0f}, {500.0f, 100.0f}, 70.0f));
    view.coinDisplay = RefOf(display);

    AddCentredText(root, "success.earnings.caption", "You earned", {0.0f, -110.0f}, {900.0f, 80.0f}, 52.0f);
    view.earningText =
        RefOf(AddCentredText(root, "success.earnings", "0", {0.0f, -200.0f}, {900.0f, 110.0f}, 84.0f, kGold));
    view.earningText.Get()->SetBold(true);
    // The label is fixed text, so a change to SuccessView::kClaimMultiplier has to be repeated
    // here.
    view.claimButton = RefOf(
        PopupLook::Button(root, "button.claim", "Claim x3 (ad)", {0.0f, -420.0f}, {640.0f, 150.0f}, Style::Primary));
    // Built active; SuccessView hides it at each showing and brings it back after its delay.
    view.noThanksButton = RefOf(
        PopupLook::Button(root, "button.nothanks", "No thanks", {0.0f, -600.0f}, {460.0f, 110.0f}, Style::Secondary));
    view.claimAnimation = RefOf(Game::UI::ClaimAnimationBuilder::Build(root));
    return view;
}

// The retry button is the one part handed to the view, since the title is fixed text that nothing
// needs to reach later.
FailView& BuildFailView(Platform::Engine& engine) {
    Node& root = ViewCanvas(engine, "view.fail", ViewsBuilder::kViewSortOrder, true);
    auto& view = root.AddComponent<FailView>();
    AddCentredText(root, "fail.title", "Level failed", {0.0f, 300.0f}, {900.0f, 140.0f}, 96.0f).SetBold(true);
    view.retryButton =
        RefOf(PopupLook::Button(root, "button.retry", "Retry", {0.0f, -200.0f}, {560.0f, 150.0f}, Style::Primary));
    return view;
}

}  // namespace

ViewsBuilder::Views ViewsBuilder::Build(Platform::Engine& engine) {
    Views views;
    views.mergeAnimation = &BuildMergePanel(engine, views.mergePanel);
    views.game = &BuildGameView(engine);
    views.success = &BuildSuccessView(engine);
    views.fail = &BuildFailView(engine);
    // Each view waits, its canvas off, for its state; the state machine shows it.
    for (Node* root : {&views.game->GetNode(), &views.success->GetNode(), &views.fail->GetNode()}) {
        // The canvas is used without a null check because ViewCanvas puts one on every root.
        root->GetComponent<Platform::Canvas>()->SetEnabled(false);
        // ViewBase::OnInject switches a view's node on again; from then on the canvas alone shows
        // or hides it. The merge panel is not in this list, as BuildMergePanel has already
        // switched it off.
        root->SetActive(false);
    }
    return views;
}

}  // namespace Game::Views
