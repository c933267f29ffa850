#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/pooling/ResourcesManager.h"
#include "support/EngineFixture.h"

namespace {

using Helpers::Pooling::PoolManagerObjects;
using Helpers::Pooling::ResourcesManager;
using Platform::Node;

class ResourcesManagerTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        for (const char* path :
             {"Game/AirPlane/AirPlane", "Game/AirPlane/AirPlaneSpecial", "Game/AirPlane/AirPlaneMergeFX",
              "Game/AirPlane/AirPlaneTrailDrawPath", "Game/AirPlane/AirPlaneTrailTargetPath", "Game/Map/ZoneLockButton",
              "Game/PriceText"}) {
            // The builder runs later, when a node is made, so it captures its own copy of the
            // path.
            const std::string name = path;
            engine.resources().RegisterPrefab(path, [name](Node& root) {
                root.CreateChild(name);  // tells the test which resource was made
                root.SetLocalPosition({0.0f, 0.5f, 0.0f});
            });
        }
    }
    // Gives "none" for a null or childless node, so a failed creation shows up as a wrong name
    // instead of a crash.
    static std::string MadeFrom(const Node* node) {
        return node && node->ChildCount() ? node->Child(0).Name() : "none";
    }
};

TEST_F(ResourcesManagerTest, EachObjectComesFromItsOwnResource) {
    Node& parent = engine.CreateNode("Map");
    parent.SetLocalPosition({3.0f, 0.0f, 0.0f});
    // All nodes are made while this table is initialised, before any check runs. The pool kinds at
    // the end have to lead to the same resources as the direct functions.
    const struct {
        Node* made;
        const char* path;
    } cases[] = {
        {ResourcesManager::GetAirPlane(engine, &parent), "Game/AirPlane/AirPlane"},
        {ResourcesManager::GetAirPlaneSpecial(engine, nullptr), "Game/AirPlane/AirPlaneSpecial"},
        {ResourcesManager::GetAirPlaneMergeFX(engine, &parent, false), "Game/AirPlane/AirPlaneMergeFX"},
        {ResourcesManager::GetAirPlaneTrailDrawPath(engine, &parent), "Game/AirPlane/AirPlaneTrailDrawPath"},
        {ResourcesManager::GetAirPlaneTrailTargetPath(engine, &parent), "Game/AirPlane/AirPlaneTrailTargetPath"},
        {ResourcesManager::GetPrice(engine, &parent), "Game/PriceText"},
        {ResourcesManager::GetPoolObject(engine, PoolManagerObjects::PriceText, &parent), "Game/PriceText"},
        {ResourcesManager::GetPoolObject(engine, PoolManagerObjects::AirPlaneTrailTargetPath, &parent),
         "Game/AirPlane/AirPlaneTrailTargetPath"},
        {ResourcesManager::GetPoolObject(engine, PoolManagerObjects::AirPlaneTrailDrawPath, &parent),
         "Game/AirPlane/AirPlaneTrailDrawPath"},
    };
    for (const auto& c : cases) {
        // Compared before the null check, so that a missing node is reported together with the
        // path it should have had.
        EXPECT_EQ(MadeFrom(c.made), c.path);
        ASSERT_NE(c.made, nullptr);
        // The local offset stays (0, 0.5, 0) even under the parent at x = 3, so parenting doesn't
        // rewrite it to keep a world position.
        EXPECT_EQ(c.made->LocalPosition(), glm::vec3(0.0f, 0.5f, 0.0f)) << c.path << " keeps its own placement";
    }
    EXPECT_EQ(cases[0].made->Parent(), &parent);
    EXPECT_EQ(cases[1].made->Parent(), nullptr) << "no parent: the top level";
    // The value 3 matches no kind that has a resource, so nothing is made.
    EXPECT_EQ(ResourcesManager::GetPoolObject(engine, static_cast<PoolManagerObjects>(3), &parent), nullptr);
}

TEST_F(ResourcesManagerTest, AMergeEffectMadeToBeDestroyedGoesThreeSecondsLater) {
    // The last argument decides whether the effect is removed by itself; this one is made with
    // false and has to outlive the other. Handles are kept because they can still be asked after
    // the node is freed.
    const auto kept = ResourcesManager::GetAirPlaneMergeFX(engine, nullptr, false)->Handle();
    Node* effect = ResourcesManager::GetAirPlaneMergeFX(engine, nullptr, true);
    const auto handle = effect->Handle();
    effect->SetActive(false);  // a hidden effect still goes
    Seconds(2.9);
    EXPECT_FALSE(handle.expired());
    // 2.9 + 0.2 = 3.1 s, so the two checks enclose the three-second mark.
    Seconds(0.2);
    EXPECT_TRUE(handle.expired());
    EXPECT_FALSE(kept.expired());
}

TEST_F(ResourcesManagerTest, AZoneLockButtonStandsAtItsTargetsLocalPosition) {
    Node& map = engine.CreateNode("Map");
    // The ancestors have offsets of their own, so a world position of the zone, (114, 98),
    // couldn't be mistaken for its local (4, -2).
    map.SetLocalPosition({100.0f, 100.0f, 0.0f});
    Node& zones = map.CreateChild("Zones");
    Node& zone = zones.CreateChild("Zone 2");
    zones.SetLocalPosition({10.0f, 0.0f, 0.0f});
    zone.SetLocalPosition({4.0f, -2.0f, 0.0f});

    std::vector<std::string> initialised;
    // The callback gets the new button while it still has the prefab's offset; the target's
    // position is applied afterwards and replaces that offset.
    Node* button = ResourcesManager::GetZoneLockButton(engine, &zone, zone, [&](Node& made) {
        initialised.push_back(MadeFrom(&made));
        EXPECT_EQ(made.LocalPosition(), glm::vec3(0.0f, 0.5f, 0.0f)) << "initialised before it is placed";
    });
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(initialised, std::vector<std::string>{"Game/Map/ZoneLockButton"});
    EXPECT_EQ(button->Parent(), &zone);
    // The zone's local numbers are copied unchanged although the zone is also the parent, so the
    // button stands (4, -2) away from it.
    EXPECT_EQ(button->LocalPosition(), glm::vec3(4.0f, -2.0f, 0.0f));
}

TEST_F(ResourcesManagerTest, AMissingResourceYieldsNoObject) {
    Platform::HeadlessBackend otherBackend;
    // A separate engine on which no prefab is registered; the fixture's own engine has them all.
    Platform::Engine bare(otherBackend);
    // Drops whatever is logged while resources are missing, until the previous sink is put back
    // below.
    auto previous = Platform::Log::SetSink([](Platform::LogLevel, std::string_view) {});
    Node& zone = bare.CreateNode("Zone");
    bool initialised = false;
    EXPECT_EQ(ResourcesManager::GetAirPlane(bare, nullptr), nullptr);
    // Asking for timed removal makes no difference when there is no effect to remove: the result
    // is still null.
    EXPECT_EQ(ResourcesManager::GetAirPlaneMergeFX(bare, nullptr, true), nullptr);
    EXPECT_EQ(ResourcesManager::GetZoneLockButton(bare, &zone, zone, [&](Node&) { initialised = true; }), nullptr);
    Platform::Log::SetSink(std::move(previous));
    // Without a button the set-up callback isn't called, so it can rely on getting a real node.
    EXPECT_FALSE(initialised);
}

}  // namespace
