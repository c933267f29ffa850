#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace Game::Camera {

// Where the map camera may go on one map, in world units: the pan target's rectangle and the zoom
// limits (orthographic half-heights).
struct MapCameraLimits {
    int32_t MapID = 0;
    glm::vec2 PanMin{0.0f};
    glm::vec2 PanMax{0.0f};
    float ZoomOutMin = 10.0f;
    float ZoomOutMax = 20.0f;
};

}  // namespace Game::Camera
