#pragma once

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace Platform {
class Engine;
}

namespace App {

// Where a script's named element is on the screen. Interface elements are found by their node's
// name or path (each feature names its nodes so: `button.airplane`, `offer.speed`, ...); the zone
// locks, which stand on the map, by `zonelock.MAP.ZONE`. Nothing when there is no such element
// on screen now.
class ElementFinder {
public:
    static std::optional<glm::vec2> ScreenPoint(Platform::Engine& engine, std::string_view name);
    // A world point as the main camera shows it; nothing without a main camera.
    static std::optional<glm::vec2> WorldToScreen(const Platform::Engine& engine, glm::vec2 world);

private:
    static std::optional<glm::vec2> ZoneLock(Platform::Engine& engine, std::string_view name);
};

}  // namespace App
