#include "platform/tween/detail/PathBatch.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Node.h"
#include "platform/tween/SideViewFacing.h"

namespace Platform {

void PathBatch::WriteOldest() {
    Write(0, kLead);
    for (size_t i = kLead; i < count_; ++i) {
        runs_[i - kLead] = runs_[i];
        slots_[i - kLead] = slots_[i];
        fractions_[i - kLead] = fractions_[i];
    }
    count_ -= kLead;
}

void PathBatch::Write(size_t begin, size_t end) {
    glm::vec3 points[kCapacity];
    glm::vec3 tangents[kCapacity];
    for (size_t i = begin; i < end; ++i) slots_[i]->path.Sample(fractions_[i], points[i], tangents[i]);
    glm::quat rotations[kCapacity];
    bool turns[kCapacity];
    for (size_t i = begin; i < end; ++i) {
        TweenRun& run = *runs_[i];
        turns[i] = false;
        if ((run.detail & TweenRun::kFacingSideView) == 0) continue;
        bool left = (run.detail & TweenRun::kFacingLeft) != 0;
        turns[i] = SideViewFacing::Rotation(tangents[i], left, rotations[i]);
        run.detail = static_cast<uint8_t>(TweenRun::kFacingSideView | (left ? TweenRun::kFacingLeft : 0));
    }
    for (size_t i = begin; i < end; ++i) {
        Node& node = *runs_[i]->node;
        if (runs_[i]->Has(TweenRun::kLocal)) {
            node.SetLocalPosition(points[i]);
            if (turns[i]) node.SetLocalRotation(rotations[i]);
        } else {
            node.SetPosition(points[i]);
            if (turns[i]) node.SetRotation(rotations[i]);
        }
    }
}

}  // namespace Platform
