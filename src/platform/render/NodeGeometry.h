#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Platform {

// A local point of a node in the world's plane (the node's full transform, depth dropped).
inline glm::vec2 ToWorld2D(const glm::mat4& localToWorld, glm::vec2 local) {
    const glm::vec4 world = localToWorld * glm::vec4(local.x, local.y, 0.0f, 1.0f);
    return {world.x, world.y};
}

}  // namespace Platform
