#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "framework/pooling/ResourcesManager.h"
#include "game/airplanes/AirPlane.h"
#include "game/airplanes/AirPlaneServices.h"
#include "game/airplanes/AirPlanesInstaller.h"
#include "game/airplanes/FlightSystem.h"
#include "platform/core/Node.h"
#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/SideViewFacing.h"
#include "support/EngineFixture.h"

namespace {

using Game::AirPlanes::AirPlane;
using Game::AirPlanes::FlightSystem;
using Platform::Node;

// A flight system of its own, stepped by hand, over a real airplane that never starts (so the
// scene's own flight loop leaves it alone) under a moved parent.
class FlightSystemTest : public Testing::EngineFixture {
protected:
    std::shared_ptr<Game::AirPlanes::AirPlaneServices> services = Game::AirPlanes::InstallAirplanes(engine);
    Node& parent = engine.CreateNode("Map");
    AirPlane& airPlane = Make();
    Node& node = airPlane.GetNode();
    FlightSystem flights;
    FlightSystem::Slot slot = flights.Add(airPlane, node, airPlane.Skin().Child());

    AirPlane& Make() {
        parent.SetPosition({10.0f, 20.0f, 0.0f});
        Node* made = engine.resources().Instantiate(Helpers::Pooling::ResourcesManager::kAirPlane, &parent);
        return *made->GetComponent<AirPlane>();
    }
    // Steps the loop `frames` times `dt` apart from `start`, moving the airplane `step` units along x
    // before each.
    double Fly(double start, int frames, double dt, float step) {
        double now = start;
        for (int i = 0; i < frames; ++i) {
            node.SetLocalPosition(node.LocalPosition() + glm::vec3(step, 0.0f, 0.0f));
            now += dt;
            flights.Step(now, std::nullopt, engine.tweens());
        }
        return now;
    }
};

TEST_F(FlightSystemTest, TheAirplaneMovesOnlyWhenItsClockHasTicked) {
    const std::vector<glm::vec3> points{{0, 0, 0}, {4, 2, 0}, {8, 0, 0}};
    Platform::TweenClock& clock = flights.Begin(slot, points, false, 8);
    flights.Step(0.0, std::nullopt, engine.tweens());
    EXPECT_EQ(node.LocalPosition(), glm::vec3(0.0f)) << "no tick, no move";

    clock.fraction = 1.0f;
    clock.ticked = true;
    flights.Step(0.1, std::nullopt, engine.tweens());
    EXPECT_FALSE(clock.ticked);
    EXPECT_EQ(node.LocalPosition(), points.back()) << "in the parent's frame";
    EXPECT_EQ(flights.PoseOf(slot).position, points.back());
    EXPECT_EQ(flights.PoseOf(slot).rotation, node.LocalRotation());
    EXPECT_EQ(node.LocalRotation().y, 0.0f) << "heading right";
    const glm::quat upright = airPlane.Skin().Child()->LocalRotation();

    // Heading left, the visual turns half round to stay upright.
    const std::vector<glm::vec3> back{{8, 0, 0}, {4, 2, 0}, {0, 0, 0}};
    Platform::TweenClock& next = flights.Begin(slot, back, false, 8);
    next.fraction = 0.5f;
    next.ticked = true;
    flights.Step(0.15, std::nullopt, engine.tweens());
    EXPECT_NE(node.LocalRotation().y, 0.0f);
    EXPECT_LT(std::fabs(glm::dot(airPlane.Skin().Child()->LocalRotation(), upright)), 0.5f);

    node.SetLocalPosition({1, 1, 0});  // a merge holds the flight and moves the airplane itself
    flights.Step(0.2, std::nullopt, engine.tweens());
    EXPECT_EQ(node.LocalPosition(), glm::vec3(1, 1, 0));

    clock.fraction = 0.5f;
    clock.ticked = true;
    flights.Settle(slot, engine.tweens());
    EXPECT_FALSE(clock.ticked) << "settled before the loop comes round";
    EXPECT_NEAR(node.LocalPosition().x, 4.0f, 1e-3f);
}

TEST_F(FlightSystemTest, ATrailKeepsTheLastPointsInTheWorldOnlyWhileOn) {
    flights.Step(0.0, std::nullopt, engine.tweens());
    EXPECT_EQ(flights.TrailOf(slot).count, 0u) << "no trail before a flight starts one";

    flights.RestartTrail(slot);
    const FlightSystem::Trail& trail = flights.TrailOf(slot);
    double now = Fly(0.0, 1, 1.0 / 60.0, 0.05f);
    EXPECT_EQ(trail.count, 0u) << "a new trail records from the next frame on";
    now = Fly(now, 59, 1.0 / 60.0, 0.05f);
    ASSERT_GT(trail.count, 0u);
    EXPECT_LE(now - trail.At(0).time, FlightSystem::kTrailTime) << "0.6 s at most";
    EXPECT_GE(glm::distance(trail.At(1).position, trail.At(0).position), FlightSystem::kTrailMinVertexDistance);
    EXPECT_LT(glm::distance(trail.head, glm::vec2(13.0f, 20.0f)), 1e-4f) << "in world units, at the airplane";
    EXPECT_TRUE(trail.hasHead);

    // Far more points than the ring holds, a frame apart: the oldest go.
    now = Fly(now, 300, 1.0 / 480.0, 0.1f);
    EXPECT_EQ(trail.count, FlightSystem::kTrailCapacity);
    EXPECT_EQ(trail.At(trail.count - 1).position, trail.head);

    flights.RestartTrail(slot);
    EXPECT_EQ(trail.count, 0u) << "a new flight's trail starts afresh";
    Fly(now, 1, 1.0 / 60.0, 0.1f);
    EXPECT_EQ(trail.count, 1u) << "at once";
    flights.StopTrail(slot);
    Fly(now, 10, 1.0 / 60.0, 0.1f);
    EXPECT_EQ(trail.count, 0u);
    EXPECT_FALSE(trail.hasHead);
    EXPECT_FALSE(flights.HasTrail(slot));
}

// The loop reads clocks ahead of the airplane it moves and places airplanes four at a time: with
// more flights than it reads ahead, some of them gone, some standing, some between stretches, each
// airplane must stand exactly where its own flight alone puts it.
TEST_F(FlightSystemTest, ManyFlightsSteppedTogetherStandWhereEachFlightAlonePutsThem) {
    constexpr int kFlights = 14;
    std::vector<Node*> nodes{&node};
    std::vector<FlightSystem::Slot> slots{slot};
    for (int k = 1; k < kFlights; ++k) {
        nodes.push_back(&parent.CreateChild("Flight"));
        slots.push_back(flights.Add(airPlane, *nodes.back(), nullptr));
    }
    std::vector<std::vector<glm::vec3>> routes;
    std::vector<Platform::TweenClock*> clocks;
    std::vector<Platform::CatmullRomPath> alone(kFlights);
    for (int k = 0; k < kFlights; ++k) {
        const float x = static_cast<float>(k);
        // Every third one heads left; a loop among them.
        const float way = k % 3 == 0 ? -1.0f : 1.0f;
        routes.push_back({{x, 0, 0}, {x + 2 * way, 1 + x / 4, 0}, {x + 5 * way, -1, 0}, {x + 1, -3, 0}});
        clocks.push_back(&flights.Begin(slots[k], routes[k], k == 5, 4));
        alone[k].Build(routes[k], k == 5, 4);
    }
    flights.Remove(slots[9]);
    for (const float base : {0.1f, 0.13f, 0.4f, 0.41f, 0.97f}) {
        for (int k = 0; k < kFlights; ++k) {
            if (k == 3) continue;  // standing: its clock does not tick
            clocks[k]->fraction = base + 0.002f * static_cast<float>(k);
            clocks[k]->ticked = true;
        }
        const glm::vec3 gonePlace = nodes[9]->LocalPosition();
        const glm::vec3 standingPlace = nodes[3]->LocalPosition();
        flights.Step(base, std::nullopt, engine.tweens());
        for (int k = 0; k < kFlights; ++k) {
            if (k == 3 || k == 9) continue;
            glm::vec3 point, tangent;
            alone[k].Sample(clocks[k]->fraction, point, tangent);
            EXPECT_EQ(nodes[k]->LocalPosition(), point) << "flight " << k << " at " << base;
            bool left = nodes[k]->LocalRotation().y != 0.0f;
            glm::quat facing;
            if (Platform::SideViewFacing::Rotation(tangent, left, facing)) {
                EXPECT_EQ(nodes[k]->LocalRotation(), facing) << "flight " << k << " at " << base;
            }
        }
        EXPECT_EQ(nodes[9]->LocalPosition(), gonePlace) << "gone: never touched";
        EXPECT_EQ(nodes[3]->LocalPosition(), standingPlace);
    }
}

TEST_F(FlightSystemTest, SlotsAreReusedAndAnAirplaneGoneIsNeverTouched) {
    flights.RestartTrail(slot);
    flights.Remove(slot);
    EXPECT_FALSE(flights.InUse(slot));
    EXPECT_EQ(flights.Count(), 0u);
    const glm::vec3 before = node.LocalPosition();
    Fly(0.0, 3, 1.0 / 60.0, 0.0f);
    EXPECT_EQ(node.LocalPosition(), before);
    EXPECT_EQ(flights.Add(airPlane, node, nullptr), slot);
    EXPECT_FALSE(flights.HasTrail(slot)) << "a reused slot keeps nothing of the last airplane";
}

}  // namespace
