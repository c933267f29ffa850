/*
 * Wraps one virtual camera and remembers two sets of settings: the defaults read from it at start,
 * and the current values asked for since. Awake has to run before the setters have an effect,
 * because they first check that the references were found. A change without blending sets the
 * damping to zero for two frames, so the camera jumps, and then restores the remembered value. The
 * reset methods go back to the defaults.
 */
#include "framework/camera/OrvoVirtualCam.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <string>

#include "framework/events/MonoExtensions.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace Helpers::OrvoCameraSystem {

namespace {

// A damping restored two frames after a cut: one frame for the jump, one for the brain to show it.
constexpr int32_t kCutFrames = 2;

// Zero up to the rounding of float arithmetic; a damping that small already lands at once.
bool ApproximatelyZero(float value) {
    // The first term is always smaller than a nonzero value, so the second decides: about 1.1e-44.
    // Callers pass a squared length, so a damping of 0.001 gives 1e-6 and does not count as zero.
    return std::abs(value) < std::max(1e-6f * std::abs(value), 8.0f * std::numeric_limits<float>::denorm_min());
}

// NaN means "leave this axis alone" and a negative value loses its sign: (NaN, -2, 1) over a
// present (3, 3, 3) gives (3, 2, 1).
float CleanDamping(float wanted, float present) { return std::isnan(wanted) ? present : std::abs(wanted); }

}  // namespace

OrvoVirtualCam::OrvoVirtualCam(OrvoVirtualCamData data, Platform::VirtualCamera* camera)
    : orvoVirtualCamData(std::move(data)) {
    if (camera) _virtualCamera = camera->HandleAs<Platform::VirtualCamera>();
}

// The defaults are read first and then copied to `_current`, so a cut made before any setter
// restores the camera's own damping. The virtual camera is left off until it is activated.
void OrvoVirtualCam::Awake() {
    if (_referenceState != ObjectReferenceState::Set) {
        OnVariableInitialization(InitializationType::PlayMode);
        _referenceState = _virtualCamera ? ObjectReferenceState::Set : ObjectReferenceState::NotSet;
    }
    if (Platform::VirtualCamera* camera = _virtualCamera.Get()) {
        camera->SetEnabled(false);
        _virtualCamTransform = camera->GetNode().Handle();
    }
    _current = defaults;
}

void OrvoVirtualCam::OnVariableInitialization(InitializationType type) {
    OrvoWorldObject::OnVariableInitialization(type);
    if (type != InitializationType::PlayMode && type != InitializationType::Editor) return;
    // A camera given to the constructor wins; the child search only fills an empty handle.
    if (!_virtualCamera) {
        if (auto* found = GetNode().GetComponentInChildren<Platform::VirtualCamera>(true))
            _virtualCamera = found->HandleAs<Platform::VirtualCamera>();
    }
    Platform::VirtualCamera* camera = _virtualCamera.Get();
    if (!camera) return;
    // A follow target already set is kept, while the other defaults are overwritten. Running this
    // again later would therefore take the camera's values of that moment as defaults.
    if (!defaults.followTarget) defaults.followTarget = camera->Follow();
    defaults.positionDamping = camera->PositionDamping();
    defaults.followOffset = camera->FollowOffset();
    defaults.lookDamping = camera->LookDamping();
    defaults.lookAtTarget = camera->LookAt();
}

bool OrvoVirtualCam::IsUsable() const { return HasReferences(); }

// The gate for the setters: when it fails they log the camera's name as an error and change
// nothing.
bool OrvoVirtualCam::HasReferences() const {
    if (_referenceState == ObjectReferenceState::Set && _virtualCamera) return true;
    Platform::Log::Write(Platform::LogLevel::Error, orvoVirtualCamData.cameraName);
    return false;
}

void OrvoVirtualCam::SetPositionDamping(const glm::vec3& damping, bool isTemporary) {
    if (!HasReferences()) return;
    Platform::VirtualCamera& camera = *_virtualCamera;
    const glm::vec3 present = camera.PositionDamping();
    const glm::vec3 cleaned{CleanDamping(damping.x, present.x), CleanDamping(damping.y, present.y),
                            CleanDamping(damping.z, present.z)};
    camera.SetPositionDamping(cleaned);
    // A temporary value reaches the camera but not `_current`, which is how a cut knows what to
    // restore.
    if (!isTemporary) _current.positionDamping = cleaned;
}

void OrvoVirtualCam::ResetPositionDamping() {
    if (!HasReferences()) return;
    SetPositionDamping(defaults.positionDamping, false);
}

void OrvoVirtualCam::SetLookDamping(const glm::vec2& damping, bool isTemporary) {
    if (!HasReferences()) return;
    Platform::VirtualCamera& camera = *_virtualCamera;
    const glm::vec2 present = camera.LookDamping();
    const glm::vec2 cleaned{CleanDamping(damping.x, present.x), CleanDamping(damping.y, present.y)};
    camera.SetLookDamping(cleaned);
    if (!isTemporary) _current.lookDamping = cleaned;
}

void OrvoVirtualCam::ResetLookDamping() {
    if (!HasReferences()) return;
    _virtualCamera->SetLookDamping(defaults.lookDamping);
}

// Reads the remembered damping, not the camera's. A second cut within the two frames therefore
// still sees, say, (1, 1, 1) instead of the temporary zero, and restores it properly.
void OrvoVirtualCam::CutPositionDamping() {
    const glm::vec3 damping = _current.positionDamping;
    if (ApproximatelyZero(glm::dot(damping, damping))) return;
    SetPositionDamping(glm::vec3(0.0f), true);
    // Reads `_current` when it runs, so a lasting damping set in the meantime is kept.
    OrvoEvents::MonoExtensions::InvokeNextFrame(
        *this, [this] { SetPositionDamping(_current.positionDamping, false); }, kCutFrames);
}

void OrvoVirtualCam::CutLookDamping() {
    const glm::vec2 damping = _current.lookDamping;
    if (ApproximatelyZero(glm::dot(damping, damping))) return;
    SetLookDamping(glm::vec2(0.0f), true);
    OrvoEvents::MonoExtensions::InvokeNextFrame(
        *this, [this] { SetLookDamping(_current.lookDamping, false); }, kCutFrames);
}

void OrvoVirtualCam::SetFollowOffset(const glm::vec3& offset, bool shouldBlend) {
    if (!HasReferences()) return;
    if (!shouldBlend) CutPositionDamping();
    _virtualCamera->SetFollowOffset(offset);
    _current.followOffset = offset;
}

void OrvoVirtualCam::ResetFollowOffset(bool shouldBlend) {
    if (!HasReferences()) return;
    SetFollowOffset(defaults.followOffset, shouldBlend);
}

void OrvoVirtualCam::SetFollowTarget(const Platform::Ref<Platform::Node>& node, bool shouldBlend) {
    if (!HasReferences()) return;
    if (!shouldBlend) CutPositionDamping();
    Platform::VirtualCamera& camera = *_virtualCamera;
    // Puts the camera in place at once, with or without blending: a target at (10, 0, 5) and an
    // offset of (0, 3, -6) place it at (10, 3, -1). An empty target leaves it where it is.
    if (const Platform::Node* target = node.Get(); target && _virtualCamTransform)
        _virtualCamTransform->SetPosition(target->Position() + camera.FollowOffset());
    camera.SetFollow(node);
    _current.followTarget = node;
    _isFollowingCustomTarget = node && (!defaults.followTarget || node != defaults.followTarget);
}

void OrvoVirtualCam::ResetFollowTarget(bool shouldBlend) {
    if (!HasReferences()) return;
    SetFollowTarget(defaults.followTarget, shouldBlend);
}

void OrvoVirtualCam::SetLookAtTarget(const Platform::Ref<Platform::Node>& node, bool shouldBlend) {
    if (!HasReferences()) return;
    if (!shouldBlend) CutLookDamping();
    _virtualCamera->SetLookAt(node);
    _current.lookAtTarget = node;
    // Unlike the follow flag, this needs a default target, because UpdateLookAtPosition uses the
    // flag to go back to it.
    _isLookingAtCustomTarget = node && defaults.lookAtTarget && node != defaults.lookAtTarget;
}

void OrvoVirtualCam::ResetLookAt(bool shouldBlend) {
    if (!HasReferences()) return;
    SetLookAtTarget(defaults.lookAtTarget, shouldBlend);
}

// Moves the look-at node itself, so anything else using that node sees the move. A custom target
// is first swapped for the default, so that it is not the one moved.
void OrvoVirtualCam::UpdateLookAtPosition(const glm::vec3& position, bool shouldBlend) {
    if (!HasReferences()) return;
    // Skipped for a custom target, since SetLookAtTarget below makes its own cut.
    if (!shouldBlend && !_isLookingAtCustomTarget) CutLookDamping();
    if (_isLookingAtCustomTarget) SetLookAtTarget(defaults.lookAtTarget, shouldBlend);
    if (Platform::Node* lookAt = _virtualCamera->LookAt().Get()) lookAt->SetPosition(position);
}

void OrvoVirtualCam::LookTowards(const Platform::Node* node) {
    if (!HasReferences()) return;
    if (!node) return;
    LookTowardsPosition(node->Position());
}

void OrvoVirtualCam::LookTowardsPosition(const glm::vec3& position) {
    if (!HasReferences()) return;
    // Clears the target so that it no longer steers the rotation set below. UpdateLookAtPosition
    // then has no node to move until a target is set again.
    _virtualCamera->SetLookAt({});
    _isLookingAtCustomTarget = false;
    Platform::Node* node = _virtualCamTransform.Get();
    if (!node) return;
    glm::vec3 direction = position - node->Position();
    const float length = glm::length(direction);
    // Avoids dividing by a length near zero when the position is the camera's own.
    direction = length > 1e-5f ? direction / length : glm::vec3(0.0f);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    if (direction == glm::vec3(0.0f)) {
        // Nowhere to look: face the world's forward, as a zero view direction means.
        node->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        return;
    }
    // Straight up or down has no roll to take from the up axis; the present turn stays then.
    if (std::abs(glm::dot(direction, up)) >= 0.9999f) return;
    // Needs a unit direction. Left-handed, so looking along +Z gives the identity rotation, the
    // same as the zero case above.
    node->SetRotation(glm::quatLookAtLH(direction, up));
}

void OrvoVirtualCam::SetCameraActive(bool isActive) {
    if (!HasReferences()) return;
    _isActive = isActive;
    // This switch is what the controller's ActiveCamera reads.
    _virtualCamera->SetEnabled(isActive);
}

}  // namespace Helpers::OrvoCameraSystem
