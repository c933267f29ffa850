/*
 * Pins the geometry of an airplane's route: the list of points Create appends for each
 * MovementType, and the arc GetParabola computes between two ends. A level flight gives points
 * that can be worked out by hand. Sloped, nearly level, vertical and zero-length flights then
 * cover the direction of the bulge and the cases where a direction is hard to define.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "game/airplanes/CalculatePath.h"

namespace {

using Game::AirPlanes::CalculatePath;
using Game::AirPlanes::MovementType;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(CalculatePathTest, EachKindOfFlightGetsItsPoints) {
    const glm::vec3 s(0.0f, 0.0f, 0.0f);
    const glm::vec3 e(11.0f, 0.0f, 0.0f);  // level: the arc point goes straight up or down by 11 / 5.5
    const struct {
        MovementType type;
        // A loop lists four points: out over the upper arc point, then the lower one for the way
        // back. The start is not repeated at the end.
        std::vector<glm::vec3> points;
    } cases[] = {
        {MovementType::Right, {s, {5.5f, 2.0f, 0.0f}, e}},
        {MovementType::Left, {s, {5.5f, -2.0f, 0.0f}, e}},
        {MovementType::Loop, {s, {5.5f, 2.0f, 0.0f}, e, {5.5f, -2.0f, 0.0f}}},
    };
    for (const auto& c : cases) {
        std::vector<glm::vec3> points{{9.0f, 9.0f, 9.0f}};  // what was there stays; the path is appended
        CalculatePath::Create(s, e, points, c.type);
        // Stops the test on a wrong count, because the loop below would otherwise read past the
        // end of a short list.
        ASSERT_EQ(points.size(), c.points.size() + 1) << static_cast<int>(c.type);
        for (size_t i = 0; i < c.points.size(); ++i) ExpectNear(points[i + 1], c.points[i], "point");
    }
}

TEST(CalculatePathTest, ASlopedFlightBulgesAcrossTheLineOnTheUpperSide) {
    const struct {
        glm::vec3 s, e;
    } flights[] = {
        {{0.0f, 0.0f, 0.0f}, {6.0f, 8.0f, 0.0f}},    // north-east
        {{6.0f, 8.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},    // the same, south-west
        {{0.0f, 0.0f, 0.0f}, {-6.0f, 8.0f, 0.0f}},   // north-west
        {{-3.0f, 5.0f, 0.0f}, {4.0f, -1.0f, 0.0f}},  // south-east
    };
    for (const auto& f : flights) {
        const float height = 2.5f;
        // For the first flight the middle is (3, 4) and the unit normal with positive y is (-0.8,
        // 0.6), so the arc point lies at (3 - 2, 4 + 1.5) = (1, 5.5).
        const glm::vec3 point = CalculatePath::GetParabola(f.s, f.e, height, 0.5f);
        const glm::vec3 middle = 0.5f * (f.s + f.e);
        const glm::vec3 offset = point - middle;
        EXPECT_NEAR(glm::length(offset), height, 1e-4f);
        EXPECT_NEAR(glm::dot(offset, f.e - f.s), 0.0f, 1e-3f) << "square to the flight";
        EXPECT_GT(offset.y, 0.0f) << "a positive height bulges towards the top of the map";
        const glm::vec3 other = CalculatePath::GetParabola(f.s, f.e, -height, 0.5f);
        ExpectNear(other - middle, -offset, "a negative height mirrors it");
    }
}

TEST(CalculatePathTest, TheArcFollowsAParabolaAndNeverBreaksDown) {
    const glm::vec3 s(0.0f, 0.0f, 0.0f);
    const glm::vec3 e(10.0f, 0.05f, 0.0f);  // just under the 0.1 that counts as level
    // The bulge at t is height * 4t(1 - t): here 4 * 4 * 0.25 * 0.75 = 3, added to the line's own
    // y of 0.25 * 0.05 = 0.0125.
    ExpectNear(CalculatePath::GetParabola(s, e, 4.0f, 0.25f), glm::vec3(2.5f, 0.0125f + 3.0f, 0.0f), "quarter way");
    ExpectNear(CalculatePath::GetParabola(s, e, 4.0f, 0.0f), s, "start");
    ExpectNear(CalculatePath::GetParabola(s, e, 4.0f, 1.0f), e, "end");

    // Straight north: no side to bulge to, so the arc point stays on the line (and is a number).
    const glm::vec3 north = CalculatePath::GetParabola(s, glm::vec3(0.0f, 10.0f, 0.0f), 3.0f, 0.5f);
    ExpectNear(north, glm::vec3(0.0f, 5.0f, 0.0f), "vertical");
    std::vector<glm::vec3> same;
    // Start and end coincide, so the flight has no length to divide by; every coordinate must
    // still be finite.
    CalculatePath::Create(s, s, same, MovementType::Loop);
    for (const glm::vec3& p : same) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

}  // namespace
