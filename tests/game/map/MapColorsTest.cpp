// The map colours: sorting the static shapes into their lists, and painting without a save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/map/MapColors.h"
#include "game/map/content/MapPaletteLoader.h"
#include "platform/core/Node.h"
#include "platform/render/FilledPolygon.h"
#include "platform/render/Polyline.h"
#include "support/EngineFixture.h"

namespace {

using Game::Map::MapColors;

class MapColorsTest : public Testing::EngineFixture {
protected:
    // The base fixture is built before this member, so the engine and its resources are ready when
    // the palette is loaded.
    Game::Map::MapPalette palette = *Game::Map::MapPaletteLoader::Load(engine.resources());
};

TEST_F(MapColorsTest, ShapesGoToTheFirstListWhoseKeyTheirNameHolds) {
    Platform::Node& root = engine.CreateNode("Colors");
    auto& colors = root.AddComponent<MapColors>(palette);
    // Each name is paired with the one list that should take it, or with null for none.
    // "RoadOutline" fits both the roads and the outlines and must go to the roads, which come
    // first. "LAKES" finds a list, while "lake" does not.
    const std::vector<std::pair<std::string, const MapColors::Sprites*>> cases{
        {"RoadOutline", &colors._roads},
        {"Coast outlines", &colors._outlines},
        {"boarders", &colors._boarders},
        {"LAKES", &colors._lakes},
        {"Pattern", &colors._patterns},
        {"Park 2", &colors._parks},
        {"ocean", &colors._ocean},
        {"landsGrey", &colors._landsGrey},
        {"Zone 1", nullptr},
        {"lake", nullptr},
    };
    // The children are made in the order of the cases, so Child(i) below is the shape of cases[i].
    // The second "ocean" node comes after them and does not shift the indexes.
    for (const auto& [name, list] : cases) root.CreateChild(name).AddComponent<Platform::FilledPolygon>();
    root.CreateChild("ocean").CreateChild("deep").AddComponent<Platform::Polyline>();  // only its own name counts
    // Runs after the shapes exist, since it collects the ones it finds under the root at that
    // moment.
    colors.CacheOtherColors();

    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& [name, list] = cases[i];
        const Platform::Drawable* shape = root.Child(i).GetComponent<Platform::Drawable>();
        const MapColors::Sprites* all[] = {&colors._roads,    &colors._outlines, &colors._boarders, &colors._lakes,
                                           &colors._patterns, &colors._parks,    &colors._ocean,    &colors._landsGrey};
        // All eight lists are searched for every shape, so one that landed in two lists would fail
        // too. A null expectation matches no list, which means the shape must be in none.
        for (const MapColors::Sprites* candidate : all) {
            const bool in = std::any_of(candidate->begin(), candidate->end(),
                                        [&](const auto& sprite) { return sprite.Get() == shape; });
            EXPECT_EQ(in, candidate == list) << name;
        }
    }
    // One entry is the shape from the cases. The "deep" line under the other "ocean" node was not
    // taken on its parent's name.
    EXPECT_EQ(colors._ocean.size(), 1u);
}

TEST_F(MapColorsTest, TestModePaintsByItsOwnSwitch) {
    Platform::Node& root = engine.CreateNode("Colors");
    auto& ocean = root.CreateChild("ocean").AddComponent<Platform::FilledPolygon>();
    Platform::Node& areas = root.CreateChild("Areas");
    auto& area = areas.CreateChild("Area 0").AddComponent<Platform::FilledPolygon>();
    auto& colors = root.AddComponent<MapColors>(palette);
    colors.CacheOtherColors();
    EXPECT_FALSE(colors.IsDarkMode());  // no save wired: light

    // With the test switch on, isNight picks the colours and no player save is needed.
    colors._isTest = true;
    colors.isNight = true;
    // The areas are reached through this handle and painted in the lock colour, while the ocean
    // shape comes from the list cached above.
    colors._destinationLayerParent = {areas.Handle()};
    colors.TestChangeColor();
    EXPECT_EQ(ocean.color, palette.Ocean.Night);
    EXPECT_EQ(area.color, palette.DestinationLock.Night);
    EXPECT_EQ(colors.GetTestDestinationColor(), palette.DestinationLock.Night);
}

TEST_F(MapColorsTest, AnswersWithoutAnInstance) {
    // No MapColors exists in this test, so the static calls answer with fixed colours. A zone gets
    // white with zero alpha, which leaves it invisible.
    EXPECT_EQ(MapColors::GetZoneColor(true), (Platform::Color{1.0f, 1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(MapColors::GetDestinationColor(true), Platform::Color::White());
    MapColors::ChangeColor();  // nothing to paint, nothing fails
}

}  // namespace
