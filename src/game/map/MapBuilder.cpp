/*
 * Turns map content into a tree of nodes with meshes, lines, colours and sorting layers.
 * BuildLayers makes the whole tree and returns its main nodes; Build then adds a Map that works on
 * them and still needs Initialize. The order in which children are created is part of the result,
 * because Map pairs destinations with areas, and finds a zone's anchor, by child index. Layer
 * names matter too: MapColors later uses them to sort drawables into its colour lists.
 */
#include "game/map/MapBuilder.h"

#include <array>
#include <string>

#include "game/map/Destination.h"
#include "game/map/Map.h"
#include "game/map/MapMarkerBuilder.h"
#include "game/map/MapSortingLayers.h"
#include "game/map/MarkerZoomWatcher.h"
#include "platform/core/Node.h"
#include "platform/render/FilledPolygon.h"
#include "platform/render/Polyline.h"
#include "platform/render/Triangulator.h"

namespace Game::Map {

namespace {

// Lines in the lakes layer are rivers and get the river width; names not listed here fall back to
// the border width.
float LineWidth(std::string_view layer) {
    if (layer == "outlines") return MapBuilder::kOutlineWidth;
    if (layer == "lakes") return MapBuilder::kRiverWidth;
    return MapBuilder::kBorderWidth;
}

// Needs an exact, case-sensitive layer name and returns white for an unknown one, so a new layer
// needs an entry here as well as a key in MapColors::CacheOtherColors to follow the colour mode.
Platform::Color StaticColor(const MapPalette& palette, std::string_view layer, bool isDarkMode) {
    const std::array<std::pair<std::string_view, const MapPalette::Pair*>, 8> pairs{{
        {"roads", &palette.Roads},
        {"outlines", &palette.Outline},
        {MapContent::kBordersLayer, &palette.Borders},
        {"lakes", &palette.Lakes},
        {"patterns", &palette.Patterns},
        {"parks", &palette.Parks},
        {"ocean", &palette.Ocean},
        {"landsGrey", &palette.LandsGrey},
    }};
    for (const auto& [name, pair] : pairs)
        if (name == layer) return pair->For(isDarkMode);
    return Platform::Color::White();
}

Platform::FilledPolygon& AddFill(Platform::Node& node, const std::vector<MapContent::Polygon>& polygons,
                                 const Platform::Color& color, int layer) {
    auto& fill = node.AddComponent<Platform::FilledPolygon>();
    fill.SetMesh(MapBuilder::MeshOf(polygons));
    fill.color = color;
    fill.sorting = {layer, 0};
    // The map's areas change only when bought or repainted: kept by the back end as one picture.
    fill.isStatic = true;
    return fill;
}

// Puts the fill and all lines of a layer on one node, with one Polyline component for each point
// list.
void BuildLayer(Platform::Node& mapNode, const MapContent::Layer& layer, const MapPalette& palette, bool isDarkMode) {
    // The node's name is the colour list it belongs to, so the map colours find it by name.
    Platform::Node& node = mapNode.CreateChild(layer.Name);
    const Platform::Color color = StaticColor(palette, layer.Name, isDarkMode);
    const int sortingLayer = MapSortingLayers::ForLayer(layer.Name);
    if (!layer.Polygons.empty()) AddFill(node, layer.Polygons, color, sortingLayer);
    for (const MapContent::Polyline& points : layer.Polylines) {
        auto& line = node.AddComponent<Platform::Polyline>();
        line.points = points;
        line.width = LineWidth(layer.Name);
        line.color = color;
        // Order 1 against the fill's 0 keeps the lines above the fill of their own layer.
        line.sorting = {sortingLayer, 1};
        line.isStatic = true;
    }
}

glm::vec3 At(glm::vec2 point) { return {point.x, point.y, 0.0f}; }

}  // namespace

// Joins separately triangulated polygons into one mesh. Each part's indices count from 0, so they
// are shifted by the number of vertices already present: after a part with 4 vertices, the next
// part's 0, 1, 2 become 4, 5, 6.
Platform::Mesh2D MapBuilder::MeshOf(const std::vector<MapContent::Polygon>& polygons) {
    Platform::Mesh2D mesh;
    for (const MapContent::Polygon& polygon : polygons) {
        const Platform::Mesh2D part = Platform::Triangulator::Triangulate(polygon.Outline, polygon.Holes);
        // Must be read before the insert below, or the indices would point past their own part.
        const auto offset = static_cast<uint32_t>(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), part.vertices.begin(), part.vertices.end());
        for (uint32_t index : part.indices) mesh.indices.push_back(offset + index);
    }
    return mesh;
}

Map& MapBuilder::Build(Platform::Node& parent, const MapContent& content, const MapPalette& palette, bool isDarkMode) {
    const Layers layers = BuildLayers(parent, content, palette, isDarkMode);
    return layers.map->AddComponent<Map>(content.MapID, *layers.destinations, *layers.areas, *layers.zones,
                                         *layers.airPlanes);
}

MapBuilder::Layers MapBuilder::BuildLayers(Platform::Node& parent, const MapContent& content, const MapPalette& palette,
                                           bool isDarkMode) {
    Platform::Node& mapNode = parent.CreateChild("Map " + std::to_string(content.MapID));
    // Map 0 stands at x = 0 and map 2 at x = 200.
    mapNode.SetLocalPosition({static_cast<float>(content.MapID) * kMapSpacing, 0.0f, 0.0f});
    // Before every marker of the map, so that it wakes them ahead of their turn.
    mapNode.AddComponent<MarkerZoomWatcher>();

    // Back to front: sea and neighbours, the destination areas, then water and lines over the land.
    Platform::Node* areas = nullptr;
    for (const MapContent::Layer& layer : content.Layers) {
        // The areas node is created once, ahead of the first layer that sorts above kLandsGrey.
        // This expects content.Layers to be listed back to front.
        if (!areas && MapSortingLayers::ForLayer(layer.Name) > MapSortingLayers::kLandsGrey)
            areas = &mapNode.CreateChild("Destination Areas");
        BuildLayer(mapNode, layer, palette, isDarkMode);
    }
    // Reached without an areas node when no layer sorts above kLandsGrey; the node is then placed
    // after all layers.
    if (!areas) areas = &mapNode.CreateChild("Destination Areas");
    const Platform::Color lockedArea = palette.DestinationLock.For(isDarkMode);
    // Areas and destinations are made by two loops over the same list, so child i of one belongs
    // to child i of the other. Skipping or reordering entries in one loop alone would colour the
    // wrong area on a purchase.
    for (const MapContent::Destination& destination : content.Destinations)
        AddFill(areas->CreateChild("Area " + std::to_string(destination.Index)), destination.Area, lockedArea,
                MapSortingLayers::kDestinationAreas);

    Platform::Node& zones = mapNode.CreateChild("Zones");
    const Platform::Color lockedZone = palette.ZoneLock.For(isDarkMode);
    for (const MapContent::Zone& zone : content.Zones) {
        Platform::Node& zoneNode = zones.CreateChild("Zone " + std::to_string(zone.Index));
        AddFill(zoneNode, zone.Outline, lockedZone, MapSortingLayers::kZoneOverlays);
        // The anchor must be the zone's first child: Map reads child 0 as the anchor and child 1
        // as the lock button.
        zoneNode.CreateChild("Anchor").SetLocalPosition(At(zone.Anchor));
    }

    Platform::Node& destinations = mapNode.CreateChild("Destinations");
    const Platform::Color textColor = palette.Text.For(isDarkMode);
    for (const MapContent::Destination& destination : content.Destinations) {
        Platform::Node& node = destinations.CreateChild("Destination " + std::to_string(destination.Index));
        node.SetLocalPosition(At(destination.Pin));
        MapMarkerBuilder::BuildDestination(node, textColor);
    }

    Platform::Node& airPlanes = mapNode.CreateChild("AirPlanes");
    // Filled by position in the order of the Layers fields. All five are node pointers, so a
    // swapped pair would still compile.
    return {&mapNode, &destinations, areas, &zones, &airPlanes};
}

}  // namespace Game::Map
