/*
 * Takes gathered path steps through three passes: sample points and headings, work out the facings
 * together, then write the nodes. The local arrays share the ring's indices, so entry i in each
 * belongs to the step at place i, and entries outside begin..end stay unset.
 */
#include "platform/tween/detail/PathBatch.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Node.h"
#include "platform/tween/SideViewFacing.h"

namespace Platform {

void PathBatch::Write(size_t begin, size_t end) {
    glm::vec3 points[kCapacity];
    float headingX[kCapacity], headingY[kCapacity];
    bool left[kCapacity];
    for (size_t i = begin; i < end; i += 4) {
        const size_t group = std::min<size_t>(4, end - i);
        const CatmullRomPath* paths[4];
        for (size_t k = 0; k < group; ++k) {
            paths[k] = &slots_[i + k]->path;
            left[i + k] = (runs_[i + k]->detail & TweenRun::kFacingLeft) != 0;
        }
        // The size test comes first because a short last group leaves part of `paths` unset: 10
        // steps go as 4, 4 and 2. When SampleFour returns false, the loop below fills the same
        // places one by one.
        if (group == 4 && CatmullRomPath::SampleFour(paths, fractions_ + i, points + i, headingX + i, headingY + i))
            continue;
        for (size_t k = 0; k < group; ++k) {
            glm::vec3 tangent;
            paths[k]->Sample(fractions_[i + k], points[i + k], tangent);
            headingX[i + k] = tangent.x;
            headingY[i + k] = tangent.y;
        }
    }
    glm::quat rotations[kCapacity];
    bool turns[kCapacity];
    SideViewFacing::Rotations(headingX + begin, headingY + begin, end - begin, left + begin, rotations + begin,
                              turns + begin);
    for (size_t i = begin; i < end; ++i) {
        TweenRun& run = *runs_[i];
        Node& node = *run.node;
        // Facings are worked out for the whole range, but a path not flagged to turn its node
        // keeps its `detail` and rotation.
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
