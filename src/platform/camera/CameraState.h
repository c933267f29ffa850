#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Platform {

// What a camera shows: where it stands, where it faces and how much it sees.
struct CameraState {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float orthographicSize = 5.0f;  // half the visible height in world units

    // t = 0 gives `from`, t = 1 gives exactly `to`.
    static CameraState Lerp(const CameraState& from, const CameraState& to, float t) {
        if (t >= 1.0f) return to;
        if (t <= 0.0f) return from;
        return {from.position + (to.position - from.position) * t, glm::slerp(from.rotation, to.rotation, t),
                from.orthographicSize + (to.orthographicSize - from.orthographicSize) * t};
    }
};

}  // namespace Platform
