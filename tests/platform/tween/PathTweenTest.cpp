/*
 * Flies nodes along curved routes with the tween engine and judges the flight from the positions
 * and rotations recorded after each frame. The routes come from one shared list, open and closed,
 * and a common helper turns a route into a track of a three-second flight. From the tracks the
 * tests check that the given points are met, that the speed stays even and that the node faces
 * where it goes. The engine advances only when a test asks for frames, so an index into a track is
 * also a frame number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/TweenEngine.h"
#include "support/EngineFixture.h"

namespace {

using Platform::Node;
using Platform::PathOptions;
using Platform::PathOrientation;

// The far point of an arc from s to e, bulging to one side by |e − s| / 5.5, as flights are drawn.
glm::vec3 Bulge(glm::vec3 s, glm::vec3 e, float side) {
    // Turning t a quarter turn counter-clockwise gives the sideways direction. From (0,0,0) to
    // (10,0,0) with side 1 that is (0,1,0), and the result is (5, 1.82, 0). The ends must differ
    // in x or y, or there is no direction to normalise.
    const glm::vec3 t = e - s;
    const glm::vec3 across = glm::normalize(glm::vec3(-t.y, t.x, 0.0f));
    return s + 0.5f * t + side * (glm::length(t) / 5.5f) * across;
}

// A closed route returns to its first point without listing it again at the end.
struct Route {
    std::string name;
    std::vector<glm::vec3> points;
    bool closed;
};

std::vector<Route> TypicalRoutes() {
    const glm::vec3 a{0, 0, 0}, b{10, 0, 0}, c{-3, 2, 0}, d{4, -5, 0}, e{1, 1, 0}, f{3.5f, 2.5f, 0};
    return {
        {"one way, right of a level line", {a, Bulge(a, b, 1), b}, false},
        {"one way, left of a diagonal", {c, Bulge(c, d, -1), d}, false},
        {"one way, short", {e, Bulge(e, f, 1), f}, false},
        {"there and back, level", {a, Bulge(a, b, 1), b, Bulge(a, b, -1)}, true},
        {"there and back, diagonal", {c, Bulge(c, d, 1), d, Bulge(c, d, -1)}, true},
        {"there and back, short", {e, Bulge(e, f, 1), f, Bulge(e, f, -1)}, true},
    };
}

class PathTweenTest : public Testing::EngineFixture {
protected:
    // Flies a node along the route in 3 s and returns its position after every frame.
    std::vector<glm::vec3> Fly(const Route& route, int samples, Node** flown = nullptr) {
        Node& node = engine.CreateNode(route.name);
        node.SetPosition(route.points[0]);
        PathOptions options;
        options.closed = route.closed;
        options.samplesPerSegment = samples;
        options.orientation = PathOrientation::SideView2D;
        // Linear easing makes the distance flown proportional to time, which the speed test
        // depends on.
        engine.tweens().Path(node, route.points, 3.0f, options).SetEase(Platform::Ease::Linear);
        // The start counts as frame 0, so the track has 181 entries: 3 s at 60 frames a second and
        // the position before them.
        std::vector<glm::vec3> track{node.Position()};
        for (int i = 0; i < 180; ++i) {
            Frames(1);
            track.push_back(node.Position());
        }
        if (flown) *flown = &node;
        return track;
    }
};

TEST_F(PathTweenTest, PassesThroughItsPointsAndEndsOnItsLastOrFirst) {
    for (const Route& route : TypicalRoutes()) {
        SCOPED_TRACE(route.name);
        Node* node = nullptr;
        const auto track = Fly(route, 5, &node);
        EXPECT_EQ(track.back(), route.closed ? route.points.front() : route.points.back());
        // A given point usually falls between two frames, so the nearest recorded position may
        // miss it by up to about half a step; the small extra term covers rounding.
        float longestStep = 0.0f;
        for (size_t i = 1; i < track.size(); ++i)
            longestStep = std::max(longestStep, glm::distance(track[i - 1], track[i]));
        for (const glm::vec3& point : route.points) {
            float nearest = 1e9f;
            for (const glm::vec3& position : track) nearest = std::min(nearest, glm::distance(point, position));
            EXPECT_LE(nearest, 0.5f * longestStep + 1e-4f);
        }
        EXPECT_FALSE(engine.tweens().KillTarget(*node));  // it has ended by itself
    }
    // The curve itself hits each given point on the dot.
    Platform::CatmullRomPath path;
    // Whole parameters stand for the given points, so Evaluate(2) is points[2], with exact
    // equality and no tolerance.
    const auto route = TypicalRoutes()[4];
    path.Build(route.points, true, 5);
    for (size_t i = 0; i < route.points.size(); ++i) EXPECT_EQ(path.Evaluate(static_cast<float>(i)), route.points[i]);
}

TEST_F(PathTweenTest, KeepsTheSpeedItsArcLengthTableAllows) {
    struct Resolution {
        // The tolerance is the share by which a frame's speed may stray from the mean: a speed of
        // 12 against a mean of 10 is off by 0.2, fine for 5 samples a segment and far too much for
        // 50.
        int samples;
        float tolerance;
    };
    for (const Resolution resolution : {Resolution{5, 0.25f}, Resolution{50, 0.02f}}) {
        for (const Route& route : TypicalRoutes()) {
            SCOPED_TRACE(route.name + ", " + std::to_string(resolution.samples) + " samples");
            const auto track = Fly(route, resolution.samples);
            std::vector<float> speeds;
            for (size_t i = 1; i < track.size(); ++i) speeds.push_back(glm::distance(track[i - 1], track[i]) * 60.0f);
            float mean = 0.0f;
            for (const float speed : speeds) mean += speed / static_cast<float>(speeds.size());
            float worst = 0.0f;
            for (const float speed : speeds) worst = std::max(worst, std::fabs(speed / mean - 1.0f));
            EXPECT_LE(worst, resolution.tolerance);
        }
    }
}

TEST_F(PathTweenTest, SideViewFacesTheWayOfTravelWithRotationYZeroOnlyHeadingRight) {
    const Route loop = TypicalRoutes()[3];  // out to the right along the top, back along the bottom
    Node& node = engine.CreateNode("plane");
    node.SetPosition(loop.points[0]);
    PathOptions options;
    options.closed = true;
    options.orientation = PathOrientation::SideView2D;
    engine.tweens().Path(node, loop.points, 3.0f, options).SetEase(Platform::Ease::Linear);
    std::vector<glm::vec3> positions{node.Position()};
    std::vector<glm::quat> rotations{node.Rotation()};
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        positions.push_back(node.Position());
        rotations.push_back(node.Rotation());
    }
    int right = 0, left = 0;
    // Starts at 1 and stops one short of the end because each heading needs a neighbour on both
    // sides, which leaves frames 1 to 179.
    for (size_t i = 1; i + 1 < positions.size(); ++i) {
        // The heading at a frame, from its neighbours; turning points (little sideways motion) say nothing.
        const glm::vec3 travel = glm::normalize(positions[i + 1] - positions[i - 1]);
        // The node's own +x axis points where it goes.
        EXPECT_GT(glm::dot(rotations[i] * glm::vec3(1, 0, 0), travel), 0.98f) << "frame " << i;
        if (travel.x > 0.2f) {
            // This is the y part of the quaternion, not an angle: a turn about z alone leaves it
            // at exactly zero, while the mirrored pose for flying left does not.
            EXPECT_EQ(rotations[i].y, 0.0f) << "frame " << i;
            ++right;
        } else if (travel.x < -0.2f) {
            EXPECT_NE(rotations[i].y, 0.0f) << "frame " << i;
            ++left;
        }
    }
    // Guards against a loop that passes because nearly every frame was skipped as a turning point.
    EXPECT_GT(right, 40);
    EXPECT_GT(left, 40);
}

}  // namespace
