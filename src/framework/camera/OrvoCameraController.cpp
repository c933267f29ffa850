/*
 * Keeps a list of virtual cameras by handle and decides which one is switched on. A change is
 * checked and its blend time worked out at once, but the switch itself waits one frame in a
 * coroutine; a timer then reports completion and a follow-up check turns off stray cameras. The
 * setters merely find a camera and pass the call on. Handles may outlive their cameras and queued
 * work may outlive the controller, so handles are resolved again before use and queued work tests
 * `_alive` first.
 */
#include "framework/camera/OrvoCameraController.h"

#include <chrono>

#include "framework/events/CoroutineUtil.h"
#include "framework/events/OrvoCoroutine.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/scenes/SceneManager.h"

namespace Helpers::OrvoCameraSystem {

using Helpers::OrvoEvents::CoroutineUtil;
using Helpers::OrvoEvents::OrvoCoroutine;
using Platform::LogLevel;

namespace {

constexpr const char* kNotInitialized = "Camera controller isn't initialized properly!";

void Error(const std::string& text) { Platform::Log::Write(LogLevel::Error, text); }

// The cast is explicit because a floating-point duration does not convert implicitly to an integer
// one.
OrvoEvents::TimeSpan SpanOf(float seconds) {
    return std::chrono::duration_cast<OrvoEvents::TimeSpan>(std::chrono::duration<double>(seconds));
}

}  // namespace

OrvoCameraController::OrvoCameraController(Platform::Engine& engine) : _engine(engine) { Initialize(); }

// The scene handler captures this object, so it must be disconnected here. Queued coroutines and
// timers are not cancelled; they find `_alive` expired and do nothing.
OrvoCameraController::~OrvoCameraController() {
    if (_sceneLoadedConnection) _engine.scenes().sceneLoaded.Disconnect(*_sceneLoadedConnection);
}

// Finds the main camera and takes its brain, adding one if there is none. Until this succeeds,
// camera changes are refused, though cameras can already be registered.
void OrvoCameraController::Initialize() {
    Platform::Camera* mainCamera = Platform::Camera::FindMain(_engine);
    if (!mainCamera) {
        _isInitialized = false;
        // The guard keeps a single subscription however often the search fails.
        if (!_sceneLoadedConnection)
            _sceneLoadedConnection =
                _engine.scenes().sceneLoaded.Connect([this](Platform::Scene& scene) { OnSceneLoaded(scene); });
        return;
    }
    Platform::Node& node = mainCamera->GetNode();
    Platform::CameraBrain* brain = node.GetComponentInChildren<Platform::CameraBrain>(true);
    if (!brain) brain = &node.AddComponent<Platform::CameraBrain>();
    _brain = brain->HandleAs<Platform::CameraBrain>();
    // Must be read before the line below may set the brain's default to zero; later blended
    // changes use this saved time.
    _defaultBlendTime = brain->DefaultBlendTime();
    // Nothing to blend from yet: the first camera simply appears.
    if (!ActiveCamera()) brain->SetDefaultBlendTime(0.0f);
    _isInitialized = true;
}

void OrvoCameraController::OnSceneLoaded(Platform::Scene&) {
    if (_sceneLoadedConnection) _engine.scenes().sceneLoaded.Disconnect(*_sceneLoadedConnection);
    // Emptied before the new search, or Initialize would think it is still subscribed and stop
    // waiting when this scene has no main camera either.
    _sceneLoadedConnection.reset();
    Initialize();
}

// Asks the virtual cameras themselves rather than `_currentCam`, so it also finds a registered
// camera that was switched on by other code. If several are on, the earliest registered wins.
OrvoVirtualCam* OrvoCameraController::ActiveCamera() const {
    for (const auto& registered : _orvoCams) {
        const OrvoVirtualCam* camera = registered.Get();
        if (!camera) continue;
        if (const Platform::VirtualCamera* virtualCamera = camera->VirtualCamera();
            virtualCamera && virtualCamera->Enabled())
            return registered.Get();
    }
    return nullptr;
}

// Handles whose camera is gone are skipped, not removed, so a name becomes free again once its
// camera no longer exists.
OrvoVirtualCam* OrvoCameraController::GetCamera(const std::string& cameraName) const {
    for (const auto& registered : _orvoCams)
        if (OrvoVirtualCam* camera = registered.Get(); camera && camera->Name() == cameraName) return camera;
    return nullptr;
}

// The same object is looked for before the same name, so that registering twice and clashing names
// give different errors. Names have to be unique because the lookups stop at the first match.
bool OrvoCameraController::RegisterCamera(OrvoVirtualCam* camera) {
    if (!camera) return false;
    for (const auto& registered : _orvoCams) {
        if (registered.Get() == camera) {
            Error("Camera " + camera->Name() + " already registered!");
            return false;
        }
    }
    if (GetCamera(camera->Name())) {
        Error("A camera named " + camera->Name() + " already exists!");
        return false;
    }
    _orvoCams.push_back(camera->HandleAs<OrvoVirtualCam>());
    // Starts switched off, so registering a camera cannot make it the one ActiveCamera returns.
    camera->SetCameraActive(false);
    return true;
}

// Does nothing while no registered camera is on, as before the first change. A change that is
// still waiting for its frame does not count yet: the call goes to the camera that is on now.
template <class Call>
void OrvoCameraController::OnActive(Call&& call) {
    if (OrvoVirtualCam* camera = ActiveCamera()) call(*camera);
}

// Reaches a registered camera whether it is on or off, so one can be set up before it is switched
// to.
template <class Call>
void OrvoCameraController::OnNamed(const std::string& cameraType, Call&& call) {
    if (OrvoVirtualCam* camera = GetCamera(cameraType)) call(*camera);
}

// The `false` marks the damping as lasting: the camera remembers it and returns to it after a cut.
// The other damping setters here do the same.
void OrvoCameraController::SetPositionDamping(const glm::vec3& damping) {
    OnActive([&](OrvoVirtualCam& camera) { camera.SetPositionDamping(damping, false); });
}
void OrvoCameraController::SetPositionDamping(const std::string& cameraType, const glm::vec3& damping) {
    OnNamed(cameraType, [&](OrvoVirtualCam& camera) { camera.SetPositionDamping(damping, false); });
}
// The defaults belong to the camera found, so the same call can restore different values depending
// on which one is on.
void OrvoCameraController::ResetPositionDamping() {
    OnActive([](OrvoVirtualCam& camera) { camera.SetPositionDamping(camera.Defaults().positionDamping, false); });
}
void OrvoCameraController::ResetPositionDamping(const std::string& cameraType) {
    OnNamed(cameraType,
            [](OrvoVirtualCam& camera) { camera.SetPositionDamping(camera.Defaults().positionDamping, false); });
}
void OrvoCameraController::SetLookDamping(const glm::vec2& damping) {
    OnActive([&](OrvoVirtualCam& camera) { camera.SetLookDamping(damping, false); });
}
void OrvoCameraController::SetLookDamping(const std::string& cameraType, const glm::vec2& damping) {
    OnNamed(cameraType, [&](OrvoVirtualCam& camera) { camera.SetLookDamping(damping, false); });
}
void OrvoCameraController::ResetLookDamping() {
    OnActive([](OrvoVirtualCam& camera) { camera.ResetLookDamping(); });
}
void OrvoCameraController::ResetLookDamping(const std::string& cameraType) {
    OnNamed(cameraType, [](OrvoVirtualCam& camera) { camera.ResetLookDamping(); });
}
void OrvoCameraController::UpdateLookAtPosition(const glm::vec3& position, bool shouldBlend) {
    OnActive([&](OrvoVirtualCam& camera) { camera.UpdateLookAtPosition(position, shouldBlend); });
}
void OrvoCameraController::UpdateLookAtPosition(const std::string& cameraType, const glm::vec3& position,
                                                bool shouldBlend) {
    OnNamed(cameraType, [&](OrvoVirtualCam& camera) { camera.UpdateLookAtPosition(position, shouldBlend); });
}
void OrvoCameraController::SetLookAtTarget(const Platform::Ref<Platform::Node>& node, bool shouldBlend) {
    OnActive([&](OrvoVirtualCam& camera) { camera.SetLookAtTarget(node, shouldBlend); });
}
void OrvoCameraController::SetLookAtTarget(const std::string& cameraType, const Platform::Ref<Platform::Node>& node,
                                           bool shouldBlend) {
    OnNamed(cameraType, [&](OrvoVirtualCam& camera) { camera.SetLookAtTarget(node, shouldBlend); });
}
// A null node is dropped here and leaves the camera's look-at target as it was.
void OrvoCameraController::LookTowards(const Platform::Node* node) {
    if (!node) return;
    OnActive([&](OrvoVirtualCam& camera) { camera.LookTowards(node); });
}
void OrvoCameraController::LookTowards(const std::string& cameraType, const Platform::Node* node) {
    if (!node) return;
    OnNamed(cameraType, [&](OrvoVirtualCam& camera) { camera.LookTowards(node); });
}
void OrvoCameraController::LookTowardsPosition(const glm::vec3& position) {
    OnActive([&](OrvoVirtualCam& camera) { camera.LookTowardsPosition(position); });
}
void OrvoCameraController::LookTowardsPosition(const std::string& cameraType, const glm::vec3& position) {
    OnNamed(cameraType, [&](OrvoVirtualCam& camera) { camera.LookTowardsPosition(position); });
}
void OrvoCameraController::ResetLookAt(bool shouldBlend) {
    OnActive([&](OrvoVirtualCam& camera) { camera.SetLookAtTarget(camera.Defaults().lookAtTarget, shouldBlend); });
}
void OrvoCameraController::ResetLookAt(const std::string& cameraType, bool shouldBlend) {
    OnNamed(cameraType,
            [&](OrvoVirtualCam& camera) { camera.SetLookAtTarget(camera.Defaults().lookAtTarget, shouldBlend); });
}
// `shouldBlend` has a different meaning here than in ChangeActiveCamera: false makes the camera
// drop its damping for a moment so that it jumps to the new offset. It does not touch the brain's
// blend time. The same holds for the follow and look-at setters.
void OrvoCameraController::SetFollowOffset(const glm::vec3& offset, bool shouldBlend) {
    OnActive([&](OrvoVirtualCam& camera) { camera.SetFollowOffset(offset, shouldBlend); });
}
void OrvoCameraController::SetFollowOffset(const std::string& cameraType, const glm::vec3& offset, bool shouldBlend) {
    OnNamed(cameraType, [&](OrvoVirtualCam& camera) { camera.SetFollowOffset(offset, shouldBlend); });
}
void OrvoCameraController::ResetFollowOffset(bool shouldBlend) {
    OnActive([&](OrvoVirtualCam& camera) { camera.SetFollowOffset(camera.Defaults().followOffset, shouldBlend); });
}
void OrvoCameraController::ResetFollowOffset(const std::string& cameraType, bool shouldBlend) {
    OnNamed(cameraType,
            [&](OrvoVirtualCam& camera) { camera.SetFollowOffset(camera.Defaults().followOffset, shouldBlend); });
}
void OrvoCameraController::SetFollowTarget(const Platform::Ref<Platform::Node>& node, bool shouldBlend) {
    OnActive([&](OrvoVirtualCam& camera) { camera.SetFollowTarget(node, shouldBlend); });
}
void OrvoCameraController::SetFollowTarget(const std::string& cameraType, const Platform::Ref<Platform::Node>& node,
                                           bool shouldBlend) {
    OnNamed(cameraType, [&](OrvoVirtualCam& camera) { camera.SetFollowTarget(node, shouldBlend); });
}
void OrvoCameraController::ResetFollowTarget(bool shouldBlend) {
    OnActive([&](OrvoVirtualCam& camera) { camera.SetFollowTarget(camera.Defaults().followTarget, shouldBlend); });
}
void OrvoCameraController::ResetFollowTarget(const std::string& cameraType, bool shouldBlend) {
    OnNamed(cameraType,
            [&](OrvoVirtualCam& camera) { camera.SetFollowTarget(camera.Defaults().followTarget, shouldBlend); });
}

// Initialisation is tested before the lookup, so an early call logs an error even for an unknown
// name. Neither case calls `onComplete`.
void OrvoCameraController::ChangeActiveCamera(const std::string& cameraName, bool shouldBlend,
                                              TransitionCallback onComplete) {
    if (!_isInitialized) {
        Error(kNotInitialized);
        return;
    }
    ChangeActiveCamera(GetCamera(cameraName), shouldBlend, std::move(onComplete));
}

void OrvoCameraController::ChangeActiveCamera(OrvoVirtualCam* camera, bool shouldBlend, TransitionCallback onComplete) {
    if (!camera) return;
    if (!_isInitialized) {
        Error(kNotInitialized);
        return;
    }
    // Copied because the camera may be destroyed before the queued change runs, and the callback
    // still needs its name.
    const std::string name = camera->Name();
    if (!GetCamera(name)) RegisterCamera(camera);
    // Checked after registration, so a camera refused here may stay registered and can be asked
    // for again by name once it is usable.
    if (!camera->IsUsable()) {
        Error("Camera " + name + " is not usable!");
        if (onComplete) onComplete(name, TransitionResult::Incomplete);
        return;
    }
    // `_currentCam` moves only when a change takes effect. With A current, asking for B and then
    // for A in the same frame reports Incomplete for A, and the queued change to B still goes
    // ahead.
    const OrvoVirtualCam* previous = _currentCam ? _currentCam.Get() : ActiveCamera();
    if (previous && previous->Name() == name) {
        if (onComplete) onComplete(name, TransitionResult::Incomplete);
        return;
    }
    const float blendTime = BlendTimeOf(previous, *camera, shouldBlend);
    const bool hadPrevious = previous != nullptr;
    // Kept as text for the log line, since the previous camera may be gone a frame later.
    const std::string previousName = previous ? previous->Name() : std::string();
    // A weak pointer, because a shared one held by the queued work would keep the flag alive after
    // the controller is destroyed.
    std::weak_ptr<bool> alive = _alive;
    OrvoCoroutine::Instance(_engine).Coroutine(CoroutineUtil::NextFrameCoroutine(
        [this, alive, name, target = camera->HandleAs<OrvoVirtualCam>(), hadPrevious, previousName, blendTime,
         onComplete = std::move(onComplete)] {
            if (alive.expired()) return;
            TakeEffect(name, target, hadPrevious, previousName, blendTime, onComplete);
        },
        1));
}

// Gives the time the completion timer should run, and also sets the brain's default blend at the
// moment of the request. With a saved default of 2 s and a custom blend of 0.5 s between the two
// names, it sets the brain to 2 and returns 0.5. Without blending both are 0 and custom blends are
// ignored. The first matching custom blend wins.
float OrvoCameraController::BlendTimeOf(const OrvoVirtualCam* previous, const OrvoVirtualCam& next,
                                        bool shouldBlend) const {
    Platform::CameraBrain* brain = _brain.Get();
    float blendTime = shouldBlend ? _defaultBlendTime : 0.0f;
    if (!brain) return blendTime;
    brain->SetDefaultBlendTime(blendTime);
    if (shouldBlend && previous) {
        for (const Platform::CustomBlend& blend : brain->CustomBlends()) {
            if (blend.Matches(previous->Name(), next.Name())) {
                blendTime = blend.time;
                break;
            }
        }
    }
    return blendTime;
}

// The second half of a change, run one frame after the request. The target is resolved again
// because it was only held by handle in between.
void OrvoCameraController::TakeEffect(const std::string& name, Platform::Ref<OrvoVirtualCam> target, bool hadPrevious,
                                      const std::string& previousName, float blendTime,
                                      const TransitionCallback& onComplete) {
    OrvoVirtualCam* camera = target.Get();
    if (!camera) {
        // The camera went with its scene before its turn came.
        if (onComplete) onComplete(name, TransitionResult::Incomplete);
        return;
    }
    // Everything goes off before the target goes on; the target is usually in this list too, so
    // the other order would switch it off again.
    for (const auto& registered : _orvoCams)
        if (OrvoVirtualCam* other = registered.Get()) other->SetCameraActive(false);
    camera->SetCameraActive(true);
    if (hadPrevious) Platform::Log::Write(LogLevel::Log, "Camera changed to " + name + " from " + previousName + "!");
    _currentCam = target;

    OrvoCoroutine& host = OrvoCoroutine::Instance(_engine);
    if (_activeTransition) {
        // Stopped before the handle is replaced, so the earlier timer cannot report Complete after
        // this change has taken over.
        host.StopTimer(*_activeTransition);
        _activeTransition.reset();
        if (onComplete) onComplete(name, TransitionResult::Overriden);
    }
    std::weak_ptr<bool> alive = _alive;
    // Captures the name and callback by value and no `this`, as the timer can outlast both this
    // call and the controller.
    _activeTransition = host.Timer(SpanOf(blendTime), [alive, name, onComplete] {
        if (!alive.expired() && onComplete) onComplete(name, TransitionResult::Complete);
    });
    // The check waits a frame so that the brain can respond to the switches made above before it
    // is asked which camera is live.
    host.Coroutine(CoroutineUtil::NextFrameCoroutine(
        [this, alive] {
            if (!alive.expired()) OrvoCoroutine::Instance(_engine).Coroutine(StrayCameraCheck(alive));
        },
        1));
}

// Switches off live cameras other than the current one, one per frame, until the brain shows the
// current camera or none. With two strays it disables one, waits, disables the second, waits, and
// ends on the third pass. `alive` is taken by value so that the suspended coroutine owns its copy.
Platform::Routine OrvoCameraController::StrayCameraCheck(std::weak_ptr<bool> alive) {
    for (;;) {
        // Tested first on each pass, since the controller may have been destroyed during the wait
        // and the lines below read its members.
        if (alive.expired()) co_return;
        const OrvoVirtualCam* current = _currentCam.Get();
        const Platform::CameraBrain* brain = _brain.Get();
        if (!current || !brain) co_return;
        Platform::VirtualCamera* live = brain->ActiveVirtualCamera().Get();
        if (!live || live == current->VirtualCamera()) co_return;
        live->SetEnabled(false);
        Error("Disabled " + live->GetNode().Name());
        // Gives the brain a frame to pick another camera; without the wait the loop could find the
        // same one again.
        co_await Platform::NextFrame{};
    }
}

}  // namespace Helpers::OrvoCameraSystem
