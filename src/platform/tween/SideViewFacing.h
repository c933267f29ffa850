#pragma once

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
    // `facingLeft` carries the side from one call to the next.
    static bool Rotation(const glm::vec3& direction, bool& facingLeft, glm::quat& rotation);
};

}  // namespace Platform
