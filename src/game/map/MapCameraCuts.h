#pragma once

#include <optional>

namespace Platform {
class Component;
class Node;
}  // namespace Platform

namespace Game::Map {

// The map's one way to the map camera: every cut the map world asks for, and the zoom its markers
// follow. Without a map camera in the scene each call does nothing and the zoom is unknown.
class MapCameraCuts {
public:
    // A destination was just bought: the view cuts to it.
    static void FollowNewDestination(Platform::Node& destination);
    // A map was just bought: the view cuts to its first zone, then the player's camera opens there.
    static void OpenNewMap(Platform::Node& firstZoneAnchor);
    // A zone was just bought: the view cuts to it, then the player's camera opens there.
    static void OpenUnlockedZone(Platform::Node& zoneAnchor);
    // A zone has just become available: the view shows it, then the player's camera opens there.
    static void ShowAvailableZone(Platform::Node& zoneAnchor);
    // A zone is available but not yet affordable: the view shows it and returns to the player's camera.
    static void GlanceAtZone(Platform::Node& zoneAnchor);
    // Back to the player's own camera after `seconds` of game time, as a routine of `owner`.
    static void ReturnToPlayerCamera(Platform::Component& owner, float seconds);
    // The map camera's zoom (orthographic half-height), when there is a map camera.
    static std::optional<float> OrthographicSize();
};

}  // namespace Game::Map
