#include "platform/tween/detail/PathBatch.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Node.h"
#include "platform/tween/SideViewFacing.h"

namespace Platform {

void PathBatch::Write(size_t begin, size_t end) {
    glm::vec3 points[kCapacity];
    float headingX[kCapacity], headingY[kCapacity];
    bool left[kCapacity];
    for (size_t i = begin; i < end; ++i) {
        glm::vec3 tangent;
        slots_[i]->path.Sample(fractions_[i], points[i], tangent);
        headingX[i] = tangent.x;
        headingY[i] = tangent.y;
        left[i] = (runs_[i]->detail & TweenRun::kFacingLeft) != 0;
    }
    glm::quat rotations[kCapacity];
    bool turns[kCapacity];
    SideViewFacing::Rotations(headingX + begin, headingY + begin, end - begin, left + begin, rotations + begin,
                              turns + begin);
    for (size_t i = begin; i < end; ++i) {
        TweenRun& run = *runs_[i];
        Node& node = *run.node;
        const bool turn = turns[i] && (run.detail & TweenRun::kFacingSideView) != 0;
        if (turn) run.detail = static_cast<uint8_t>(TweenRun::kFacingSideView | (left[i] ? TweenRun::kFacingLeft : 0));
        if (run.Has(TweenRun::kLocal)) {
            node.SetLocalPosition(points[i]);
            if (turn) node.SetLocalRotation(rotations[i]);
        } else {
            node.SetPosition(points[i]);
            if (turn) node.SetRotation(rotations[i]);
        }
    }
}

}  // namespace Platform
