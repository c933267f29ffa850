/*
 * Turns a map's JSON text into a MapContent, or refuses it whole with a message naming the place
 * at fault. Load fetches the text and passes it to Parse, where ReadMap walks the document with
 * small typed readers. Each reader is given the path of its value; a failed check throws a Refusal
 * with that path, and Parse turns it into an empty result. Destinations are read before zones
 * because the zone checks look into the finished destination list.
 */
#include "game/map/content/MapContentLoader.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "platform/json/JsonText.h"
#include "platform/resources/Resources.h"

namespace Game::Map {

namespace {

using Json = nlohmann::ordered_json;

// Why a map file was refused; caught in Parse and turned into the problem line.
struct Refusal {
    std::string message;
};

// An empty path means the fault concerns the whole file, so the message stands alone. Otherwise it
// reads like "zones[1].anchor[0]: not a number". As this never returns, the readers can use a
// value right after its check.
[[noreturn]] void Refuse(const std::string& where, std::string_view what) {
    throw Refusal{where.empty() ? std::string(what) : fmt::format("{}: {}", where, what)};
}

// Child("camera", "panMin") gives "camera.panMin", while a member of the root is just its own
// name.
std::string Child(const std::string& where, std::string_view name) {
    return where.empty() ? std::string(name) : fmt::format("{}.{}", where, name);
}

std::string Item(const std::string& where, size_t index) { return fmt::format("{}[{}]", where, index); }

const Json& Member(const Json& object, std::string_view name, const std::string& where) {
    // On a value that is not an object, find also yields end(), so a "bounds" holding a number is
    // refused as "bounds.min: missing". The returned reference points into the parsed document and
    // lives only as long as that does.
    const auto found = object.find(name);
    if (found == object.end()) Refuse(Child(where, name), "missing");
    return *found;
}

const Json& Array(const Json& object, std::string_view name, const std::string& where) {
    const Json& value = Member(object, name, where);
    if (!value.is_array()) Refuse(Child(where, name), "not a list");
    return value;
}

float Number(const Json& value, const std::string& where) {
    if (!value.is_number()) Refuse(where, "not a number");
    const double number = value.get<double>();
    // The range is tested while the number is still a double, because converting one too large for
    // a float is undefined. So 1e39 is refused, whereas 0.1 is merely rounded.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max())
        Refuse(where, "not a finite number");
    return static_cast<float>(number);
}

int32_t Integer(const Json& value, const std::string& where) {
    // A number written as 3.0 counts as floating point and is refused.
    if (!value.is_number_integer()) Refuse(where, "not a whole number");
    // Reading 64 bits first lets 3000000000 arrive intact and be refused instead of wrapping into
    // an int32_t. Negative values are refused too, which is why ReadMap can cast the results to
    // size_t.
    const auto number = value.get<int64_t>();
    if (number < 0 || number > std::numeric_limits<int32_t>::max()) Refuse(where, "out of range");
    return static_cast<int32_t>(number);
}

std::string Text(const Json& value, const std::string& where) {
    if (!value.is_string()) Refuse(where, "not a text");
    return value.get<std::string>();
}

glm::vec2 Point(const Json& value, const std::string& where) {
    // The size is checked before the two elements are read by index; a bad y is then reported with
    // [1] after the path.
    if (!value.is_array() || value.size() != 2) Refuse(where, "not a point [x, y]");
    return {Number(value[0], Item(where, 0)), Number(value[1], Item(where, 1))};
}

// A ring or polyline is written flat: [x0, y0, x1, y1, ...].
std::vector<glm::vec2> Points(const Json& value, const std::string& where, size_t minimum) {
    if (!value.is_array() || value.size() % 2 != 0) Refuse(where, "not a flat list of x, y pairs");
    // Two numbers make a point, so a minimum of 3 needs at least six numbers in the list.
    if (value.size() / 2 < minimum) Refuse(where, fmt::format("fewer than {} points", minimum));
    std::vector<glm::vec2> points;
    points.reserve(value.size() / 2);
    // An error names the index in the flat list, not the point: a bad y of the third point is
    // reported at [5].
    for (size_t i = 0; i < value.size(); i += 2)
        points.emplace_back(Number(value[i], Item(where, i)), Number(value[i + 1], Item(where, i + 1)));
    return points;
}

std::vector<MapContent::Polygon> Polygons(const Json& value, const std::string& where, bool required) {
    if (!value.is_array()) Refuse(where, "not a list");
    // Areas and zone outlines must have at least one polygon, while a layer's list may be empty.
    if (required && value.empty()) Refuse(where, "empty");
    std::vector<MapContent::Polygon> polygons;
    polygons.reserve(value.size());
    for (size_t p = 0; p < value.size(); ++p) {
        const Json& rings = value[p];
        const std::string at = Item(where, p);
        // The outline is read from rings[0] without another check, so an empty list has to be
        // refused here.
        if (!rings.is_array() || rings.empty()) Refuse(at, "a polygon needs its outline");
        MapContent::Polygon polygon;
        // The first ring is the outline and the rest are holes; each needs three points, the
        // fewest that can enclose an area.
        polygon.Outline = Points(rings[0], Item(at, 0), 3);
        for (size_t r = 1; r < rings.size(); ++r) polygon.Holes.push_back(Points(rings[r], Item(at, r), 3));
        polygons.push_back(std::move(polygon));
    }
    return polygons;
}

MapContent::Layer ReadLayer(const Json& value, const std::string& where) {
    if (!value.is_object()) Refuse(where, "not an object");
    MapContent::Layer layer;
    layer.Name = Text(Member(value, "layer", where), Child(where, "layer"));
    // A misspelt name is refused here instead of yielding a layer that no colour list would match.
    // Repeated names are accepted, and FindLayer then returns the first.
    if (std::find(MapContent::kLayerNames.begin(), MapContent::kLayerNames.end(), layer.Name) ==
        MapContent::kLayerNames.end())
        Refuse(Child(where, "layer"), fmt::format("\"{}\" is no colour layer of the map", layer.Name));
    // Both shape lists are optional: a missing key leaves the list empty, but a key that is
    // present must be well formed.
    if (const auto found = value.find("polygons"); found != value.end())
        layer.Polygons = Polygons(*found, Child(where, "polygons"), false);
    if (const auto found = value.find("polylines"); found != value.end()) {
        if (!found->is_array()) Refuse(Child(where, "polylines"), "not a list");
        for (size_t i = 0; i < found->size(); ++i)
            layer.Polylines.push_back(Points((*found)[i], Item(Child(where, "polylines"), i), 2));
    }
    return layer;
}

MapContent ReadMap(const Json& root) {
    if (!root.is_object()) Refuse("", "a map file holds one object");
    // The format is checked before the rest, so a file laid out differently is refused for that
    // reason and not for some member it lacks.
    if (Integer(Member(root, "format", ""), "format") != 1) Refuse("format", "only format 1 is known");
    MapContent map;
    map.MapID = Integer(Member(root, "mapID", ""), "mapID");
    map.Name = Text(Member(root, "name", ""), "name");
    if (const auto found = root.find("attribution"); found != root.end()) map.Attribution = Text(*found, "attribution");
    map.KmPerUnit = Number(Member(root, "kmPerUnit", ""), "kmPerUnit");

    const Json& bounds = Member(root, "bounds", "");
    map.BoundsMin = Point(Member(bounds, "min", "bounds"), "bounds.min");
    map.BoundsMax = Point(Member(bounds, "max", "bounds"), "bounds.max");
    // Both sides must have a positive length; bounds from (0, 0) to (0, 5) count as empty.
    if (!(map.BoundsMin.x < map.BoundsMax.x && map.BoundsMin.y < map.BoundsMax.y)) Refuse("bounds", "empty");

    const Json& camera = Member(root, "camera", "");
    auto& limits = map.Camera;
    limits.PanMin = Point(Member(camera, "panMin", "camera"), "camera.panMin");
    limits.PanMax = Point(Member(camera, "panMax", "camera"), "camera.panMax");
    limits.ZoomOutMin = Number(Member(camera, "zoomOutMin", "camera"), "camera.zoomOutMin");
    limits.ZoomOutMax = Number(Member(camera, "zoomOutMax", "camera"), "camera.zoomOutMax");
    limits.Start = Point(Member(camera, "start", "camera"), "camera.start");
    limits.StartZoom = Number(Member(camera, "startZoom", "camera"), "camera.startZoom");
    // Equality is allowed here, unlike for the bounds: panMin equal to panMax holds the pan target
    // at one point.
    if (!(limits.PanMin.x <= limits.PanMax.x && limits.PanMin.y <= limits.PanMax.y))
        Refuse("camera", "pan rectangle inverted");
    if (!(limits.ZoomOutMin > 0.0f && limits.ZoomOutMin <= limits.ZoomOutMax))
        Refuse("camera", "zoom limits out of order");

    const Json& layers = Array(root, "layers", "");
    // Layers are appended in file order, which is their drawing order from back to front.
    for (size_t i = 0; i < layers.size(); ++i) map.Layers.push_back(ReadLayer(layers[i], Item("layers", i)));

    const Json& zones = Array(root, "zones", "");
    // The zone list is fetched before the destinations are read, because its size limits the zone
    // number each of them may name.
    if (zones.empty()) Refuse("zones", "a map needs at least one zone");
    const Json& destinations = Array(root, "destinations", "");
    // Every map starts with two destinations bought.
    if (destinations.size() < 2) Refuse("destinations", "a map needs at least two destinations");

    for (size_t i = 0; i < destinations.size(); ++i) {
        const Json& value = destinations[i];
        const std::string at = Item("destinations", i);
        if (!value.is_object()) Refuse(at, "not an object");
        MapContent::Destination destination;
        destination.Index = Integer(Member(value, "index", at), Child(at, "index"));
        // Storing the index equal to the position lets the zone pass, and users of the map, reach
        // a destination directly by its index.
        if (static_cast<size_t>(destination.Index) != i)
            Refuse(Child(at, "index"), "differs from its place in the list");
        destination.Name = Text(Member(value, "name", at), Child(at, "name"));
        destination.Zone = Integer(Member(value, "zone", at), Child(at, "zone"));
        if (static_cast<size_t>(destination.Zone) >= zones.size()) Refuse(Child(at, "zone"), "no such zone");
        destination.Pin = Point(Member(value, "pin", at), Child(at, "pin"));
        destination.Area = Polygons(Member(value, "area", at), Child(at, "area"), true);
        map.Destinations.push_back(std::move(destination));
    }

    for (size_t z = 0; z < zones.size(); ++z) {
        const Json& value = zones[z];
        const std::string at = Item("zones", z);
        if (!value.is_object()) Refuse(at, "not an object");
        MapContent::Zone zone;
        zone.Index = Integer(Member(value, "index", at), Child(at, "index"));
        if (static_cast<size_t>(zone.Index) != z) Refuse(Child(at, "index"), "differs from its place in the list");
        const Json& members = Array(value, "destinations", at);
        for (size_t k = 0; k < members.size(); ++k) {
            const std::string memberAt = Item(Child(at, "destinations"), k);
            const int32_t member = Integer(members[k], memberAt);
            // This bound must be tested before the next line uses the member as an index.
            if (static_cast<size_t>(member) >= map.Destinations.size()) Refuse(memberAt, "no such destination");
            if (map.Destinations[member].Zone != zone.Index) Refuse(memberAt, "that destination names another zone");
            // Strictly ascending order also rules out repeats: in [2, 5, 5] the second 5 is
            // refused.
            if (!zone.Destinations.empty() && member <= zone.Destinations.back()) Refuse(memberAt, "not ascending");
            zone.Destinations.push_back(member);
        }
        zone.Anchor = Point(Member(value, "anchor", at), Child(at, "anchor"));
        zone.Outline = Polygons(Member(value, "outline", at), Child(at, "outline"), true);
        map.Zones.push_back(std::move(zone));
    }
    // Each destination names its zone, and that zone lists it (ascending, so at most once); the
    // counts agreeing means no destination was left out of its zone's list.
    size_t listed = 0;
    // For example, with five destinations and two zones listing two each, the sum is 4 and the map
    // is refused.
    for (const auto& zone : map.Zones) listed += zone.Destinations.size();
    if (listed != map.Destinations.size()) Refuse("zones", "some destination is missing from its zone's list");
    return map;
}

}  // namespace

// Map 7 gives "maps/Map7"; Load uses the same path in its messages.
std::string MapContentLoader::ResourcePath(int32_t mapID) { return fmt::format("maps/Map{}", mapID); }

std::optional<MapContent> MapContentLoader::Parse(std::string_view text, std::string* problem) {
    std::string why;
    const auto root = Platform::JsonText::Parse(text, &why);
    if (!root) {
        if (problem) *problem = why;
        return std::nullopt;
    }
    // Refusal does not derive from std::exception, so it needs a handler of its own. The second
    // one covers what the libraries throw, and both fall through to the empty result at the end.
    try {
        return ReadMap(*root);
    } catch (const Refusal& refusal) {
        if (problem) *problem = refusal.message;
    } catch (const std::exception& error) {
        if (problem) *problem = error.what();
    }
    return std::nullopt;
}

std::optional<MapContent> MapContentLoader::Load(const Platform::Resources& resources, int32_t mapID,
                                                 std::string* problem) {
    const std::string path = ResourcePath(mapID);
    const auto text = resources.TryLoadText(path);
    if (!text) {
        if (problem) *problem = fmt::format("no map asset \"{}\"", path);
        return std::nullopt;
    }
    // Parse has already filled in the problem if it fails, so an empty result is simply passed on.
    auto map = Parse(*text, problem);
    // The file name and the mapID inside must agree: "maps/Map3" holding mapID 4 is refused, so a
    // copied or renamed file cannot stand in for another map.
    if (map && map->MapID != mapID) {
        if (problem) *problem = fmt::format("\"{}\" holds map {}", path, map->MapID);
        return std::nullopt;
    }
    return map;
}

}  // namespace Game::Map
