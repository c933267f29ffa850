#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/camera/CameraState.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Platform {

class Node;

// One wanted view of the world. While its node is active and the component enabled it is a
// candidate; the `CameraBrain` on the main camera makes the candidate of highest priority live and
// blends the real camera to it. The view stands at the virtual camera's own node, which follows
// `Follow` (plus the follow offset, with damping) and turns towards `LookAt` (with look damping).
class VirtualCamera : public Component {
public:
    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    // --- body: following a target
    const Ref<Node>& Follow() const { return follow_; }
    void SetFollow(Ref<Node> target) { follow_ = std::move(target); }
    const glm::vec3& FollowOffset() const { return followOffset_; }
    void SetFollowOffset(const glm::vec3& offset) { followOffset_ = offset; }
    // Seconds to close 99 % of the distance to the followed point, per world axis; 0 is rigid.
    const glm::vec3& PositionDamping() const { return positionDamping_; }
    void SetPositionDamping(const glm::vec3& damping) { positionDamping_ = damping; }

    // --- aim: turning towards a target
    const Ref<Node>& LookAt() const { return lookAt_; }
    void SetLookAt(Ref<Node> target) { lookAt_ = std::move(target); }
    // Horizontal and vertical aim damping in seconds; the turn uses the larger of the two.
    const glm::vec2& LookDamping() const { return lookDamping_; }
    void SetLookDamping(const glm::vec2& damping) { lookDamping_ = damping; }

    // --- lens
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }

    // --- noise: a steady shake on top of the view, in world units; amplitude 0 is still.
    float NoiseAmplitude() const { return noiseAmplitude_; }
    float NoiseFrequency() const { return noiseFrequency_; }
    void SetNoise(float amplitude, float frequency) {
        noiseAmplitude_ = amplitude;
        noiseFrequency_ = frequency;
    }

    // True while the brain shows this camera (or blends towards it).
    bool IsLive() const { return live_; }
    // The frame in which this camera last became a candidate; later wins ties of priority.
    int64_t ActivationFrame() const { return activationFrame_; }

    // The view this camera asks for now, noise included.
    CameraState State() const;
    // Moves the node towards its targets. The first step after becoming a candidate lands at once:
    // damping smooths motion, it does not delay an arrival.
    void UpdateState(float deltaTime);

protected:
    // Final: they keep the engine's list of candidates, which the brain relies on.
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class CameraBrain;

    int priority_ = 10;
    Ref<Node> follow_;
    glm::vec3 followOffset_{0.0f, 0.0f, -10.0f};
    glm::vec3 positionDamping_{0.0f};
    Ref<Node> lookAt_;
    glm::vec2 lookDamping_{0.0f};
    float orthographicSize_ = 5.0f;
    float noiseAmplitude_ = 0.0f;
    float noiseFrequency_ = 1.0f;

    bool live_ = false;
    bool snapNext_ = true;
    int64_t activationFrame_ = 0;
    double noiseTime_ = 0.0;
};

}  // namespace Platform
