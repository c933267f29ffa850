#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "framework/camera/OrvoVirtualCamData.h"
#include "framework/camera/OrvoWorldObject.h"
#include "platform/core/Ref.h"

namespace Platform {
class Node;
class VirtualCamera;
}  // namespace Platform

namespace Helpers::OrvoCameraSystem {

// One named virtual camera under the camera controller: switches its virtual camera on and off,
// sets its targets, offset and dampings, and can make a change land at once ("cut") by switching
// the damping off for two frames.
//
// The platform's virtual camera carries its body (follow offset, position damping), aim (look
// damping) and noise itself, so finding the virtual camera finds all three; without one the camera
// stays unusable and every operation only logs its name. Add the virtual camera before this
// component, or both inside one build scope: the references are looked up once, when it wakes.
class OrvoVirtualCam : public OrvoWorldObject {
public:
    // The values a camera runs with; `defaults` are those found when it woke.
    struct OrvoVirtualCamRuntimeData {
        glm::vec3 positionDamping{0.0f};
        glm::vec2 lookDamping{0.0f};
        glm::vec3 followOffset{0.0f};
        Platform::Ref<Platform::Node> followTarget;
        Platform::Ref<Platform::Node> lookAtTarget;
    };

    // Without a virtual camera given, the first one on this node or below (inactive ones too) is taken.
    explicit OrvoVirtualCam(OrvoVirtualCamData data, Platform::VirtualCamera* camera = nullptr);

    Platform::VirtualCamera* VirtualCamera() const { return _virtualCamera.Get(); }
    const OrvoVirtualCamData& CamData() const { return orvoVirtualCamData; }
    const std::string& Name() const { return orvoVirtualCamData.cameraName; }
    // True when the references were found; when not, reading it logs the camera's name as an error.
    bool IsUsable() const;

    const OrvoVirtualCamRuntimeData& Defaults() const { return defaults; }
    const OrvoVirtualCamRuntimeData& Current() const { return _current; }
    bool IsActive() const { return _isActive; }
    bool IsLookingAtCustomTarget() const { return _isLookingAtCustomTarget; }
    bool IsFollowingCustomTarget() const { return _isFollowingCustomTarget; }

    // `shouldBlend` false makes the change land at once instead of being damped.
    void UpdateLookAtPosition(const glm::vec3& position, bool shouldBlend);
    void SetLookAtTarget(const Platform::Ref<Platform::Node>& node, bool shouldBlend);
    void ResetLookAt(bool shouldBlend);
    // Stops aiming at a target and turns to face the node once; nothing happens without a node.
    void LookTowards(const Platform::Node* node);
    void LookTowardsPosition(const glm::vec3& position);
    void SetFollowOffset(const glm::vec3& offset, bool shouldBlend);
    void ResetFollowOffset(bool shouldBlend);
    void SetFollowTarget(const Platform::Ref<Platform::Node>& node, bool shouldBlend);
    void ResetFollowTarget(bool shouldBlend);
    // Negative components count by their size; a component that is not a number keeps the present one.
    void SetPositionDamping(const glm::vec3& damping, bool isTemporary);
    void ResetPositionDamping();
    void SetLookDamping(const glm::vec2& damping, bool isTemporary);
    // Puts the default look damping back without recording it as the current one.
    void ResetLookDamping();
    void SetCameraActive(bool isActive);

protected:
    void Awake() override;
    void OnVariableInitialization(InitializationType type) override;

private:
    // Like IsUsable: logs the name when the references are missing.
    bool HasReferences() const;
    void CutPositionDamping();
    void CutLookDamping();

    Platform::Ref<Platform::VirtualCamera> _virtualCamera;
    OrvoVirtualCamData orvoVirtualCamData;
    OrvoVirtualCamRuntimeData defaults;
    OrvoVirtualCamRuntimeData _current;
    Platform::Ref<Platform::Node> _virtualCamTransform;
    bool _isActive = false;
    bool _isLookingAtCustomTarget = false;
    bool _isFollowingCustomTarget = false;
};

}  // namespace Helpers::OrvoCameraSystem
