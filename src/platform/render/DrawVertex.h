#pragma once

#include <glm/vec2.hpp>

#include "platform/render/Color.h"

namespace Platform {

// One corner of a triangle: a position (world units while a drawable builds it, screen pixels in
// a draw list), its colour and, for textured triangles, where it falls on the texture (0..1,
// origin at the texture's top left).
struct DrawVertex {
    glm::vec2 position{0.0f};
    Color color;
    glm::vec2 uv{0.0f};
};

}  // namespace Platform
