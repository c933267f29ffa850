#pragma once

#include <string_view>

#include "game/map/content/MapContent.h"
#include "platform/render/SortingOrder.h"

namespace Game::Map {

// The drawing order of the map world, back to front. Airplanes fly above every marker; the names of
// destinations read above the airplanes and their routes, and the earnings rise above everything.
struct MapSortingLayers {
    static constexpr int kOcean = 0;
    static constexpr int kLandsGrey = 1;
    static constexpr int kDestinationAreas = 2;
    static constexpr int kLakes = 3;
    static constexpr int kBorders = 4;
    static constexpr int kOutlines = 5;
    static constexpr int kZoneOverlays = 6;
    static constexpr int kZoneLockButtons = 7;
    static constexpr int kDestinationMarkers = 8;
    static constexpr int kAirPlanes = 10;
    static constexpr int kLabels = 11;
    static constexpr int kPriceTexts = 12;

    // The static layers by the name of their colour list; roads, patterns and parks lie with the land.
    static constexpr int ForLayer(std::string_view name) {
        if (name == "ocean") return kOcean;
        if (name == "lakes") return kLakes;
        if (name == MapContent::kBordersLayer) return kBorders;
        if (name == "outlines") return kOutlines;
        return kLandsGrey;
    }
};

}  // namespace Game::Map
