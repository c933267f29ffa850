#include "platform/tween/SideViewFacing.h"

#include <cmath>

namespace Platform {

bool SideViewFacing::Rotation(const glm::vec3& direction, bool& facingLeft, glm::quat& rotation) {
    const float dx = direction.x;
    const float dy = direction.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 1e-12f)) return false;
    if (dx > 0.0f) facingLeft = false;
    if (dx < 0.0f) facingLeft = true;
    // The climb angle a seen from the way we face: cos a = c >= 0, sin a = s.
    const float c = std::fabs(dx) / length;
    const float s = dy / length;
    // Half-angle without trigonometry: (1 + cos a, sin a) points at a / 2; c >= 0 keeps it away from 0.
    const float w = 1.0f + c;
    const float norm = std::sqrt(w * w + s * s);
    const float halfCos = w / norm;
    const float halfSin = s / norm;
    if (!facingLeft) {
        rotation = glm::quat(halfCos, 0.0f, 0.0f, halfSin);  // about z by a
    } else {
        // Half a turn about y, then about z by a: (0, 0, 1, 0) * (cos, 0, 0, sin).
        rotation = glm::quat(0.0f, halfSin, halfCos, 0.0f);
    }
    return true;
}

}  // namespace Platform
