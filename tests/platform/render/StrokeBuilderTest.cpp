#include <gtest/gtest.h>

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

}  // namespace
