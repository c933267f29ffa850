#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "framework/camera/OrvoVirtualCam.h"
#include "framework/camera/TransitionResult.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace Platform {
class CameraBrain;
class Engine;
class Node;
struct Scene;
}  // namespace Platform

namespace Helpers::OrvoCameraSystem {

// Switches between named virtual cameras through the brain on the main camera: one change at a
// time takes effect on the next frame, blends for the brain's blend time (or a custom blend
// between the two names) and tells its callback how it ended. Also the one place to reach the
// live camera's targets, offset and dampings.
//
// Made once for the run. Without a main camera it waits for the next scene load to look again.
class OrvoCameraController {
public:
    using TransitionCallback = std::function<void(const std::string& cameraName, TransitionResult result)>;

    explicit OrvoCameraController(Platform::Engine& engine);
    ~OrvoCameraController();
    OrvoCameraController(const OrvoCameraController&) = delete;
    OrvoCameraController& operator=(const OrvoCameraController&) = delete;

    // The brain on the main camera, once initialised.
    Platform::CameraBrain* Brain() const { return _brain.Get(); }
    bool IsInitialized() const { return _isInitialized; }
    // The first registered camera whose virtual camera is switched on, or null.
    OrvoVirtualCam* ActiveCamera() const;
    // The camera of the last change that took effect, or null.
    OrvoVirtualCam* CurrentCamera() const { return _currentCam.Get(); }

    // Registers a camera and switches it off; false for a camera that is missing, already
    // registered, or named like a registered one.
    bool RegisterCamera(OrvoVirtualCam* camera);
    // The first registered camera of that name, or null.
    OrvoVirtualCam* GetCamera(const std::string& cameraName) const;

    // The operations below act on ActiveCamera, or on the camera named first; nothing happens
    // when there is no such camera.
    void SetPositionDamping(const glm::vec3& damping);
    void SetPositionDamping(const std::string& cameraType, const glm::vec3& damping);
    void ResetPositionDamping();
    void ResetPositionDamping(const std::string& cameraType);
    void SetLookDamping(const glm::vec2& damping);
    void SetLookDamping(const std::string& cameraType, const glm::vec2& damping);
    void ResetLookDamping();
    void ResetLookDamping(const std::string& cameraType);
    void UpdateLookAtPosition(const glm::vec3& position, bool shouldBlend);
    void UpdateLookAtPosition(const std::string& cameraType, const glm::vec3& position, bool shouldBlend);
    void SetLookAtTarget(const Platform::Ref<Platform::Node>& node, bool shouldBlend);
    void SetLookAtTarget(const std::string& cameraType, const Platform::Ref<Platform::Node>& node, bool shouldBlend);
    void LookTowards(const Platform::Node* node);
    void LookTowards(const std::string& cameraType, const Platform::Node* node);
    void LookTowardsPosition(const glm::vec3& position);
    void LookTowardsPosition(const std::string& cameraType, const glm::vec3& position);
    void ResetLookAt(bool shouldBlend);
    void ResetLookAt(const std::string& cameraType, bool shouldBlend);
    void SetFollowOffset(const glm::vec3& offset, bool shouldBlend);
    void SetFollowOffset(const std::string& cameraType, const glm::vec3& offset, bool shouldBlend);
    void ResetFollowOffset(bool shouldBlend);
    void ResetFollowOffset(const std::string& cameraType, bool shouldBlend);
    void SetFollowTarget(const Platform::Ref<Platform::Node>& node, bool shouldBlend);
    void SetFollowTarget(const std::string& cameraType, const Platform::Ref<Platform::Node>& node, bool shouldBlend);
    void ResetFollowTarget(bool shouldBlend);
    void ResetFollowTarget(const std::string& cameraType, bool shouldBlend);

    // Makes the camera the live one on the next frame (registering it first if its name is new).
    // The callback hears Incomplete when nothing changes, Overriden when an earlier change's timer
    // was still held, and Complete once the blend time has passed.
    void ChangeActiveCamera(OrvoVirtualCam* camera, bool shouldBlend, TransitionCallback onComplete = {});
    // The same by name; a name not registered does nothing and calls nothing.
    void ChangeActiveCamera(const std::string& cameraName, bool shouldBlend, TransitionCallback onComplete = {});

private:
    void Initialize();
    void OnSceneLoaded(Platform::Scene& scene);
    float BlendTimeOf(const OrvoVirtualCam* previous, const OrvoVirtualCam& next, bool shouldBlend) const;
    void TakeEffect(const std::string& name, Platform::Ref<OrvoVirtualCam> camera, bool hadPrevious,
                    const std::string& previousName, float blendTime, const TransitionCallback& onComplete);
    Platform::Routine StrayCameraCheck(std::weak_ptr<bool> alive);
    // A registered camera by handle, the way both forms of each operation find it.
    template <class Call>
    void OnActive(Call&& call);
    template <class Call>
    void OnNamed(const std::string& cameraType, Call&& call);

    Platform::Engine& _engine;
    Platform::Ref<Platform::CameraBrain> _brain;
    std::vector<Platform::Ref<OrvoVirtualCam>> _orvoCams;
    std::optional<Platform::RoutineHandle> _activeTransition;
    Platform::Ref<OrvoVirtualCam> _currentCam;
    float _defaultBlendTime = 0.0f;
    bool _isInitialized = false;
    std::optional<size_t> _sceneLoadedConnection;
    // Work left on the frame loop checks this, so nothing runs on a controller that is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Helpers::OrvoCameraSystem
