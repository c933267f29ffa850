/*
 * Drives a trail through whole engine frames and checks which points it keeps and what line the
 * scene drawer makes of them. The node moves before each frame runs, so the trail meets the new
 * position within that same frame. Where the drawing is checked, the view is centred on the origin
 * with 100 pixels to a world unit, so world x = 0 lands at pixel 500.
 */
#include <gtest/gtest.h>

#include "platform/render/SceneDrawer.h"
#include "platform/render/Trail.h"
#include "support/EngineFixture.h"

namespace {

using Platform::Node;
using Platform::Trail;

// A trail whose node moves one world unit to the right every frame.
class TrailTest : public Testing::EngineFixture {
protected:
    Node& node = engine.CreateNode("trail target");
    Trail& trail = node.AddComponent<Trail>();

    void Move(int frames) {
        for (int i = 0; i < frames; ++i) {
            node.SetLocalPosition(node.LocalPosition() + glm::vec3(1.0f, 0.0f, 0.0f));
            Frames(1);
        }
    }
};

TEST_F(TrailTest, KeepsThePositionsOfItsTimeAndDropsOlderOnes) {
    trail.time = 0.1f;  // six frames
    Move(3);
    // The start at x = 0 is not among the points: the first frame already finds the node at 1.
    ASSERT_EQ(trail.Points().size(), 3u);
    EXPECT_EQ(trail.Points().front().position, glm::vec2(1.0f, 0.0f));
    EXPECT_EQ(trail.Points().back().position, glm::vec2(3.0f, 0.0f));

    Move(20);
    EXPECT_LE(trail.Points().size(), 7u);
    // Seven points ending at x = 23 would begin at 17, so the bound of 16 leaves one step of
    // slack.
    EXPECT_GE(trail.Points().front().position.x, 23.0f - 7.0f);
    EXPECT_EQ(trail.Points().back().position, glm::vec2(23.0f, 0.0f));

    // Standing still, the trail shrinks away to the node and draws nothing.
    Frames(30);
    ASSERT_EQ(trail.Points().size(), 1u);
    EXPECT_EQ(trail.Points().front().position, glm::vec2(23.0f, 0.0f));
    Platform::SceneDrawer drawer;
    Platform::DrawList list;
    drawer.Build(engine, {{0.0f, 0.0f}, 5.0f, {1000.0f, 1000.0f}}, list);
    EXPECT_TRUE(list.vertices.empty());
}

TEST_F(TrailTest, SmallStepsDoNotAddPointsAndEndlessTrailsKeepEverything) {
    trail.time = Trail::kForever;
    trail.minVertexDistance = 2.5f;
    Move(10);
    // From x = 1 the node is only 2 away at x = 3, short of the 2.5 needed, so the next point
    // comes at 4.
    EXPECT_EQ(trail.Points().size(), 4u) << "x = 1, 4, 7, 10";
    Frames(600);
    EXPECT_EQ(trail.Points().size(), 4u);

    // The drawn line reaches from the oldest point to the node.
    Platform::SceneDrawer drawer;
    Platform::DrawList list;
    drawer.Build(engine, {{0.0f, 0.0f}, 5.0f, {1000.0f, 1000.0f}}, list);
    float right = 0.0f;
    for (const auto& vertex : list.vertices) right = std::max(right, vertex.position.x);
    EXPECT_NEAR(right, 500.0f + 10.0f * 100.0f, 1e-3f);
}

TEST_F(TrailTest, StartsAfreshWhenItsNodeComesBackAndStopsWhenNotEmitting) {
    trail.time = Trail::kForever;
    Move(5);
    node.SetActive(false);
    node.SetLocalPosition({100.0f, 0.0f, 0.0f});
    node.SetActive(true);
    // An endless trail drops nothing by age, so points kept from before the jump would draw a line
    // from x = 5 to 100.
    Frames(1);
    ASSERT_EQ(trail.Points().size(), 1u);
    EXPECT_EQ(trail.Points().front().position, glm::vec2(100.0f, 0.0f));

    trail.emitting = false;
    Move(5);
    EXPECT_EQ(trail.Points().size(), 1u);
    trail.Clear();
    EXPECT_TRUE(trail.Points().empty());
}

TEST_F(TrailTest, FadesAndTapersFromHeadToTail) {
    trail.time = 1.0f;
    trail.color = {1, 1, 1, 1};
    trail.endColor = {1, 1, 1, 0};
    trail.startWidth = 0.4f;
    trail.endWidth = 0.0f;
    Move(30);  // half a second of points
    Platform::SceneDrawer drawer;
    Platform::DrawList list;
    drawer.Build(engine, {{0.0f, 0.0f}, 5.0f, {1000.0f, 1000.0f}}, list);
    // Both start at values that fail the checks below, so a range that holds no vertex can't pass.
    // The ranges end at world x = 1.5 and begin at 29.5, around the oldest point at 1 and the
    // newest at 30.
    float tailAlpha = 1.0f, headAlpha = 0.0f;
    for (const auto& vertex : list.vertices) {
        if (vertex.position.x < 500.0f + 150.0f) tailAlpha = std::min(tailAlpha, vertex.color.a);
        if (vertex.position.x > 500.0f + 2950.0f) headAlpha = std::max(headAlpha, vertex.color.a);
    }
    EXPECT_NEAR(tailAlpha, 0.5f, 0.03f) << "the oldest point is half its time old";
    EXPECT_NEAR(headAlpha, 1.0f, 1e-5f);
}

}  // namespace
