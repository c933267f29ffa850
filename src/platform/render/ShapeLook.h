#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/DrawVertex.h"

namespace Platform {

// A shape's coloured triangles in its own units, for back ends that draw many copies of a few
// shapes from pictures baked once (airplanes). `id` is the same for shapes of the same parts, so
// their copies share one set of pictures.
struct ShapeLook {
    uint64_t id = 0;
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    float radius = 0.0f;  // the farthest vertex from the origin
};

}  // namespace Platform
