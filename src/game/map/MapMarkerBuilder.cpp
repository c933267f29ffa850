/*
 * Draws the map's markers from polygons, circles and text labels. Arc and Pill compute outlines,
 * MakePin and MakeLock turn outlines into shapes on a node, and the Build functions arrange these
 * under child nodes. For destinations and zone lock buttons the parts are made first, and their
 * handles are then given to the component that controls them. The zone lock button and the price
 * text are registered as prefabs; the other two builders are not.
 */
#include "game/map/MapMarkerBuilder.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "framework/pooling/ResourcesManager.h"
#include "framework/ui/ButtonBase.h"
#include "game/map/Destination.h"
#include "game/map/MapSortingLayers.h"
#include "game/map/ZoneLockButton.h"
#include "platform/core/Node.h"
#include "platform/render/Circle.h"
#include "platform/render/Shape.h"
#include "platform/render/TextLabel.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace Game::Map {

namespace {

// A destination's marker is half its size at the reference zoom, so at the usual zoom (10) it has
// scale 1; it stops growing at 1.5 so the far zoom shows the country, not the pins.
constexpr float kDestinationMarkerScale = 0.5f;
constexpr float kDestinationMarkerMaxScale = 1.5f;
constexpr float kZoneButtonScale = 0.5f;
constexpr float kZoneButtonMaxScale = 2.0f;
constexpr Platform::Color kLockedPriceColor = Platform::Color::FromBytes(0xD5, 0xD8, 0xDD);
constexpr Platform::Color kUnlockedPriceColor = Platform::Color::FromBytes(0xB8, 0xF0, 0xC4);

// Parts of a destination marker share one layer; a higher order lies in front within it.
Platform::SortingOrder Marker(int order) { return {MapSortingLayers::kDestinationMarkers, order}; }

// Returns steps + 1 points with both ends included. A toDegrees below fromDegrees walks the arc
// backwards, which MakeLock uses. Steps must be above 0, since the angle is divided by it.
std::vector<glm::vec2> Arc(glm::vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<glm::vec2> points;
    for (int i = 0; i <= steps; ++i) {
        // From -90 to 90 in 10 steps, i = 5 gives 0 degrees, the rightmost point; each step is 18
        // degrees.
        const float t = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps)) *
                        std::numbers::pi_v<float> / 180.0f;
        points.emplace_back(center.x + radius * std::cos(t), center.y + radius * std::sin(t));
    }
    return points;
}

// A teardrop standing on its tip at the node's origin.
void MakePin(Platform::Node& node, const Platform::Color& color) {
    // The head's centre lies 0.42 above the tip; with the radius of 0.22 the pin is 0.64 high.
    constexpr glm::vec2 head{0.0f, 0.42f};
    // Covers 250 degrees over the top of the head and leaves the bottom open. The ends lie at
    // about x = 0.18 and x = -0.18, y = 0.29, where the straight sides down to the tip begin.
    std::vector<glm::vec2> outline = Arc(head, 0.22f, -35.0f, 215.0f, 20);
    // The tip goes first, so the outline runs from the tip up the right side, over the head and
    // down the left side.
    outline.insert(outline.begin(), glm::vec2(0.0f, 0.0f));
    auto& pin = node.AddComponent<Platform::Shape>();
    pin.SetParts({{outline, color}});
    pin.sorting = Marker(0);
    auto& dot = node.AddComponent<Platform::Circle>();
    dot.center = head;
    dot.radius = 0.08f;
    // One order above the pin's body, or the two would compete for the same place.
    dot.sorting = Marker(1);
}

// A padlock: a body with a shackle above it, centred on `center`.
void MakeLock(Platform::Node& node, glm::vec2 center, float size, const Platform::Color& color,
              Platform::SortingOrder sorting) {
    // Both are half extents: at size 1 the body is 0.32 wide and 0.24 high.
    const float w = 0.16f * size;
    const float h = 0.12f * size;
    std::vector<glm::vec2> body{{center.x - w, center.y - h},
                                {center.x + w, center.y - h},
                                {center.x + w, center.y + h},
                                {center.x - w, center.y + h}};
    // The shackle's two arcs are centred on the middle of the body's top edge, so its feet stand
    // on the body.
    const glm::vec2 top{center.x, center.y + h};
    std::vector<glm::vec2> shackle = Arc(top, 0.11f * size, 0.0f, 180.0f, 12);
    // Runs the opposite way to the outer arc, so that the joined points go out along one edge and
    // back along the other. The result is a band 0.05 * size thick; with both arcs in the same
    // direction the outline would cross itself.
    std::vector<glm::vec2> inner = Arc(top, 0.06f * size, 180.0f, 0.0f, 12);
    shackle.insert(shackle.end(), inner.begin(), inner.end());
    auto& lock = node.AddComponent<Platform::Shape>();
    lock.SetParts({{body, color}, {shackle, color}});
    lock.sorting = sorting;
}

// A rounded bar centred on the node, for a text to stand on.
std::vector<glm::vec2> Pill(float width, float height) {
    const float r = height * 0.5f;
    // Distance from the middle to the centre of each round end. For 1.3 by 0.42 the radius is 0.21
    // and this is 0.44, which adds up to 0.65 on each side. The width must not be less than the
    // height, or this turns negative and the ends overlap.
    const float half = width * 0.5f - r;
    // The right end runs from bottom to top and the left end from top to bottom, so the straight
    // edges arise where the two lists meet.
    std::vector<glm::vec2> points = Arc({half, 0.0f}, r, -90.0f, 90.0f, 10);
    const std::vector<glm::vec2> left = Arc({-half, 0.0f}, r, 90.0f, 270.0f, 10);
    points.insert(points.end(), left.begin(), left.end());
    return points;
}

}  // namespace

Destination& MapMarkerBuilder::BuildDestination(Platform::Node& node, const Platform::Color& textColor) {
    // Every visible part hangs under this child, which is the node given to scaleConfig; the
    // destination's own node is left out of the scaling.
    Platform::Node& marker = node.CreateChild("Marker");
    Platform::Node& lock = marker.CreateChild("Lock");
    MakeLock(lock, {0.0f, 0.2f}, 1.0f, kLockColor, Marker(0));
    Platform::Node& pin = marker.CreateChild("Pin");
    MakePin(pin, kPinColor);
    // Both pins stand at the same spot as the lock, so only the lock starts active.
    pin.SetActive(false);
    Platform::Node& goldPin = marker.CreateChild("GoldPin");
    MakePin(goldPin, kGoldPinColor);
    goldPin.SetActive(false);
    Platform::Node& name = marker.CreateChild("Name");
    // Just below the pin's tip; with the upper anchor the text extends downwards from here, away
    // from the pin.
    name.SetLocalPosition({0.0f, -0.08f, 0.0f});
    auto& label = name.AddComponent<Platform::TextLabel>();
    label.text = Destination::kLockedText;
    label.size = 0.26f;
    label.bold = true;
    label.anchor = Platform::TextAnchor::UpperCenter;
    label.color = textColor.WithAlpha(Destination::kMinAlpha);
    label.contrastingOutline = true;
    label.outlineFraction = kHaloFraction;
    label.sorting = {MapSortingLayers::kLabels, 0};

    auto& destination = node.AddComponent<Destination>();
    destination._lockImg = lock.Handle();
    destination._pinImg = pin.Handle();
    destination._goldPin = goldPin.Handle();
    destination._stateNameText = label.HandleAs<Platform::TextLabel>();
    destination.scaleConfig.node = marker.Handle();
    destination.scaleConfig._scale = kDestinationMarkerScale;
    destination.scaleConfig._maxScale = kDestinationMarkerMaxScale;
    return destination;
}

// Uses the same circle and padlock measures as BuildZoneLockButton, written out separately: a
// change of look has to be made in both.
void MapMarkerBuilder::BuildLockBadge(Platform::Node& root) {
    auto& background = root.AddComponent<Platform::Circle>();
    background.radius = 0.42f;
    background.color = Platform::Color::White();
    background.sorting = {MapSortingLayers::kZoneLockButtons, 0};
    MakeLock(root, {0.0f, -0.03f}, 1.6f, kLockColor, {MapSortingLayers::kZoneLockButtons, 1});
}

void MapMarkerBuilder::BuildZoneLockButton(Platform::Node& root) {
    // The circle is at the back, the padlock and price bar in the middle, and the texts and the
    // ring in front.
    constexpr Platform::SortingOrder kBack{MapSortingLayers::kZoneLockButtons, 0};
    constexpr Platform::SortingOrder kMiddle{MapSortingLayers::kZoneLockButtons, 1};
    constexpr Platform::SortingOrder kFront{MapSortingLayers::kZoneLockButtons, 2};
    Platform::Node& badge = root.CreateChild("Badge");

    // The padlock is the tap target: a small world-space canvas over it, so a tap on the map
    // where the lock stands reaches the button through the main camera.
    Platform::Node& lock = badge.CreateChild("ClickButton");
    auto& background = lock.AddComponent<Platform::Circle>();
    background.radius = 0.42f;
    background.color = Platform::Color::White();
    background.sorting = kBack;
    MakeLock(lock, {0.0f, -0.03f}, 1.6f, kLockColor, kMiddle);
    lock.AddComponent<Platform::Canvas>().SetMode(Platform::CanvasMode::WorldSpace);
    // Slightly wider than the circle, whose diameter is 0.84.
    lock.AddComponent<Platform::UiRect>().SetSizeDelta({0.9f, 0.9f});
    auto& group = lock.AddComponent<Platform::CanvasGroup>();
    // Fully transparent, so it covers the rectangle without hiding the circle and padlock.
    lock.AddComponent<Platform::Image>().SetColor(glm::vec4(0.0f));
    auto& clickButton = lock.AddComponent<Helpers::UI::ButtonBase>();

    Platform::Node& panel = badge.CreateChild("Price");
    panel.SetLocalPosition({0.0f, -0.62f, 0.0f});
    // The price stands on a bar so it reads on the lock colour of either mode; the bar's tint
    // tells whether the player can pay.
    auto& bar = panel.AddComponent<Platform::Shape>();
    // White is only the starting colour; the two tints are handed to the button below.
    bar.SetParts({{Pill(1.3f, 0.42f), Platform::Color::White()}});
    bar.sorting = kMiddle;
    auto& price = panel.AddComponent<Platform::TextLabel>();
    price.size = 0.3f;
    price.bold = true;
    price.color = Platform::Color::FromBytes(0x2B, 0x2F, 0x36);
    price.sorting = kFront;

    Platform::Node& hint = badge.CreateChild("UnlockHint");
    hint.SetLocalPosition({0.0f, 0.7f, 0.0f});
    auto& hintText = hint.AddComponent<Platform::TextLabel>();
    hintText.text = "Unlock New Zone!";
    hintText.size = 0.28f;
    hintText.bold = true;
    hintText.color = kHintColor;
    hintText.contrastingOutline = true;
    hintText.outlineFraction = kHaloFraction;
    hintText.sorting = kFront;
    // The hint and the effect start hidden; the button receives their handles.
    hint.SetActive(false);

    Platform::Node& effect = badge.CreateChild("UnlockEffect");
    auto& ring = effect.AddComponent<Platform::Circle>();
    ring.radius = 0.5f;
    ring.outlineWidth = 0.08f;
    ring.color = kGoldPinColor;
    ring.sorting = kFront;
    effect.SetActive(false);

    // Sits on the root, while the badge below it is the node given for scaling, so the root keeps
    // its own scale.
    auto& button = root.AddComponent<ZoneLockButton>();
    button._canvasGroup = group.HandleAs<Platform::CanvasGroup>();
    button._clickButton = clickButton.HandleAs<Helpers::UI::ButtonBase>();
    button._pricePanel = panel.Handle();
    button._priceText = price.HandleAs<Platform::TextLabel>();
    button._priceBg = bar.HandleAs<Platform::Shape>();
    button._lockPriceBg = kLockedPriceColor;
    button._unlockPriceBg = kUnlockedPriceColor;
    button._unlockNewMapText = hint.Handle();
    button._unlockAnim = effect.Handle();
    button._scaleMode.node = badge.Handle();
    button._scaleMode._scale = kZoneButtonScale;
    button._scaleMode._maxScale = kZoneButtonMaxScale;
}

// Sets only the look; the text itself is left for whoever uses the prefab.
void MapMarkerBuilder::BuildPriceText(Platform::Node& root) {
    auto& text = root.AddComponent<Platform::TextLabel>();
    text.size = 0.35f;
    text.bold = true;
    text.color = kPriceTextColor;
    text.contrastingOutline = true;
    text.outlineFraction = kHaloFraction;
    text.sorting = {MapSortingLayers::kPriceTexts, 0};
}

void MapMarkerBuilder::RegisterPrefabs(Platform::Resources& resources) {
    // Registers the build function under the pooling manager's own constant, so both sides use one
    // name.
    resources.RegisterPrefab(std::string(Helpers::Pooling::ResourcesManager::kZoneLockButton), &BuildZoneLockButton);
    resources.RegisterPrefab(std::string(Helpers::Pooling::ResourcesManager::kPriceText), &BuildPriceText);
}

}  // namespace Game::Map
