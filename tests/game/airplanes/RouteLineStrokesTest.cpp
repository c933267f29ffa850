#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "AirPlaneFixture.h"
#include "game/airplanes/RouteLineStrokes.h"
#include "platform/render/DrawContext.h"

namespace {

using Game::AirPlanes::AirPlane;
using Game::AirPlanes::RouteLineStrokes;
using Platform::Node;

// Two bought destinations 10 apart, so every flight is a loop out on one side and back on the other.
const std::vector<glm::vec3> kPair{{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, {0.0f, 8.0f, 0.0f}};

class RouteLineStrokesTest : public Testing::AirPlaneFixture {
protected:
    // Both destinations well inside; the strokes stay in world units.
    Platform::View view{{5.0f, 0.0f}, 10.0f, {1000.0f, 1000.0f}};
    Platform::DrawList list;
    Platform::DrawContext::Scratch scratch;

    const RouteLineStrokes& Strokes() const {
        return *services->controlManager.Get()->GetNode().GetComponent<RouteLineStrokes>();
    }
    void Draw() {
        list.Clear();
        Platform::DrawContext context(list, view, scratch, true);
        Strokes().Draw(context);
    }
    Platform::Rect DrawnBounds() {
        Draw();
        std::vector<glm::vec2> points;
        for (const Platform::DrawVertex& vertex : list.vertices) points.push_back(vertex.position);
        return Platform::Rect::Around(points);
    }
};

TEST_F(RouteLineStrokesTest, ALineDrawsItselfAlongItsFlightsPathThenStaysWholeAndAKillFreezesIt) {
    Build(kPair, Record(1, {0}));
    AirPlane& airPlane = OnlyAirPlane();
    ASSERT_GT(airPlane.Movement().Duration(), 2.0f);
    // A quarter of the loop: out to the top of its first side, not yet back along the other.
    Seconds(0.375);
    Platform::Rect drawn = DrawnBounds();
    EXPECT_GT(drawn.max.y, 1.2f);
    EXPECT_GT(drawn.min.y, -0.2f);
    EXPECT_EQ(Strokes().KeptStrokes(), 0u) << "a line still drawing is not kept";
    const size_t quarter = list.TriangleCount();
    Seconds(0.375);
    EXPECT_GT((Draw(), list.TriangleCount()), quarter);
    // Whole: both sides, closed on its start, and kept.
    Seconds(0.8);
    drawn = DrawnBounds();
    EXPECT_LT(drawn.min.y, -1.2f);
    EXPECT_GT(drawn.Size().x, 9.9f);
    EXPECT_EQ(Strokes().KeptStrokes(), 1u);

    // The next flight draws again from nothing; a Kill leaves it where it got to.
    UntilFlights(1);
    Seconds(0.5);
    airPlane.DrawLine().Kill();
    const float stopped = airPlane.DrawLine().DrawnFraction();
    EXPECT_GT(stopped, 0.2f);
    EXPECT_LT(stopped, 0.5f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(airPlane.DrawLine().DrawnFraction(), stopped);
    EXPECT_TRUE(airPlane.DrawLine().HasLine());
}

TEST_F(RouteLineStrokesTest, WholeLinesAlongTheSameRouteShareOneStrokeDrawnOnce) {
    Build(kPair, Record(1, {0, 0, 0, 0, 0, 0}));
    Seconds(1.6);  // every first flight takes longer
    const size_t all = (Draw(), list.TriangleCount());
    EXPECT_GT(all, 0u);
    std::set<const Node*> routes;
    for (AirPlane* airPlane : AirPlanes()) routes.insert(airPlane->Movement().StartPosition());
    EXPECT_LT(routes.size(), AirPlanes().size());
    EXPECT_EQ(Strokes().KeptStrokes(), routes.size());
    // Taking away every line whose route another line still shows takes nothing off the picture.
    std::set<const Node*> shown;
    for (AirPlane* airPlane : AirPlanes())
        if (!shown.insert(airPlane->Movement().StartPosition()).second) airPlane->DrawLine().DestroyLine();
    EXPECT_EQ(services->routes.Count(), routes.size());
    EXPECT_EQ((Draw(), list.TriangleCount()), all);
}

TEST_F(RouteLineStrokesTest, ALineDrawingItselfAlongARouteShownWholeAddsNothing) {
    Build(kPair, Record(1, {0, 0, 0, 0, 0, 0}));
    UntilFlights(1);  // the first to land loops again from where it started; the others are whole
    Seconds(0.5);
    AirPlane* landed = nullptr;
    size_t mates = 0;
    for (AirPlane* airPlane : AirPlanes())
        if (airPlane == flights.back().airPlane) landed = airPlane;
    ASSERT_NE(landed, nullptr);
    ASSERT_LT(landed->DrawLine().DrawnFraction(), 1.0f);
    for (AirPlane* airPlane : AirPlanes())
        mates += airPlane != landed && airPlane->Movement().StartPosition() == landed->Movement().StartPosition();
    ASSERT_GT(mates, 0u) << "another airplane shows the same route whole";
    const size_t with = (Draw(), list.TriangleCount());
    landed->DrawLine().DestroyLine();
    EXPECT_EQ((Draw(), list.TriangleCount()), with);
}

TEST_F(RouteLineStrokesTest, KeptStrokesAreAsFineAsTheZoomNeedsAndBuiltAgainWhenItChanges) {
    Build(kPair, Record(1, {0}));
    Seconds(1.6);
    const Platform::Rect far = DrawnBounds();
    const size_t farTriangles = list.TriangleCount();
    ASSERT_EQ(Strokes().KeptStrokes(), 1u);
    // Four times closer: the same line in more, shorter segments, chords no longer than a pixel shows.
    view.orthographicSize = 2.5f;
    const Platform::Rect close = DrawnBounds();
    EXPECT_GT(list.TriangleCount(), farTriangles * 3 / 2);
    EXPECT_NEAR(close.min.x, far.min.x, 0.02f);
    EXPECT_NEAR(close.max.y, far.max.y, 0.02f);
    EXPECT_NEAR(close.min.y, far.min.y, 0.02f);
    // Back out: the coarser stroke again, not the fine one kept.
    view.orthographicSize = 10.0f;
    EXPECT_EQ((Draw(), list.TriangleCount()), farTriangles);
    EXPECT_EQ(Strokes().KeptStrokes(), 1u);
    EXPECT_EQ(Strokes().SpareStrokes(), 0u) << "each rebuild took the stroke let go, not a new one";
}

}  // namespace
