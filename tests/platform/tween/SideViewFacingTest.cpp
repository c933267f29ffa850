#include "platform/tween/SideViewFacing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using Platform::SideViewFacing;

// Path tweens face many directions at once; flights face one at a time. Both must turn a node to
// the same bits, or a path and a flight along the same curve would part.
TEST(SideViewFacingTest, ManyDirectionsAtOnceTurnToTheSameBitsAsOneAtATime) {
    struct Case {
        glm::vec3 direction;
        bool wasLeft;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Eleven: two groups of four and a tail of three.
    const std::vector<Case> cases = {
        {{1.0f, 0.0f, 0.0f}, true},       // right, from the left
        {{-1.0f, 0.5f, 2.0f}, false},     // left, climbing; z ignored
        {{0.0f, 1.0f, 0.0f}, true},       // straight up keeps the left
        {{-0.0f, -3.0f, 0.0f}, false},    // straight down keeps the right, even from -0
        {{0.0f, 0.0f, 5.0f}, true},       // no x/y extent: no turn, side kept
        {{1e-13f, 1e-13f, 0.0f}, false},  // too small to say
        {{nan, 1.0f, 0.0f}, false},       // nonsense: no turn
        {{3e18f, -2e18f, 0.0f}, true},    // far beyond a float's square
        {{-1e-5f, 2e-6f, 0.0f}, false},   // small but heading left
        {{0.25f, -0.75f, 0.0f}, true},   {{-7.0f, -7.0f, 0.0f}, true},
    };
    std::vector<float> xs, ys;
    std::vector<char> left;
    for (const Case& c : cases) {
        xs.push_back(c.direction.x);
        ys.push_back(c.direction.y);
        left.push_back(c.wasLeft);
    }
    bool manyLeft[16], turned[16];
    glm::quat rotations[16];
    for (size_t i = 0; i < cases.size(); ++i) manyLeft[i] = left[i] != 0;
    SideViewFacing::Rotations(xs.data(), ys.data(), cases.size(), manyLeft, rotations, turned);
    for (size_t i = 0; i < cases.size(); ++i) {
        bool oneLeft = cases[i].wasLeft;
        glm::quat one(1.0f, 0.0f, 0.0f, 0.0f);
        const bool oneTurned = SideViewFacing::Rotation(cases[i].direction, oneLeft, one);
        EXPECT_EQ(turned[i], oneTurned) << "case " << i;
        EXPECT_EQ(manyLeft[i], oneLeft) << "case " << i;
        if (oneTurned) {
            EXPECT_EQ(std::memcmp(&rotations[i], &one, sizeof one), 0) << "case " << i;
        }
    }
    // The right side turns about z alone, the left one is mirrored.
    EXPECT_EQ(rotations[0].y, 0.0f);
    EXPECT_NE(rotations[1].y, 0.0f);
    EXPECT_FALSE(turned[4]);
    EXPECT_FALSE(turned[6]);
}

}  // namespace
