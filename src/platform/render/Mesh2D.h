#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace Platform {

// Triangles in a plane: every three indices name one triangle of `vertices`.
struct Mesh2D {
    std::vector<glm::vec2> vertices;
    std::vector<uint32_t> indices;

    size_t TriangleCount() const { return indices.size() / 3; }
    bool Empty() const { return indices.empty(); }
};

}  // namespace Platform
