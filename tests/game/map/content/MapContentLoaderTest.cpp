/*
 * Checks the map and palette loaders on JSON built in memory, without reading asset files.
 * SmallMap and FullPalette each return a fresh valid document; a test alters a copy, dumps it to
 * text and hands that to Parse, so the reading of the text is covered as well. Refusals are mostly
 * checked by their exact message, which starts with the path of the offending value, so rewording
 * a loader message means changing the expectation here.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/map/content/MapContentLoader.h"
#include "game/map/content/MapPaletteLoader.h"

namespace {

using Game::Map::MapContentLoader;
using Game::Map::MapPaletteLoader;
using Json = nlohmann::ordered_json;

// The smallest map the format allows: two destinations in one zone.
Json SmallMap() {
    // A polygon is an array of rings, each a flat list of x, y pairs, so these eight numbers are
    // the four corners of a unit square. Json::array is spelled out so that the nesting does not
    // depend on how the library reads bare braces.
    const Json square = Json::array({Json::array({0, 0, 1, 0, 1, 1, 0, 1})});
    // Shares the edge x = 1 with the first square, so the two areas touch without overlapping.
    const Json right = Json::array({Json::array({1, 0, 2, 0, 2, 1, 1, 1})});
    // nlohmann reads a brace list as an object when every element is a pair beginning with a
    // string, which is what turns these pairs into keys and values.
    return {
        {"format", 1},
        {"mapID", 3},
        {"name", "Testland"},
        {"kmPerUnit", 25},
        {"bounds", {{"min", {0, 0}}, {"max", {2, 1}}}},
        {"camera",
         {{"panMin", {0, 0}},
          {"panMax", {2, 1}},
          {"zoomOutMin", 5},
          {"zoomOutMax", 8},
          {"start", {1, 0.5}},
          {"startZoom", 6}}},
        {"layers", Json::array({{{"layer", "ocean"},
                                 {"polygons", Json::array({Json::array({Json::array({-9, -9, 9, -9, 9, 9})})})}},
                                {{"layer", "outlines"}, {"polylines", Json::array({Json::array({0, 0, 2, 0})})}}})},
        {"destinations",
         Json::array(
             {{{"index", 0}, {"name", "West"}, {"zone", 0}, {"pin", {0.5, 0.5}}, {"area", Json::array({square})}},
              {{"index", 1}, {"name", "East"}, {"zone", 0}, {"pin", {1.5, 0.5}}, {"area", Json::array({right})}}})},
        {"zones", Json::array({{{"index", 0},
                                {"destinations", {0, 1}},
                                {"anchor", {1, 0.5}},
                                {"outline", Json::array({square, right})}}})},
    };
}

TEST(MapContentLoaderTest, ReadsEveryPartOfAMap) {
    std::string problem;
    const auto map = MapContentLoader::Parse(SmallMap().dump(), &problem);
    ASSERT_TRUE(map) << problem;
    EXPECT_EQ(map->MapID, 3);
    EXPECT_EQ(map->Name, "Testland");
    EXPECT_EQ(map->Camera.ZoomOutMax, 8.0f);
    EXPECT_EQ(map->Camera.Start, glm::vec2(1.0f, 0.5f));
    ASSERT_EQ(map->Layers.size(), 2u);
    ASSERT_NE(map->FindLayer("outlines"), nullptr);
    EXPECT_EQ(map->FindLayer("outlines")->Polylines.at(0), (std::vector<glm::vec2>{{0, 0}, {2, 0}}));
    // A layer the file does not hold is a null result, not an error, so callers have to check.
    EXPECT_EQ(map->FindLayer("parks"), nullptr);
    ASSERT_EQ(map->Destinations.size(), 2u);
    EXPECT_EQ(map->Destinations[1].Name, "East");
    EXPECT_EQ(map->Destinations[1].Area.at(0).Outline.size(), 4u);
    // The second corner of the eastern square, which shows that the pairs are read as x, y and
    // kept in file order.
    EXPECT_EQ(map->Destinations[1].Area.at(0).Outline[1], glm::vec2(2.0f, 0.0f));
    ASSERT_EQ(map->Zones.size(), 1u);
    EXPECT_EQ(map->Zones[0].Destinations, (std::vector<int32_t>{0, 1}));
    // The zone's two squares stay separate polygons; touching ones are not merged.
    EXPECT_EQ(map->Zones[0].Outline.size(), 2u);
}

// Each case spoils one thing in a valid map and gives the exact message expected. Captureless
// lambdas convert to the plain function pointer, which keeps the table a simple array.
TEST(MapContentLoaderTest, RefusesABrokenMapSayingWhere) {
    const struct {
        const char* what;
        void (*spoil)(Json&);
        const char* problem;
    } cases[] = {
        {"unknown format", [](Json& m) { m["format"] = 2; }, "format: only format 1 is known"},
        {"no name", [](Json& m) { m.erase("name"); }, "name: missing"},
        {"layer of no colour", [](Json& m) { m["layers"][0]["layer"] = "roofs"; },
         "layers[0].layer: \"roofs\" is no colour layer of the map"},
        {"odd coordinates",
         [](Json& m) {
             // Three numbers leave the last x without a y.
             m["layers"][1]["polylines"][0] = {0, 0, 2};
         },
         "layers[1].polylines[0]: not a flat list of x, y pairs"},
        {"ring of two points",
         [](Json& m) {
             // Four numbers are valid pairs but only two points, and a ring needs three.
             m["destinations"][1]["area"][0][0] = {0, 0, 1, 1};
         },
         "destinations[1].area[0][0]: fewer than 3 points"},
        {"text for a number", [](Json& m) { m["destinations"][0]["pin"][1] = "north"; },
         "destinations[0].pin[1]: not a number"},
        {"no area", [](Json& m) { m["destinations"][0]["area"] = Json::array(); }, "destinations[0].area: empty"},
        {"index out of place", [](Json& m) { m["destinations"][1]["index"] = 5; },
         "destinations[1].index: differs from its place in the list"},
        {"zone that is not there", [](Json& m) { m["destinations"][1]["zone"] = 1; },
         "destinations[1].zone: no such zone"},
        {"destination left out", [](Json& m) { m["zones"][0]["destinations"] = {0}; },
         "zones: some destination is missing from its zone's list"},
        {"destination twice",
         [](Json& m) {
             // The repeated 0 is not greater than the one before it, so the ascending rule also
             // catches duplicates, and the message points at the second entry.
             m["zones"][0]["destinations"] = {0, 0};
         },
         "zones[0].destinations[1]: not ascending"},
        {"destination unknown",
         [](Json& m) {
             m["zones"][0]["destinations"] = {0, 1, 2};
         },
         "zones[0].destinations[2]: no such destination"},
        {"one destination", [](Json& m) { m["destinations"].erase(1); },
         "destinations: a map needs at least two destinations"},
        {"zoom inverted", [](Json& m) { m["camera"]["zoomOutMin"] = 9; }, "camera: zoom limits out of order"},
        {"negative map", [](Json& m) { m["mapID"] = -1; }, "mapID: out of range"},
        {"not an object", [](Json& m) { m = Json::array(); }, "a map file holds one object"},
    };
    // Every case starts from a new SmallMap and an empty problem, so neither damage nor a message
    // carries over from the case before.
    for (const auto& c : cases) {
        Json map = SmallMap();
        c.spoil(map);
        std::string problem;
        EXPECT_FALSE(MapContentLoader::Parse(map.dump(), &problem)) << c.what;
        EXPECT_EQ(problem, c.problem) << c.what;
    }
}

TEST(MapContentLoaderTest, RefusesTextThatIsNoJson) {
    std::string problem;
    // Cut off after the comma. Only the presence of a message is checked here, not its wording.
    EXPECT_FALSE(MapContentLoader::Parse("{\"format\": 1,", &problem));
    EXPECT_FALSE(problem.empty());
    // The problem pointer is optional: a refusal with nullptr must not try to write a message.
    EXPECT_FALSE(MapContentLoader::Parse("", nullptr));
    // A number too large for a float is no coordinate.
    Json map = SmallMap();
    // Valid JSON that fits a double, but far above the largest float, about 3.4e38.
    map["destinations"][0]["pin"][0] = 1e300;
    EXPECT_FALSE(MapContentLoader::Parse(map.dump(), &problem));
    EXPECT_EQ(problem, "destinations[0].pin[0]: not a finite number");
}

TEST(MapContentLoaderTest, NamesItsAssetPath) {
    EXPECT_EQ(MapContentLoader::ResourcePath(0), "maps/Map0");
    EXPECT_EQ(MapContentLoader::ResourcePath(12), "maps/Map12");
}

// Built from the palette's own entry list, so a newly added colour is covered without touching
// this function. Every entry gets an opaque white for the sun scheme and a half-transparent black
// for the night scheme.
Json FullPalette() {
    Json palette = Json::object();
    for (const auto& entry : Game::Map::MapPalette::kEntries) {
        palette["_sun_" + std::string(entry.key)] = "#FFFFFF";
        palette["_night_" + std::string(entry.key)] = "#00000080";
    }
    return palette;
}

TEST(MapPaletteLoaderTest, ReadsBothSchemesOfEveryPair) {
    Json palette = FullPalette();
    // Eight digits in lower case, the last two being the alpha, against six digits in the next
    // line.
    palette["_sun_zoneLockColor"] = "#336699cc";
    palette["_night_TextColor"] = "#EEF1F6";
    // A key outside the entry list must not make the palette fail.
    palette["comment"] = "ignored";
    std::string problem;
    const auto read = MapPaletteLoader::Parse(palette.dump(), &problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ(read->ZoneLock.Sun, Platform::Color::FromBytes(0x33, 0x66, 0x99, 0xCC));
    EXPECT_EQ(read->ZoneLock.For(false), read->ZoneLock.Sun);
    EXPECT_EQ(read->Text.For(true), Platform::Color::FromBytes(0xEE, 0xF1, 0xF6));
    // Left as FullPalette wrote it, so this checks that 80 is read as the alpha byte.
    EXPECT_EQ(read->Ocean.Night, Platform::Color::FromBytes(0, 0, 0, 0x80));
}

TEST(MapPaletteLoaderTest, RefusesAPaletteWithAColourMissingOrMiswritten) {
    std::string problem;
    Json missing = FullPalette();
    // One scheme of one colour is enough to refuse the whole palette; the other scheme does not
    // stand in for it.
    missing.erase("_night_landsGrey");
    EXPECT_FALSE(MapPaletteLoader::Parse(missing.dump(), &problem));
    EXPECT_EQ(problem, "_night_landsGrey: missing");
    Json miswritten = FullPalette();
    miswritten["_sun_parksColor"] = "green";
    EXPECT_FALSE(MapPaletteLoader::Parse(miswritten.dump(), &problem));
    EXPECT_EQ(problem, "_sun_parksColor: not a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
}

TEST(MapPaletteLoaderTest, ParsesColourTexts) {
    EXPECT_EQ(MapPaletteLoader::ParseColor("#3A7BD5"), Platform::Color::FromBytes(0x3A, 0x7B, 0xD5));
    EXPECT_EQ(MapPaletteLoader::ParseColor("#3a7bd5"), Platform::Color::FromBytes(0x3A, 0x7B, 0xD5));
    EXPECT_EQ(MapPaletteLoader::ParseColor("#00000000"), Platform::Color::Clear());
    // In turn: empty, no digits, no leading #, five digits, seven digits, the right length with
    // letters that are not hexadecimal, and ten digits.
    for (const char* bad : {"", "#", "3A7BD5", "#3A7BD", "#3A7BD5F", "#GG0000", "#3A7BD5FF00"})
        EXPECT_FALSE(MapPaletteLoader::ParseColor(bad)) << bad;
}

}  // namespace
