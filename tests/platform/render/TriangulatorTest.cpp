/*
 * Checks triangulations by their geometry instead of against fixed triangle lists, so the
 * algorithm may cut a shape differently as long as it still covers it. A case carries an outline
 * and its holes to the triangulator, and the resulting mesh goes to one shared check of winding,
 * position and total area. The same check serves small hand-made shapes and the polygons read from
 * the map files. Triangle counts and degenerate input have tests of their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <string>
#include <vector>

#include "platform/render/Triangulator.h"

namespace {

using glm::vec2;
using Platform::Mesh2D;
using Platform::Triangulator;
using Ring = std::vector<vec2>;

// In double: map shapes lie far from the origin, where a float shoelace loses the small areas.
double Area(const Ring& ring) {
    // j trails i by one and starts at the last corner, so the closing edge is counted too. For an
    // empty ring the start value of j wraps round, but the loop never runs and the area is 0. A
    // square of side 2 at the origin sums to 4 + 4 = 8, halved to 4; the absolute value makes the
    // winding irrelevant.
    double doubled = 0.0;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        doubled += static_cast<double>(ring[j].x) * ring[i].y - static_cast<double>(ring[i].x) * ring[j].y;
    return std::abs(doubled) * 0.5;
}

bool Inside(const Ring& ring, vec2 p) {
    // Even-odd rule: each edge crossed by a ray from p towards larger x flips the answer,
    // whichever way the ring winds. The strict comparison at both ends counts a corner at p's
    // height once per pass through it, and skips level edges, so the division never meets a zero
    // height.
    bool inside = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        if ((ring[i].y > p.y) != (ring[j].y > p.y) &&
            p.x < (ring[j].x - ring[i].x) * (p.y - ring[i].y) / (ring[j].y - ring[i].y) + ring[i].x)
            inside = !inside;
    return inside;
}

// Winds anticlockwise from the lower left corner; Reversed gives the clockwise ring.
Ring Square(vec2 min, float side) { return {min, min + vec2(side, 0), min + vec2(side, side), min + vec2(0, side)}; }
Ring Reversed(Ring ring) { return {ring.rbegin(), ring.rend()}; }

Ring Star(int points, float outer, float inner) {
    Ring ring;
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner corners alternate half a point's turn apart, so a star of 7 points has
        // 14 corners, the first at (outer, 0).
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(points);
        const float radius = i % 2 == 0 ? outer : inner;
        ring.push_back({std::cos(angle) * radius, std::sin(angle) * radius});
    }
    return ring;
}

// A comb: teeth pointing up, every gap a reflex corner, the hard case for ear clipping.
Ring Comb(int teeth) {
    Ring ring{{0, 0}, {static_cast<float>(teeth * 2 - 1), 0}};
    for (int t = teeth - 1; t >= 0; --t) {
        const float x = static_cast<float>(t * 2);
        ring.push_back({x + 1, 5});
        ring.push_back({x, 5});
        // The leftmost tooth has no gap to its left; the ring closes from its top down to the
        // origin. Two teeth give 8 corners, twelve give 48.
        if (t > 0) {
            ring.push_back({x, 1});
            ring.push_back({x - 1, 1});
        }
    }
    return ring;
}

struct Case {
    std::string name;
    Ring outline;
    std::vector<Ring> holes;
};

// Triangles cover the shape exactly when they all wind one way, none lies outside the outline or
// inside a hole, and their areas add up to the shape's.
void ExpectCovers(const Case& c, const Mesh2D& mesh) {
    double expected = Area(c.outline);
    // Plain subtraction holds only for holes that lie fully inside the outline and don't overlap
    // one another.
    for (const Ring& hole : c.holes) expected -= Area(hole);
    double total = 0.0;
    for (size_t t = 0; t < mesh.TriangleCount(); ++t) {
        const vec2 a = mesh.vertices[mesh.indices[t * 3]];
        const vec2 b = mesh.vertices[mesh.indices[t * 3 + 1]];
        const vec2 d = mesh.vertices[mesh.indices[t * 3 + 2]];
        const double doubled = (static_cast<double>(b.x) - a.x) * (static_cast<double>(d.y) - a.y) -
                               (static_cast<double>(b.y) - a.y) * (static_cast<double>(d.x) - a.x);
        EXPECT_GE(doubled, 0.0) << c.name << ": triangle " << t << " winds clockwise";
        total += doubled * 0.5;
        // The centre of a sliver lies practically on an edge, where the inside test could go
        // either way. Its area still counts in the total.
        if (doubled <= 1e-6) continue;
        const vec2 centre = (a + b + d) / 3.0f;
        EXPECT_TRUE(Inside(c.outline, centre)) << c.name << ": triangle " << t << " outside the outline";
        for (const Ring& hole : c.holes)
            EXPECT_FALSE(Inside(hole, centre)) << c.name << ": triangle " << t << " in a hole";
    }
    // The tolerance grows with the shape, and the small constant keeps some slack for tiny ones.
    EXPECT_NEAR(total, expected, expected * 1e-5 + 1e-6) << c.name;
}

TEST(TriangulatorTest, CoversOutlinesAndLeavesHolesOpen) {
    // The star hole winds clockwise and the square holes anticlockwise, so both directions have to
    // work. Two outlines visit a corner twice: the touching squares cover 4 + 4 = 8, and the bay
    // takes a triangle of 2 out of 36, leaving 34.
    const std::vector<Case> cases = {
        {"square", Square({0, 0}, 2), {}},
        {"square wound clockwise", Reversed(Square({0, 0}, 2)), {}},
        {"L shape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, {}},
        {"star", Star(7, 5, 2), {}},
        {"comb", Comb(12), {}},
        {"flat corners and repeats", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}, {}},
        {"squares touching at a corner", {{0, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}, {0, 2}}, {}},
        {"a bay closed by a touching point", {{0, 0}, {6, 0}, {6, 6}, {3, 6}, {4, 4}, {2, 4}, {3, 6}, {0, 6}}, {}},
        {"square with a hole", Square({0, 0}, 10), {Square({3, 3}, 4)}},
        {"hole wound like the outline", Square({0, 0}, 10), {Reversed(Reversed(Square({3, 3}, 4)))}},
        {"two holes side by side", Square({0, 0}, 10), {Square({1, 1}, 3), Square({6, 1}, 3)}},
        {"holes in a column", Square({0, 0}, 10), {Square({4, 1}, 2), Square({4, 4}, 2), Square({4, 7}, 2)}},
        {"star hole in a star", Star(9, 10, 6), {Reversed(Star(5, 4, 2))}},
        {"hole in the comb's back", Comb(6), {Square({4.2f, 0.2f}, 0.6f)}},
    };
    for (const Case& c : cases) ExpectCovers(c, Triangulator::Triangulate(c.outline, c.holes));
}

TEST(TriangulatorTest, SimpleOutlineNeedsAtMostCornersMinusTwoTriangles) {
    // 14 corners, none of them flat, make exactly 12 triangles.
    EXPECT_EQ(Triangulator::Triangulate(Star(7, 5, 2)).TriangleCount(), 12u);
    // Clipping the comb's teeth leaves the gaps' floors in a straight row; those corners add no area
    // and no triangles.
    EXPECT_LE(Triangulator::Triangulate(Comb(12)).TriangleCount(), Comb(12).size() - 2);
}

TEST(TriangulatorTest, DegenerateInputDrawsNothingAndDoesNotFail) {
    EXPECT_TRUE(Triangulator::Triangulate({}).Empty());
    EXPECT_TRUE(Triangulator::Triangulate({{0, 0}, {1, 1}}).Empty());
    EXPECT_TRUE(Triangulator::Triangulate({{0, 0}, {1, 1}, {2, 2}, {3, 3}}).Empty()) << "no area";
    // A single NaN coordinate empties the whole result instead of spreading into the mesh.
    EXPECT_TRUE(Triangulator::Triangulate({{0, 0}, {NAN, 1}, {2, 0}}).Empty());

    // A hole outside the outline is left out rather than tearing the outline.
    const Case outside{"hole outside", Square({0, 0}, 2), {}};
    // The case lists no hole, so the expected area stays the full 4; only the triangulator is
    // given the stray one.
    ExpectCovers(outside, Triangulator::Triangulate(outside.outline, {Square({5, 5}, 1)}));
}

// Every filled shape of the shipped maps: coastlines with thousands of corners, islands, lakes as
// holes. Each one has to come out covered exactly.
TEST(TriangulatorTest, CoversEveryShapeOfTheShippedMaps) {
    const std::filesystem::path folder = std::filesystem::path(FLYWAYS_ASSETS_DIR) / "maps";
    if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no maps under " << folder;
    auto ring = [](const nlohmann::json& flat) {
        Ring points;
        // Coordinates come as x, y, x, y; the bound i + 1 leaves out an unpaired last number
        // instead of reading past the end.
        for (size_t i = 0; i + 1 < flat.size(); i += 2)
            points.push_back({flat[i].get<float>(), flat[i + 1].get<float>()});
        return points;
    };
    int shapes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const auto map = nlohmann::json::parse(in);
        // The pointers refer into the parsed map, which has to stay alive and unchanged until the
        // loop below is done.
        std::vector<const nlohmann::json*> polygonLists;
        for (const auto& layer : map["layers"])
            if (layer.contains("polygons")) polygonLists.push_back(&layer["polygons"]);
        for (const auto& destination : map["destinations"]) polygonLists.push_back(&destination["area"]);
        for (const auto& zone : map["zones"]) polygonLists.push_back(&zone["outline"]);
        for (const auto* polygons : polygonLists)
            for (const auto& polygon : *polygons) {
                // The first ring of a polygon is its outline and the rest are holes. The number
                // runs on across files, so together with the file name it identifies a failing
                // shape.
                Case c{entry.path().filename().string() + " shape " + std::to_string(shapes++), ring(polygon[0]), {}};
                for (size_t h = 1; h < polygon.size(); ++h) c.holes.push_back(ring(polygon[h]));
                ExpectCovers(c, Triangulator::Triangulate(c.outline, c.holes));
            }
    }
    // Without this, a folder with no map files or with empty lists would pass without checking
    // anything.
    EXPECT_GT(shapes, 100);
}

}  // namespace
