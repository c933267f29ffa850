#pragma once

#include <array>
#include <string_view>

#include "platform/render/Color.h"

namespace Game::Map {

// The map colours of both schemes (assets/palettes/MapColors.json): for every coloured element of
// the map one colour in light mode (sun) and one in dark mode (night).
struct MapPalette {
    struct Pair {
        Platform::Color Sun;
        Platform::Color Night;
        const Platform::Color& For(bool isDarkMode) const { return isDarkMode ? Night : Sun; }
    };

    Pair DestinationUnlock;  // the area of a purchased destination
    Pair DestinationLock;    // the area of a destination not yet purchased
    Pair ZoneLock;           // the overlay of a locked zone
    Pair Roads;
    Pair Outline;
    Pair Borders;
    Pair Lakes;
    Pair Patterns;
    Pair Parks;
    Pair Ocean;
    Pair LandsGrey;
    Pair Text;       // the face colour of the map's texts
    Pair RouteLine;  // an airplane's line to its target
    Pair Trail;      // the streak behind an airplane
    Pair PriceText;  // the earnings rising from a destination

    struct Entry {
        std::string_view key;  // the pair's name after "_sun_" or "_night_"
        Pair MapPalette::*pair;
    };
    // Every pair with the name its two colours carry in the palette file.
    static constexpr std::array<Entry, 15> kEntries{{
        {"destinationUnlockColor", &MapPalette::DestinationUnlock},
        {"destinationLockColor", &MapPalette::DestinationLock},
        {"zoneLockColor", &MapPalette::ZoneLock},
        {"roadsColor", &MapPalette::Roads},
        {"outlineColor", &MapPalette::Outline},
        {"boardersColor", &MapPalette::Borders},  // the palette file's key, spelt as it stores it
        {"lakesColor", &MapPalette::Lakes},
        {"patternsColor", &MapPalette::Patterns},
        {"parksColor", &MapPalette::Parks},
        {"oceanColor", &MapPalette::Ocean},
        {"landsGrey", &MapPalette::LandsGrey},
        {"TextColor", &MapPalette::Text},
        {"routeLineColor", &MapPalette::RouteLine},
        {"trailColor", &MapPalette::Trail},
        {"priceTextColor", &MapPalette::PriceText},
    }};
};

}  // namespace Game::Map
