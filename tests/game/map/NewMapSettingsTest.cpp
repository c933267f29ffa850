// The map-laying helper: centring the drawn map, reversing children, clearing placed destinations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/map/NewMapSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/Circle.h"
#include "platform/render/FilledPolygon.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using Game::Map::NewMapSettings;

class NewMapSettingsTest : public Testing::EngineFixture {
protected:
    // Declared before settings, whose initialiser adds the component to this node.
    Platform::Node& map = engine.CreateNode("Map");
    NewMapSettings& settings = map.AddComponent<NewMapSettings>();

    static std::vector<std::string> Names(const Platform::Node& parent) {
        std::vector<std::string> names;
        for (size_t i = 0; i < parent.ChildCount(); ++i) names.push_back(parent.Child(i).Name());
        return names;
    }
};

TEST_F(NewMapSettingsTest, MoveToCenterCentresTheUnionOfEveryDrawnThingBelowOnTheOrigin) {
    // The map starts away from the origin, so that mixing up local and world coordinates would
    // give a different result.
    map.SetPosition({5.0f, 5.0f, 2.0f});
    // Land from (0,0) to (4,2) in the map's frame, a sprite scaled twice on (10,1), a circle inside.
    map.CreateChild("Land").AddComponent<Platform::FilledPolygon>().SetContours({{0, 0}, {4, 0}, {4, 2}, {0, 2}});
    Platform::Node& marker = map.CreateChild("Marker");
    marker.SetLocalPosition({10.0f, 1.0f, 0.0f});
    // The scale matters to the result: unscaled, the sprite would end at x 10.5 instead of 11 in
    // the map's frame, and the centre would lie at 5.25 instead of 5.5.
    marker.SetLocalScale(glm::vec3(2.0f));
    marker.AddComponent<Platform::SpriteRenderer>();  // 1 x 1 about its centre: 9..11 x 0..2
    map.CreateChild("Pin").AddComponent<Platform::Circle>().center = {2.0f, 1.0f};

    settings.MoveToCenter();

    // The union spans x 5..16 and y 5..7 in the world before the move: its centre (10.5, 6) goes to 0.
    EXPECT_FLOAT_EQ(map.Position().x, 5.0f - 10.5f);
    // Moving by the negated centre takes the map from (5, 5) to (-5.5, -1).
    EXPECT_FLOAT_EQ(map.Position().y, 5.0f - 6.0f);
    EXPECT_FLOAT_EQ(map.Position().z, 2.0f) << "depth is left alone";
}

TEST_F(NewMapSettingsTest, MoveToCenterWithNothingDrawnLeavesTheMapWhereItIs) {
    map.SetPosition({3.0f, 4.0f, 0.0f});
    // A child that draws nothing adds no bounds, so there is no centre to move by and the position
    // must stay exactly the same.
    map.CreateChild("Empty");
    settings.MoveToCenter();
    EXPECT_EQ(map.Position(), glm::vec3(3.0f, 4.0f, 0.0f));
}

TEST_F(NewMapSettingsTest, ReverseOrderOfChildrenTurnsEveryListedParentRoundAndRefusesAnEmptyList) {
    std::vector<std::string> logged;
    // Collects error lines only. The function refers to the local list, so the previous sink is
    // put back straight after the call.
    const auto previous = Platform::Log::SetSink([&](Platform::LogLevel level, std::string_view line) {
        if (level == Platform::LogLevel::Error) logged.emplace_back(line);
    });
    settings.ReverseOrderOfChildren();
    Platform::Log::SetSink(previous);
    // Comparing whole lists also checks that the error is logged exactly once.
    EXPECT_EQ(logged, std::vector<std::string>{NewMapSettings::kNoReverseListError});

    Platform::Node& four = map.CreateChild("Four");
    for (const char* name : {"a", "b", "c", "d"}) four.CreateChild(name);
    Platform::Node& one = map.CreateChild("One");
    one.CreateChild("only");
    // A parent with one child stands beside one with four, to show that each listed parent is
    // turned round by itself and that a single child is no special case.
    settings._reverseOrderChildListParent = {four.Handle(), one.Handle()};
    settings.ReverseOrderOfChildren();
    EXPECT_EQ(Names(four), (std::vector<std::string>{"d", "c", "b", "a"}));
    EXPECT_EQ(Names(one), std::vector<std::string>{"only"});
}

TEST_F(NewMapSettingsTest, ClearDestinationDestroysThePlacedDestinationsAndDestroyScriptTakesTheHelperOff) {
    Platform::Node& spawn = map.CreateChild("Destinations");
    settings._destinationSpawnPos = spawn.Handle();
    settings.ClearDestination();  // nothing placed yet: nothing happens
    for (const char* name : {"London", "Leeds", "York"}) spawn.CreateChild(name);
    settings.ClearDestination();
    // Only the component goes; the map node stays and is asked for it below. The settings
    // reference must not be used after the next frame.
    settings.DestroyScript();
    // The results are looked at a frame later, which gives the destruction of nodes and component
    // time to take effect.
    Frames(1);
    EXPECT_EQ(spawn.ChildCount(), 0u);
    EXPECT_EQ(map.GetComponent<NewMapSettings>(), nullptr);
}

}  // namespace
