#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/StrokeBuilder.h"

namespace {

using glm::vec2;
using Platform::DrawVertex;
using Platform::StrokeBuilder;
using Platform::StrokePoint;

struct Built {
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;

    float Area() const {
        float total = 0.0f;
        for (size_t i = 0; i < indices.size(); i += 3) {
            const vec2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                       c = vertices[indices[i + 2]].position;
            total += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
        }
        return total;
    }
};

Built Stroke(const std::vector<vec2>& positions, float width, bool closed) {
    std::vector<StrokePoint> points;
    for (vec2 p : positions) points.push_back({p, width, {}});
    Built built;
    StrokeBuilder::Build(points, closed, built.vertices, built.indices);
    return built;
}

TEST(StrokeBuilderTest, CoversTheLineAtItsWidth) {
    // Straight: a rectangle; an extra point on the way changes nothing.
    EXPECT_NEAR(Stroke({{0, 0}, {10, 0}}, 0.5f, false).Area(), 5.0f, 1e-4f);
    EXPECT_NEAR(Stroke({{0, 0}, {4, 0}, {10, 0}}, 0.5f, false).Area(), 5.0f, 1e-4f);
    // A closed square ring with mitred corners: outer square minus inner square.
    EXPECT_NEAR(Stroke({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 1.0f, true).Area(), 5.0f * 5.0f - 3.0f * 3.0f, 1e-3f);
    // The same points open: three sides; a right-angled mitre gains outside what it loses inside.
    EXPECT_NEAR(Stroke({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 1.0f, false).Area(), 12.0f, 1e-3f);
}

TEST(StrokeBuilderTest, SharpCornerIsBevelledInsteadOfSpiking) {
    const float width = 1.0f;
    const Built built = Stroke({{0, 0}, {10, 0}, {0, 0.5f}}, width, false);
    ASSERT_FALSE(built.indices.empty());
    for (const DrawVertex& vertex : built.vertices)
        EXPECT_LE(vertex.position.x, 10.0f + StrokeBuilder::kMiterLimit * width * 0.5f + 1e-4f);
    // A line that turns straight back stays finite too.
    for (const DrawVertex& vertex : Stroke({{0, 0}, {10, 0}, {0, 0}}, width, false).vertices)
        EXPECT_TRUE(std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y));
}

TEST(StrokeBuilderTest, TooFewDistinctPointsDrawNothing) {
    EXPECT_TRUE(Stroke({}, 1.0f, false).indices.empty());
    EXPECT_TRUE(Stroke({{1, 1}}, 1.0f, false).indices.empty());
    EXPECT_TRUE(Stroke({{1, 1}, {1, 1}, {1, 1}}, 1.0f, true).indices.empty());
    // Two points closed is a plain segment, not a doubled one.
    EXPECT_NEAR(Stroke({{0, 0}, {2, 0}}, 1.0f, true).Area(), 2.0f, 1e-4f);
}

TEST(StrokeBuilderTest, WidthAndColourFollowThePoints) {
    std::vector<StrokePoint> points{{{0, 0}, 2.0f, {1, 0, 0, 1}}, {{10, 0}, 0.0f, {0, 0, 1, 0}}};
    Built built;
    StrokeBuilder::Build(points, false, built.vertices, built.indices);
    EXPECT_NEAR(built.Area(), 10.0f, 1e-4f) << "a taper from 2 to 0 is a triangle";
    EXPECT_EQ(built.vertices.front().color, (Platform::Color{1, 0, 0, 1}));
    EXPECT_EQ(built.vertices.back().color, (Platform::Color{0, 0, 1, 0}));
}

TEST(StrokeBuilderTest, ToleranceLeavesOutOnlyPointsTheRestDrawsWithinIt) {
    // A trail-like line along x: ten points, tapering from 1 to 0 and fading, evenly.
    const auto line = [](auto&& bend) {
        std::vector<StrokePoint> points;
        for (int i = 0; i <= 9; ++i) {
            const float t = static_cast<float>(i) / 9.0f;
            points.push_back({{static_cast<float>(i), bend(i)}, 1.0f - t, {1, 1, 1, 1.0f - t}});
        }
        return points;
    };
    const auto segments = [](const std::vector<StrokePoint>& points, float tolerance) {
        Built built;
        StrokeBuilder().Append(points, false, built.vertices, built.indices, tolerance);
        return built;
    };
    // Where the corners mitre, two vertices a kept point.
    const auto kept = [&](const std::vector<StrokePoint>& points) {
        return segments(points, 0.1f).vertices.size() / 2;
    };
    const struct {
        const char* what;
        std::vector<StrokePoint> points;
        size_t kept;
    } cases[] = {
        {"straight, even taper and fade: the ends", line([](int) { return 0.0f; }), 2},
        {"a kink of 0.05, within the tolerance", line([](int i) { return i == 4 ? 0.05f : 0.0f; }), 2},
        {"a kink of 0.5 and its neighbours stay", line([](int i) { return i == 4 ? 0.5f : 0.0f; }), 5},
        {"a bend: its corner and the ends", line([](int i) { return i > 4 ? static_cast<float>(i - 4) : 0.0f; }), 3},
    };
    for (const auto& c : cases) EXPECT_EQ(kept(c.points), c.kept) << c.what;

    // The width and colour must change evenly along what is left out, or the points stay.
    std::vector<StrokePoint> stepped = line([](int) { return 0.0f; });
    stepped[3].width = 0.3f;
    stepped[6].color.a = 0.9f;
    const Built built = segments(stepped, 0.1f);
    for (const float x : {3.0f, 6.0f}) {
        const auto at = std::find_if(built.vertices.begin(), built.vertices.end(),
                                     [x](const DrawVertex& vertex) { return vertex.position.x == x; });
        ASSERT_NE(at, built.vertices.end()) << "the point at " << x << " stays";
        EXPECT_EQ(at->color, stepped[static_cast<size_t>(x)].color);
    }
    // The covered area is that of the full line.
    const std::vector<StrokePoint> straight = line([](int) { return 0.0f; });
    EXPECT_NEAR(segments(straight, 0.1f).Area(), segments(straight, 0.0f).Area(), 1e-3f);
    EXPECT_EQ(segments(straight, 0.0f).vertices.size(), 20u) << "no tolerance, every point";
}

}  // namespace
