#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/DrawList.h"

namespace Platform {

// One point of a stroked line: where it is, how wide the line is there and its colour there.
struct StrokePoint {
    glm::vec2 position{0.0f};
    float width = 0.1f;
    Color color;
};

// Turns a line through points into triangles: mitred corners, bevelled where the corner is too sharp
// for a mitre, square ends. Width and colour may change along the line (trails taper and fade).
// A builder keeps its working buffers, so one that strokes every line of a frame, frame after
// frame, allocates only while the longest line grows.
class StrokeBuilder {
public:
    // How far a mitre may reach from its corner, in half widths, before the corner is bevelled.
    static constexpr float kMiterLimit = 2.0f;

    // Appends the triangles; indices count from the first vertex appended. Repeated points are
    // skipped; fewer than two distinct points draw nothing; a closed line joins its last point to its
    // first. With a `tolerance` (world units), points are left out where the line through the rest
    // strays no further than that from them, in place, width and colour: a flat stretch becomes one
    // segment, which costs a rasteriser far less than many short ones.
    void Append(std::span<const StrokePoint> points, bool closed, std::vector<DrawVertex>& vertices,
                std::vector<uint32_t>& indices, float tolerance = 0.0f);
    // The same with a builder of its own, for a line drawn once.
    static void Build(std::span<const StrokePoint> points, bool closed, std::vector<DrawVertex>& vertices,
                      std::vector<uint32_t>& indices) {
        StrokeBuilder().Append(points, closed, vertices, indices);
    }

private:
    // The vertices where a point's incoming and outgoing segments end and start (the same ones at a mitre).
    struct Corner {
        uint32_t leftIn, rightIn, leftOut, rightOut;
    };

    // Keeps, from `points_`, the points a straight stretch between their kept neighbours would not draw
    // within `tolerance`; the first and the last stay.
    void Simplify(float tolerance);

    std::vector<StrokePoint> points_;
    std::vector<Corner> corners_;
};

}  // namespace Platform
