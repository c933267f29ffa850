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
    // Earnings and hints over the map: bright green on a dark halo, readable on any map colour of
    // either mode.
    static constexpr Platform::Color kPriceTextColor = Platform::Color::FromBytes(0x5B, 0xE3, 0x7D);
    static constexpr Platform::Color kPriceTextHalo = Platform::Color::FromBytes(0x0B, 0x2A, 0x16, 0xE6);
    static constexpr float kHaloFraction = 0.14f;

    // The halo behind a destination's name: light behind dark text, dark behind light text.
    static Platform::Color LabelHalo(const Platform::Color& textColor);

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
