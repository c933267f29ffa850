#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "platform/render/Mesh2D.h"

namespace Platform {

// Cuts filled polygons into triangles by ear clipping; holes are joined to the outline by bridges
// first. Meant for shapes made once and drawn many times (the result is worth caching).
class Triangulator {
public:
    // The triangles covering `outline` minus `holes`. Vertices are the outline's points followed by
    // each hole's, in order; triangles wind counter-clockwise. Either winding is accepted on input.
    // Degenerate input (fewer than three points, zero area, a hole outside the outline) yields fewer
    // triangles or none, never an error.
    static Mesh2D Triangulate(const std::vector<glm::vec2>& outline,
                              const std::vector<std::vector<glm::vec2>>& holes = {});

    // Twice the signed area: positive when the points wind counter-clockwise.
    static float SignedDoubleArea(const std::vector<glm::vec2>& points);
};

}  // namespace Platform
