#pragma once

#include "platform/render/Color.h"

namespace Platform {
class Node;
class Resources;
}  // namespace Platform

namespace Game::Map {

class Destination;

// The look of the map's markers: a destination's lock, pin, gold pin and name; the zone lock
// button; the price text that rises after a flight. Sizes are world units at a marker scale of 1.
class MapMarkerBuilder {
public:
    static constexpr Platform::Color kPinColor = Platform::Color::FromBytes(0xE0, 0x48, 0x3E);
    static constexpr Platform::Color kGoldPinColor = Platform::Color::FromBytes(0xF5, 0xB8, 0x00);
    static constexpr Platform::Color kLockColor = Platform::Color::FromBytes(0x6B, 0x72, 0x80);
    static constexpr Platform::Color kPriceTextColor = Platform::Color::FromBytes(0x2E, 0xA0, 0x4F);
    // The zone's "Unlock New Zone!" over the map in either mode: light, on its dark halo.
    static constexpr Platform::Color kHintColor = Platform::Color::FromBytes(0x7E, 0xE2, 0x9A);
    // Texts over the map carry a halo of this part of their size, contrasting with their face.
    static constexpr float kHaloFraction = 0.14f;

    // Makes the marker parts under a destination's node (placed at its pin) and its Destination.
    // It starts as a locked destination whose label is hidden.
    static Destination& BuildDestination(Platform::Node& node, const Platform::Color& textColor);
    // The prefab "Game/Map/ZoneLockButton".
    static void BuildZoneLockButton(Platform::Node& root);
    // A zone's padlock badge that only shows, as the race scene's locked zones carry it.
    static void BuildLockBadge(Platform::Node& root);
    // The prefab "Game/PriceText".
    static void BuildPriceText(Platform::Node& root);
    // Registers both prefabs.
    static void RegisterPrefabs(Platform::Resources& resources);
};

}  // namespace Game::Map
