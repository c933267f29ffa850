/*
 * Builds the common parts of the popups as child nodes: the dimmer, the card, its texts, the
 * buttons and the switch rows. Each method creates its node under the given parent, places it,
 * adds images or labels and returns the piece that the caller goes on to use. Vertical distances
 * for lines and switch rows are passed as positive numbers down from the card's top and negated
 * here. Decorations inside tappable parts ignore raycasts where they would otherwise take the tap.
 */
#include "game/ui/popups/PopupLook.h"
#include "framework/ui/UiBuild.h"

#include <algorithm>

#include "framework/ui/ButtonBase.h"
#include "framework/ui/ToggleBase.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace Game::UI {

namespace {

using Platform::Node;
using namespace Helpers::UI::UiBuild;

constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kPrimaryColor{0.12f, 0.48f, 0.24f, 1.0f};
constexpr glm::vec4 kSecondaryColor{0.84f, 0.86f, 0.89f, 1.0f};
constexpr glm::vec4 kAccentColor{0.10f, 0.40f, 0.75f, 1.0f};
constexpr glm::vec4 kCloseColor{0.30f, 0.33f, 0.38f, 1.0f};
// The largest caption size; Button goes below it when the button is low.
constexpr float kButtonFontSize = 52.0f;
constexpr float kSwitchCaptionSize = 50.0f;
// Left free on each side of the card by Line and SwitchRow, which is why they subtract it twice.
constexpr float kCardMargin = 70.0f;

}  // namespace

Platform::Image& PopupLook::Dimmer(Node& parent) {
    Node& node = parent.CreateChild("Dimmer");
    node.AddComponent<Platform::UiRect>().Stretch();
    // It takes the taps meant for what is behind it.
    return AddImage(node, kDimmerColor);
}

Node& PopupLook::Card(Node& parent, const std::string& name, glm::vec2 size) {
    Node& card = parent.CreateChild(name);
    Place(card, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
    AddImage(card, kCardColor, "popup/card");
    return card;
}

Platform::Text& PopupLook::Heading(Node& card, std::string text) {
    Node& node = card.CreateChild("Heading");
    Place(node, {0.5f, 1.0f}, {0.0f, -100.0f}, {700.0f, 100.0f});
    Platform::Text& label = AddLabel(node, std::move(text), 70.0f, kTextColor);
    label.SetBold(true);
    return label;
}

Platform::Text& PopupLook::Line(Node& card, const std::string& name, std::string text, float y, float fontSize) {
    Node& node = card.CreateChild(name);
    // The width of 0 is only a placeholder. Place is still needed first, because the rect fetched
    // on the next line is dereferenced without a check.
    Place(node, {0.5f, 1.0f}, {0.0f, -y}, {0.0f, fontSize * 2.6f});
    auto& rect = *node.GetComponent<Platform::UiRect>();
    // As wide as the card inside its margins.
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({-2.0f * kCardMargin, fontSize * 2.6f});
    return AddLabel(node, std::move(text), fontSize, kTextColor);
}

Helpers::UI::ButtonBase& PopupLook::Button(Node& parent, const std::string& name, std::string label, glm::vec2 position,
                                           glm::vec2 size, ButtonStyle style) {
    Node& node = parent.CreateChild(name);
    Place(node, {0.5f, 0.5f}, position, size);
    // Any style other than Primary and Secondary gets the accent colour.
    const glm::vec4 background = style == ButtonStyle::Primary     ? kPrimaryColor
                                 : style == ButtonStyle::Secondary ? kSecondaryColor
                                                                   : kAccentColor;
    AddImage(node, background, "popup/button");
    Node& text = node.CreateChild("Label");
    text.AddComponent<Platform::UiRect>().Stretch({16.0f, 8.0f}, {16.0f, 8.0f});
    // The caption follows the button's height up to the limit: a height of 100 gives 42, while 140
    // would give 58.8 and is held at 52. Only the light Secondary background takes the dark text
    // colour instead of white.
    AddLabel(text, std::move(label), std::min(kButtonFontSize, size.y * 0.42f),
             style == ButtonStyle::Secondary ? kTextColor : kWhite);
    auto& button = node.AddComponent<Helpers::UI::ButtonBase>();
    button.SetPressPunch(0.1f, 0.2f);
    return button;
}

Helpers::UI::ButtonBase& PopupLook::CloseButton(Node& card, const std::string& name) {
    Node& node = card.CreateChild(name);
    Place(node, {1.0f, 1.0f}, {-80.0f, -80.0f}, {110.0f, 110.0f});
    // A dark cross on the card; the whole square takes the tap.
    AddImage(node, glm::vec4(0.0f));
    Node& icon = node.CreateChild("Icon");
    Place(icon, {0.5f, 0.5f}, {0.0f, 0.0f}, {84.0f, 84.0f});
    // The cross lets taps through to the larger transparent square behind it, which carries the
    // button.
    AddImage(icon, kCloseColor, "icons/close").SetRaycastTarget(false);
    auto& button = node.AddComponent<Helpers::UI::ButtonBase>();
    button.SetPressPunch(0.1f, 0.2f);
    return button;
}

// The row gets the suffix and the track the plain name, so looking up the name finds the node with
// the toggle rather than the row around it.
Helpers::UI::ToggleBase& PopupLook::SwitchRow(Node& card, const std::string& name, std::string caption, float y,
                                              const std::string& icon) {
    Node& row = card.CreateChild(name + ".row");
    Place(row, {0.5f, 1.0f}, {0.0f, -y}, {0.0f, 120.0f});
    auto& rowRect = *row.GetComponent<Platform::UiRect>();
    rowRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rowRect.SetSizeDelta({-2.0f * kCardMargin, 120.0f});

    // The caption moves right by this much only when there is an icon to make room for.
    const float iconSpace = icon.empty() ? 0.0f : 100.0f;
    if (!icon.empty()) {
        Node& iconNode = row.CreateChild("Icon");
        Place(iconNode, {0.0f, 0.5f}, {36.0f, 0.0f}, {72.0f, 72.0f});
        AddImage(iconNode, kTextColor, "icons/" + icon).SetRaycastTarget(false);
    }
    Node& captionNode = row.CreateChild("Caption");
    // The position is the centre of the box: 260 is half of the width of 520, so the text starts
    // at iconSpace, which is 0 without an icon and 100 with one.
    Place(captionNode, {0.0f, 0.5f}, {iconSpace + 260.0f, 0.0f}, {520.0f, 100.0f});
    AddLabel(captionNode, std::move(caption), kSwitchCaptionSize, kTextColor)
        .SetAlignment(Platform::TextAlignment::Left);

    // The switch is its track: tapping anywhere on it turns it over.
    Node& track = row.CreateChild(name);
    // Half the track's width inward from the right edge, so the switch ends flush with the row.
    Place(track, {1.0f, 0.5f}, {-kSwitchSize.x * 0.5f, 0.0f}, kSwitchSize);
    auto& trackImage = AddImage(track, kSwitchOffColor, "popup/switch_track");
    Node& knob = track.CreateChild("Knob");
    // Leaves a gap of 7 above and below the knob.
    const float knobSize = kSwitchSize.y - 14.0f;
    // The knob rests half the difference of width and height from the centre. On a track of 120 by
    // 60 that is -30 for off and 30 for on, and a knob of 46 then keeps the same gap of 7 at the
    // ends.
    const glm::vec2 off{-(kSwitchSize.x - kSwitchSize.y) * 0.5f, 0.0f};
    auto& knobRect = Place(knob, {0.5f, 0.5f}, off, {knobSize, knobSize});
    // The knob covers part of the track, so it must let taps through to the toggle there.
    AddImage(knob, kWhite, "popup/switch_knob").SetRaycastTarget(false);
    auto& toggle = track.AddComponent<Helpers::UI::ToggleBase>();
    // The on position is the off position mirrored about the track's centre. Knob and track are
    // built in their off state, matching the first position and colour given here.
    toggle.SetKnob(knobRect.HandleAs<Platform::UiRect>(), off, -off);
    toggle.SetTrack(trackImage.HandleAs<Platform::Image>(), kSwitchOffColor, kSwitchOnColor);
    return toggle;
}

}  // namespace Game::UI
