/*
 * Resolves a name to a screen point by one of two routes. Names with the zone-lock prefix are
 * matched by map and zone number against the lock components of the loaded scenes and projected
 * through the main camera; other names go to the event system's lookup. A failed step on either
 * route gives an empty result, so a caller cannot tell a malformed name from an absent element.
 */
#include "app/headless/ElementFinder.h"

#include <charconv>
#include <vector>

#include "game/map/ZoneLockButton.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace App {

namespace {

constexpr std::string_view kZoneLockPrefix = "zonelock.";

// The number must fill the whole text: "3x" parses as 3 but leaves `end` before the x and is
// refused, as are an empty text and a value too large for int.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<glm::vec2> ElementFinder::ScreenPoint(Platform::Engine& engine, std::string_view name) {
    if (name.starts_with(kZoneLockPrefix)) return ZoneLock(engine, name.substr(kZoneLockPrefix.size()));
    const auto* events = engine.FindComponent<Platform::EventSystem>();
    if (!events) return std::nullopt;
    const Platform::Node* element = events->FindElement(name);
    // An element faded to nothing is not on screen, though its node is on.
    if (!element || !element->ActiveInHierarchy() || Platform::CanvasGroup::EffectiveAlpha(*element) <= 0.0f)
        return std::nullopt;
    return Platform::EventSystem::ScreenCentre(*element);
}

std::optional<glm::vec2> ElementFinder::ZoneLock(Platform::Engine& engine, std::string_view name) {
    // "2.5" gives map 2 and zone 5. The split is at the first dot, so "2.5.1" leaves "5.1" for the
    // zone, which WholeNumber refuses.
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const auto mapID = WholeNumber(name.substr(0, dot));
    const auto zoneID = WholeNumber(name.substr(dot + 1));
    if (!mapID || !zoneID) return std::nullopt;
    std::vector<Game::Map::ZoneLockButton*> locks;
    for (const auto& scene : engine.LoadedScenes())
        for (const auto& root : scene->roots) root->GetComponentsInChildren(locks, false);
    for (const Game::Map::ZoneLockButton* lock : locks) {
        if (lock->MapID() != *mapID || lock->ZoneID() != *zoneID || !lock->GetNode().ActiveInHierarchy()) continue;
        const glm::vec3 at = lock->GetNode().Position();
        return WorldToScreen(engine, {at.x, at.y});
    }
    return std::nullopt;
}

std::optional<glm::vec2> ElementFinder::WorldToScreen(const Platform::Engine& engine, glm::vec2 world) {
    const Platform::Camera* camera = Platform::Camera::FindMain(engine);
    if (!camera) return std::nullopt;
    // The point is projected from the plane z = 0; ZoneLock has already dropped the lock's own
    // depth.
    const glm::vec3 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    return glm::vec2(screen.x, screen.y);
}

}  // namespace App
