#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace Game::Map {

// One map as the content build draws it (assets/maps/Map<id>.json): the country's static layers,
// its destinations in purchase order with their areas, and its zones. Coordinates are world units
// (x east, y north), centred on the country.
struct MapContent {
    // A filled shape: outline counter-clockwise, holes clockwise (the triangulator takes either).
    struct Polygon {
        std::vector<glm::vec2> Outline;
        std::vector<std::vector<glm::vec2>> Holes;
    };
    using Polyline = std::vector<glm::vec2>;

    // Static shapes painted in one colour pair of the map colours; `Layer` is the name of that
    // sprite list ("ocean", "landsGrey", "lakes", "boarders", "outlines", ...).
    struct Layer {
        std::string Name;
        std::vector<Polygon> Polygons;
        std::vector<Polyline> Polylines;
    };

    struct Destination {
        int32_t Index = 0;  // purchase order, also the destination's child index
        std::string Name;
        int32_t Zone = 0;
        glm::vec2 Pin{0.0f};
        std::vector<Polygon> Area;  // the coloured area; islands make several polygons
    };

    struct Zone {
        int32_t Index = 0;
        std::vector<int32_t> Destinations;  // ascending
        glm::vec2 Anchor{0.0f};             // the lock button's place and the camera's target
        std::vector<Polygon> Outline;       // the lock overlay
    };

    // What the map camera should allow on this map: the pan target's rectangle and the zoom
    // limits (orthographic half-heights) for a 1080 x 1920 portrait screen.
    struct CameraLimits {
        glm::vec2 PanMin{0.0f};
        glm::vec2 PanMax{0.0f};
        float ZoomOutMin = 10.0f;
        float ZoomOutMax = 20.0f;
        glm::vec2 Start{0.0f};
        float StartZoom = 10.0f;
    };

    // The borders' layer keeps the name the map files store, which the colour lists' "board" key
    // also finds its sprites by.
    static constexpr std::string_view kBordersLayer = "boarders";
    // The names of the map colours' sprite lists, the only layer names a map may use.
    static constexpr std::array<std::string_view, 8> kLayerNames{"roads",    "outlines", kBordersLayer, "lakes",
                                                                 "patterns", "parks",    "ocean",       "landsGrey"};

    int32_t MapID = 0;
    std::string Name;
    std::string Attribution;
    float KmPerUnit = 0.0f;
    glm::vec2 BoundsMin{0.0f};
    glm::vec2 BoundsMax{0.0f};
    CameraLimits Camera;
    std::vector<Layer> Layers;  // in drawing order, back to front
    std::vector<Destination> Destinations;
    std::vector<Zone> Zones;

    // The first layer of that name, or null.
    const Layer* FindLayer(std::string_view name) const;
};

}  // namespace Game::Map
