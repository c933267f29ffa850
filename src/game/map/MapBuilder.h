#pragma once

#include <vector>

#include "game/map/content/MapContent.h"
#include "game/map/content/MapPalette.h"
#include "platform/render/Mesh2D.h"

namespace Platform {
class Node;
}

namespace Game::Map {

class Map;

// Makes one map's scene subtree from its content: the static layers (nodes named after their
// colour list), the destination areas, the zones with their overlays and anchors, the destinations
// with their markers, and the airplane container, under a node carrying the Map.
class MapBuilder {
public:
    // The four parents a map's component works with, under the map's node.
    struct Layers {
        Platform::Node* map = nullptr;
        Platform::Node* destinations = nullptr;
        Platform::Node* areas = nullptr;
        Platform::Node* zones = nullptr;
        Platform::Node* airPlanes = nullptr;
    };

    // Maps stand side by side along x, this far apart, so no two maps' seas overlap.
    static constexpr float kMapSpacing = 100.0f;
    static constexpr float kOutlineWidth = 0.06f;
    static constexpr float kBorderWidth = 0.05f;
    static constexpr float kRiverWidth = 0.035f;

    // The map's colours start in the given mode; until the map is initialised every destination
    // looks not bought and every zone locked.
    static Map& Build(Platform::Node& parent, const MapContent& content, const MapPalette& palette, bool isDarkMode);
    // The same subtree without the Map, for a scene that shows a map its own way.
    static Layers BuildLayers(Platform::Node& parent, const MapContent& content, const MapPalette& palette,
                              bool isDarkMode);

    // The triangles of several polygons as one mesh.
    static Platform::Mesh2D MeshOf(const std::vector<MapContent::Polygon>& polygons);
};

}  // namespace Game::Map
