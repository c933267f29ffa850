#pragma once

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Platform {

// Faces a node along its direction of travel in the x/y plane seen from the side (z is ignored).
// Heading right (+x) the node turns about z only, so its rotation's y component is exactly 0.0.
// Heading left it is first turned half round about y and then tilted about z, so it is mirrored
// rather than upside down, and its rotation's y component is non-zero (the airplane's visual
// relies on this to know which way it flies). A vertical heading keeps the side it had.
class SideViewFacing {
public:
    // Returns false, leaving `rotation` alone, when the direction has no x/y extent.
    // `facingLeft` carries the side from one call to the next. Inline: every flying path calls
    // it every frame.
    static bool Rotation(const glm::vec3& direction, bool& facingLeft, glm::quat& rotation) {
        const float dx = direction.x;
        const float dy = direction.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        if (!(length > 1e-12f)) return false;
        if (dx > 0.0f) facingLeft = false;
        if (dx < 0.0f) facingLeft = true;
        // The climb angle a seen from the way we face: cos a = |dx| / length, sin a = dy / length.
        // The half angle points along (1 + cos a, sin a), that is along (length + |dx|, dy), whose
        // length is sqrt(2 · length · (length + |dx|)); |dx| >= 0 keeps it away from zero.
        const float w = length + std::fabs(dx);
        const float inverse = 1.0f / std::sqrt(2.0f * length * w);
        const float halfCos = w * inverse;
        const float halfSin = dy * inverse;
        if (!facingLeft) {
            rotation = glm::quat(halfCos, 0.0f, 0.0f, halfSin);  // about z by a
        } else {
            // Half a turn about y, then about z by a: (0, 0, 1, 0) * (cos, 0, 0, sin).
            rotation = glm::quat(0.0f, halfSin, halfCos, 0.0f);
        }
        return true;
    }
};

}  // namespace Platform
