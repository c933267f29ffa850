#include "platform/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Node.h"
#include "platform/engine/Engine.h"

namespace Platform {

namespace {

// The share of the remaining distance covered in one step, so that 99 % is covered in `damping`
// seconds whatever the frame rate.
float DampStep(float damping, float deltaTime) {
    if (!(damping > 0.0f)) return 1.0f;
    if (deltaTime <= 0.0f) return 0.0f;
    return 1.0f - std::pow(0.01f, deltaTime / damping);
}

}  // namespace

void VirtualCamera::OnEnable() {
    snapNext_ = true;
    activationFrame_ = GetEngine().time().frameCount;
    GetEngine().virtualCameras().Add(*this);
}

void VirtualCamera::OnDisable() {
    live_ = false;
    GetEngine().virtualCameras().Remove(*this);
}

void VirtualCamera::UpdateState(float deltaTime) {
    Node& node = GetNode();
    const bool snap = snapNext_;
    snapNext_ = false;
    noiseTime_ += deltaTime;

    if (const Node* target = follow_.Get()) {
        const glm::vec3 wanted = target->Position() + followOffset_;
        glm::vec3 position = node.Position();
        if (snap) {
            position = wanted;
        } else {
            for (int axis = 0; axis < 3; ++axis)
                position[axis] += (wanted[axis] - position[axis]) * DampStep(positionDamping_[axis], deltaTime);
        }
        node.SetPosition(position);
    }

    if (const Node* target = lookAt_.Get()) {
        const glm::vec3 direction = target->Position() - node.Position();
        const float length = glm::length(direction);
        const glm::vec3 up(0.0f, 1.0f, 0.0f);
        // Looking straight along the up axis has no defined roll; keep the present turn then.
        if (length > 1e-5f && std::abs(glm::dot(direction / length, up)) < 0.9999f) {
            const glm::quat wanted = glm::quatLookAtLH(direction / length, up);
            const float step = snap ? 1.0f : DampStep(std::max(lookDamping_.x, lookDamping_.y), deltaTime);
            node.SetRotation(glm::slerp(node.Rotation(), wanted, step));
        }
    }
}

CameraState VirtualCamera::State() const {
    const Node& node = GetNode();
    CameraState state{node.Position(), node.Rotation(), orthographicSize_};
    if (noiseAmplitude_ != 0.0f) {
        // Two incommensurate waves per axis: a shake that never visibly repeats, and replays exactly.
        const double phase = noiseTime_ * noiseFrequency_ * 6.283185307179586;
        const float dx = static_cast<float>(std::sin(phase) * 0.6 + std::sin(phase * 2.31 + 1.7) * 0.4);
        const float dy = static_cast<float>(std::sin(phase * 1.37 + 0.5) * 0.6 + std::sin(phase * 2.93 + 2.9) * 0.4);
        state.position += state.rotation * glm::vec3(dx, dy, 0.0f) * noiseAmplitude_;
    }
    return state;
}

}  // namespace Platform
