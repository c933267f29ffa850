// The map assets as committed: what the map logic relies on, checked on the real files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/map/content/MapContent.h"
#include "game/map/content/MapContentLoader.h"
#include "game/map/content/MapPaletteLoader.h"
#include "platform/render/Triangulator.h"
#include "support/EngineFixture.h"

namespace {

using Game::Map::MapContent;
using Game::Map::MapContentLoader;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string and no error here, so a missing asset shows up as a parse failure in the caller.
std::string ReadAsset(const std::string& path) {
    std::ifstream in(std::string(FLYWAYS_ASSETS_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parses each map once per process and keeps it in a static std::map. Inserting into a std::map
// leaves references to its other elements valid, so callers may hold the returned reference while
// further maps are loaded.
const MapContent& Map(int mapID) {
    static std::map<int, MapContent> cache;
    if (auto found = cache.find(mapID); found != cache.end()) return found->second;
    std::string problem;
    auto map = MapContentLoader::Parse(ReadAsset("maps/Map" + std::to_string(mapID) + ".json"), &problem);
    // ADD_FAILURE does not leave the function, so an empty MapContent goes into the cache. The
    // parse problem is therefore reported only to the first test that asks for the map.
    if (!map) ADD_FAILURE() << "map " << mapID << ": " << problem;
    return cache.emplace(mapID, map ? std::move(*map) : MapContent{}).first->second;
}

// The parse throws on empty or malformed text, which ends the running test as failed.
nlohmann::json Asset(const std::string& path) { return nlohmann::json::parse(ReadAsset(path)); }

// Even-odd test: counts the edges that a ray from p towards greater x crosses, an odd count
// meaning inside. The ring closes itself because j starts at the last vertex; an empty ring never
// enters the loop and holds no point.
bool InRing(glm::vec2 p, const std::vector<glm::vec2>& ring) {
    bool inside = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const glm::vec2 a = ring[i];
        const glm::vec2 b = ring[j];
        // Comparing both ends with the same strict > counts a vertex shared by two edges once and
        // skips horizontal edges, so the divisor is never zero. In the unit square, p = (0.5, 0.5)
        // meets the left edge at x = 0, no flip, and the right edge at x = 1, one flip: inside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

bool InPolygons(glm::vec2 p, const std::vector<MapContent::Polygon>& polygons) {
    for (const auto& polygon : polygons) {
        // A point in a hole of one polygon is not rejected at once, since another polygon of the
        // same shape may cover it, like an island in a lake.
        if (!InRing(p, polygon.Outline)) continue;
        if (std::none_of(polygon.Holes.begin(), polygon.Holes.end(), [&](const auto& hole) { return InRing(p, hole); }))
            return true;
    }
    return false;
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    // t is where p projects onto the segment, clamped to its ends; a segment of zero length uses
    // a. For p = (5, 4), a = (0, 0), b = (2, 0), t is 10 / 4 = 2.5, clamped to 1, so the distance
    // is measured from (2, 0) and is 5.
    const float t = len2 > 0.0f ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
    const glm::vec2 q = a + t * ab - p;
    return std::sqrt(q.x * q.x + q.y * q.y);
}

// Holes are visited like outlines, so a shape lying in another's hole is measured against the edge
// of that hole.
template <class Visit>
void ForEachRing(const std::vector<MapContent::Polygon>& polygons, Visit&& visit) {
    for (const auto& polygon : polygons) {
        visit(polygon.Outline);
        for (const auto& hole : polygon.Holes) visit(hole);
    }
}

// Smallest distance from any vertex of one shape to the edges of the other, both ways.
float Gap(const std::vector<MapContent::Polygon>& a, const std::vector<MapContent::Polygon>& b) {
    // Stays infinite when either shape has no ring, so such a pair never counts as near.
    float best = INFINITY;
    // For edges that do not cross, the shortest link between two shapes ends at a vertex of one of
    // them. It can be either one, hence both directions.
    for (const auto* from : {&a, &b}) {
        const auto& to = from == &a ? b : a;
        ForEachRing(*from, [&](const auto& ring) {
            for (const glm::vec2 v : ring)
                ForEachRing(to, [&](const auto& other) {
                    for (size_t i = 0, j = other.size() - 1; i < other.size(); j = i++)
                        best = std::min(best, SegmentDistance(v, other[j], other[i]));
                });
        });
    }
    return best;
}

float Area(const std::vector<MapContent::Polygon>& polygons) {
    float area = 0.0f;
    for (const auto& polygon : polygons) {
        // The sign follows the winding of the ring, so the absolute value makes outlines count
        // positive and holes negative whichever way they are wound.
        area += std::abs(Platform::Triangulator::SignedDoubleArea(polygon.Outline)) / 2.0f;
        for (const auto& hole : polygon.Holes) area -= std::abs(Platform::Triangulator::SignedDoubleArea(hole)) / 2.0f;
    }
    return area;
}

// The counts expected of one map, kept by hand apart from the asset so that a destination or zone
// lost from the file is noticed.
struct MapCase {
    int mapID;
    size_t destinations;
    size_t zones;
};

class MapContentAssetsTest : public ::testing::TestWithParam<MapCase> {
protected:
    // Refers to the cached map, which outlives the fixture, so a new fixture for each test costs
    // no new parse.
    const MapContent& map = Map(GetParam().mapID);
};

TEST_P(MapContentAssetsTest, OffersItsDestinationsInItsZones) {
    EXPECT_EQ(map.MapID, GetParam().mapID);
    EXPECT_FALSE(map.Name.empty());
    EXPECT_FALSE(map.Attribution.empty());
    // ASSERT rather than EXPECT, because the lines below index the first two destinations.
    ASSERT_EQ(map.Destinations.size(), GetParam().destinations);
    ASSERT_EQ(map.Zones.size(), GetParam().zones);
    // The two destinations a map starts with are in the zone that is always open.
    EXPECT_EQ(map.Destinations[0].Zone, 0);
    EXPECT_EQ(map.Destinations[1].Zone, 0);
    // The destination button sells in index order and stops at each zone, so every zone must
    // hold one unbroken run of indices, the zones one after the other.
    for (size_t i = 1; i < map.Destinations.size(); ++i) {
        // Zones 0, 0, 1, 1, 2 pass with steps 0, 1, 0, 1. Going back to an earlier zone gives a
        // negative step and skipping one gives 2; both fail.
        const int step = map.Destinations[i].Zone - map.Destinations[i - 1].Zone;
        EXPECT_TRUE(step == 0 || step == 1) << map.Destinations[i].Name;
    }
    // The steps above cannot notice an empty zone at the end of the list. Other tests here call
    // front() on these lists and need at least one entry.
    for (const auto& zone : map.Zones) EXPECT_FALSE(zone.Destinations.empty()) << "zone " << zone.Index;
}

TEST_P(MapContentAssetsTest, NamesAreThereAndUnique) {
    std::set<std::string> names;
    for (const auto& destination : map.Destinations) {
        EXPECT_FALSE(destination.Name.empty()) << destination.Index;
        EXPECT_TRUE(names.insert(destination.Name).second) << destination.Name << " twice";
    }
}

TEST_P(MapContentAssetsTest, EveryPinStandsInsideItsOwnAreaOnly) {
    for (const auto& destination : map.Destinations) {
        EXPECT_TRUE(InPolygons(destination.Pin, destination.Area)) << destination.Name;
        // The lower bound, in square map units, catches an area that has shrunk to a sliver yet
        // still holds its pin.
        EXPECT_GT(Area(destination.Area), 0.05f) << destination.Name;
        for (const auto& other : map.Destinations) {
            if (other.Index == destination.Index) continue;
            EXPECT_FALSE(InPolygons(destination.Pin, other.Area)) << destination.Name << " in " << other.Name;
        }
    }
}

TEST_P(MapContentAssetsTest, AreasDoNotOverlap) {
    // A spot check of every area's inside: the centres of its triangles lie in no other area.
    for (const auto& destination : map.Destinations) {
        std::vector<glm::vec2> samples;
        for (const auto& polygon : destination.Area) {
            const auto mesh = Platform::Triangulator::Triangulate(polygon.Outline, polygon.Holes);
            // The mean of a triangle's corners lies strictly inside it, away from the borders
            // neighbours share, where the point test could go either way.
            for (size_t t = 0; t < mesh.TriangleCount(); ++t)
                samples.push_back((mesh.vertices[mesh.indices[3 * t]] + mesh.vertices[mesh.indices[3 * t + 1]] +
                                   mesh.vertices[mesh.indices[3 * t + 2]]) /
                                  3.0f);
        }
        // Without samples the loop below would check nothing and the test would pass.
        ASSERT_FALSE(samples.empty()) << destination.Name;
        for (const auto& other : map.Destinations) {
            if (other.Index == destination.Index) continue;
            for (const glm::vec2 p : samples)
                if (InPolygons(p, other.Area)) {
                    ADD_FAILURE() << destination.Name << " overlaps " << other.Name;
                    // One sample is enough, so an overlapping pair is reported once and not for
                    // every triangle.
                    break;
                }
        }
    }
}

TEST_P(MapContentAssetsTest, EachZoneIsOnePiece) {
    // Areas are neighbours when they touch or face each other across a narrow strait (the
    // Irish Sea's North Channel is about one unit wide).
    constexpr float kStrait = 1.25f;
    for (const auto& zone : map.Zones) {
        // Flood fill from the zone's first destination; the order of visits does not affect the
        // result.
        std::set<int> reached{zone.Destinations.front()};
        std::vector<int> queue{zone.Destinations.front()};
        while (!queue.empty()) {
            const int i = queue.back();
            queue.pop_back();
            // Only the zone's own destinations are candidates, so two parts joined through another
            // zone's area still count as apart. With gaps A-B 0, B-C 1.0 and A-C 5, C is reached
            // through B; were B-C 1.3, only two of the three would be reached.
            for (const int j : zone.Destinations)
                if (!reached.count(j) && Gap(map.Destinations[i].Area, map.Destinations[j].Area) < kStrait) {
                    reached.insert(j);
                    queue.push_back(j);
                }
        }
        EXPECT_EQ(reached.size(), zone.Destinations.size()) << "zone " << zone.Index << " falls apart";
    }
}

TEST_P(MapContentAssetsTest, ZoneOverlaysCoverTheirDestinations) {
    for (const auto& zone : map.Zones) {
        EXPECT_TRUE(InPolygons(zone.Anchor, zone.Outline)) << "anchor of zone " << zone.Index;
        float areas = 0.0f;
        for (const int i : zone.Destinations) {
            EXPECT_TRUE(InPolygons(map.Destinations[i].Pin, zone.Outline)) << map.Destinations[i].Name;
            areas += Area(map.Destinations[i].Area);
        }
        // The areas do not overlap, so their sum is the area they cover together. With the pins
        // inside, a match within 1% shows that the overlay neither drops a destination nor spills
        // far beyond them: areas of 50 allow 49.5 to 50.5.
        EXPECT_NEAR(Area(zone.Outline), areas, areas * 0.01f) << "zone " << zone.Index;
    }
}

TEST_P(MapContentAssetsTest, DrawsTheStaticLayersAndFitsTheCamera) {
    for (const char* name : {"ocean", "landsGrey", "outlines", "boarders", "lakes"})
        EXPECT_NE(map.FindLayer(name), nullptr) << name;
    const auto& camera = map.Camera;
    EXPECT_LE(camera.ZoomOutMin, camera.StartZoom);
    EXPECT_LE(camera.StartZoom, camera.ZoomOutMax);
    // The farthest zoom shows the whole country on a 1080 x 1920 screen.
    const glm::vec2 size = map.BoundsMax - map.BoundsMin;
    // The zoom is half the visible height, and half the width follows from the screen's ratio. A
    // map 18 wide and 32 high needs 16 for its height, and 16 * 1080 / 1920 = 9 just fits its
    // width.
    EXPECT_GE(camera.ZoomOutMax, size.y / 2.0f);
    EXPECT_GE(camera.ZoomOutMax * 1080.0f / 1920.0f, size.x / 2.0f);
    // The sea reaches as far as the camera can look from any place of the pan rectangle.
    const auto& ocean = map.FindLayer("ocean")->Polygons.at(0).Outline;
    const auto [minX, maxX] = std::minmax_element(ocean.begin(), ocean.end(), [](auto a, auto b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(ocean.begin(), ocean.end(), [](auto a, auto b) { return a.y < b.y; });
    // Only the extremes of the first ocean outline are compared. With a pan minimum of (0, 0) and
    // a farthest zoom of 16, the sea must reach x = -9 and y = -16.
    EXPECT_LE(minX->x, camera.PanMin.x - camera.ZoomOutMax * 1080.0f / 1920.0f);
    EXPECT_GE(maxX->x, camera.PanMax.x + camera.ZoomOutMax * 1080.0f / 1920.0f);
    EXPECT_LE(minY->y, camera.PanMin.y - camera.ZoomOutMax);
    EXPECT_GE(maxY->y, camera.PanMax.y + camera.ZoomOutMax);
    EXPECT_TRUE(InPolygons(camera.Start, map.Zones[0].Outline));
}

TEST_P(MapContentAssetsTest, NameTableMatchesTheMap) {
    const auto table = Asset("names/MapNames.json");
    const auto& entries = table.at("_allMapNames");
    const auto entry =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.at("MapID") == map.MapID; });
    // Must stop here when no entry matches, since the end iterator is dereferenced next.
    ASSERT_NE(entry, entries.end());
    const auto& names = entry->at("_mapNames");
    ASSERT_EQ(names.size(), map.Destinations.size());
    for (size_t i = 0; i < names.size(); ++i) {
        // Names are matched by position, so the ID in the table, the position and the destination
        // index must all agree.
        EXPECT_EQ(names[i].at("DestinationID"), static_cast<int>(i));
        EXPECT_EQ(names[i].at("StateName"), map.Destinations[i].Name);
    }
}

TEST_P(MapContentAssetsTest, ZonePriceTableMatchesTheZones) {
    const auto table = Asset("zones/ZonePriceData.json").at("mapZonePriceData");
    const auto entry =
        std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.at("MapID") == map.MapID; });
    ASSERT_NE(entry, table.end());
    // The destination level runs from 1 (destinations 0 and 1 owned) to the last index.
    EXPECT_EQ(entry->at("MaxDestinationCount"), static_cast<int>(map.Destinations.size()) - 1);
    const auto& zones = entry->at("MapZonePrices");
    ASSERT_EQ(zones.size(), map.Zones.size());
    // Starting at -1 lets the first zone be free; after that each zone must cost strictly more
    // than the one before.
    int previousPrice = -1;
    for (size_t z = 0; z < zones.size(); ++z) {
        EXPECT_EQ(zones[z].at("ZoneID"), static_cast<int>(z));
        // Zone z unlocks at the level that owns every destination before its first one.
        const int required = z == 0 ? 0 : map.Zones[z].Destinations.front() - 1;
        EXPECT_EQ(zones[z].at("requiredDestinationCount"), required) << "zone " << z;
        const int price = zones[z].at("ZonePrice");
        EXPECT_GT(price, previousPrice) << "zone " << z;
        previousPrice = price;
    }
}

// Runs every TEST_P above once per map. A change in a map's number of destinations or zones has to
// be made here too.
INSTANTIATE_TEST_SUITE_P(Maps, MapContentAssetsTest, ::testing::Values(MapCase{0, 40, 3}, MapCase{1, 66, 3}),
                         [](const auto& info) { return "Map" + std::to_string(info.param.mapID); });

TEST(MapContentAssetsTest, SecondMapCostsMoreThanTheFirstMapsZones) {
    const auto table = Asset("zones/ZonePriceData.json").at("mapZonePriceData");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].at("MapPrice"), 0);
    // The last zone is the dearest, as the zone price test requires rising prices, so beating it
    // beats them all.
    const int lastZone = table[0].at("MapZonePrices").back().at("ZonePrice");
    EXPECT_GT(table[1].at("MapPrice").get<int>(), lastZone);
}

TEST(MapContentAssetsTest, PaletteHasEveryColourOfBothSchemes) {
    std::string problem;
    EXPECT_TRUE(Game::Map::MapPaletteLoader::Parse(ReadAsset("palettes/MapColors.json"), &problem)) << problem;
}

class MapContentResourcesTest : public Testing::EngineFixture {};

TEST_F(MapContentResourcesTest, LoadsTheShippedAssetsByPath) {
    std::string problem;
    for (const int mapID : {0, 1}) {
        const auto map = MapContentLoader::Load(engine.resources(), mapID, &problem);
        ASSERT_TRUE(map) << problem;
        EXPECT_EQ(map->MapID, mapID);
    }
    // No asset exists for this ID. The load has to fail and name the resource path, which carries
    // no file extension, unlike the paths given to ReadAsset.
    EXPECT_FALSE(MapContentLoader::Load(engine.resources(), 7, &problem));
    EXPECT_EQ(problem, "no map asset \"maps/Map7\"");
    EXPECT_TRUE(Game::Map::MapPaletteLoader::Load(engine.resources(), &problem)) << problem;
}

}  // namespace
