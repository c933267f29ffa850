/*
 * Turns touches into panning and zooming of the player's camera and cuts for a while to a second
 * camera that shows a new place. Panning moves the target node and zooming sets the orthographic
 * size, both held within the current map's limits. OnInject and SetMapLimits should come before
 * Awake, which restores the saved view from them. The static calls reach the manager through
 * `_instance`, and `isNewCam` lets one cut run at a time until a timed routine clears it.
 */
#include "game/camera/CameraManager.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "framework/input/TouchHandler.h"
#include "game/user/UserDataManager.h"
#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"

namespace Game::Camera {

// Set in Awake and emptied in OnDestroy; the static calls do nothing while it is empty.
Platform::Ref<CameraManager> CameraManager::_instance;

namespace {

// Below this squared length the saved camera position counts as none saved.
constexpr float kNoSavedPosition = 9.9999994e-11f;

// Unlike std::clamp, a range given upside down still gives an answer inside it rather than none.
float Clamp(float value, float low, float high) { return std::min(std::max(value, low), high); }

bool IsFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

CameraManager::CameraManager(std::vector<CameraData> cameras, Platform::Node& target, Platform::VirtualCamera& vcam)
    : _cameras(std::move(cameras)), _target(target.Handle()), _vcam(vcam.HandleAs<Platform::VirtualCamera>()) {}

// Only the address is kept, so the user data must outlive its use here.
void CameraManager::OnInject(Helpers::User::UserDataManager& udm) { _udm = &udm; }

void CameraManager::SetPanRectangle(glm::vec2 min, glm::vec2 max) {
    _horizontalMovementMin = min.x;
    _horizonalMovementMax = max.x;
    _VerticalMin = min.y;
    _VerticalMax = max.y;
}

void CameraManager::SetZoomLimits(float zoomOutMin, float zoomOutMax) {
    _zoomOutMin = zoomOutMin;
    _zomOutMax = zoomOutMax;
}

void CameraManager::SetMapLimits(std::vector<MapCameraLimits> limits) {
    _mapLimits = std::move(limits);
    // Forgetting the applied map makes the new limits take effect even when the map ID has not
    // changed.
    _limitsMapID = -1;
    ApplyCurrentMapLimits();
}

void CameraManager::ApplyCurrentMapLimits() {
    if (!_udm || _mapLimits.empty()) return;
    const int32_t mapID = _udm->Progress.CurrentMapID;
    // Makes the call cheap enough for every pan: the list is searched only after the map changes,
    // or while the current map has no entry.
    if (mapID == _limitsMapID) return;
    for (const MapCameraLimits& limits : _mapLimits) {
        if (limits.MapID != mapID) continue;
        SetPanRectangle(limits.PanMin, limits.PanMax);
        SetZoomLimits(limits.ZoomOutMin, limits.ZoomOutMax);
        _limitsMapID = mapID;
        return;
    }
}

void CameraManager::Awake() {
    _instance = HandleAs<CameraManager>();
    _cameraType = CameraTypes::MainCam;
    // The handler must be known before SubscribeEvent, which does nothing without it.
    _touchHandler = Helpers::TouchSystem::TouchHandler::Instance(GetEngine()).Handle();
    SubscribeEvent();
    if (Platform::VirtualCamera* vcam = _vcam.Get()) OrthographicSize = vcam->OrthographicSize();
    ApplyCurrentMapLimits();

    Platform::Node* target = _target.Get();
    if (!_udm || !target) return;
    // A reference into the progress data, so the assignment below changes the stored position
    // itself.
    glm::vec3& saved = _udm->Progress.CameraPos;
    // A position that is not a number would leave the view nowhere; it counts as none saved.
    if (!IsFinite(saved) || glm::dot(saved, saved) < kNoSavedPosition) {
        // Nothing usable is saved, as with (0, 0, 0): the target stays where the scene put it, and
        // that place becomes the saved one.
        saved = target->Position();
    } else {
        target->SetPosition(saved);
    }
}

void CameraManager::OnDestroy() {
    UnSubscribeEvent();
    // Another manager may have woken since and taken over; its handle must stay.
    if (_instance.Get() == this) _instance = {};
}

void CameraManager::SubscribeEvent() {
    // The flag keeps a repeated call from adding the handlers twice, which would handle each touch
    // twice.
    if (!_touchHandler || _subscribed) return;
    _touchHandler->OnTouchBeginEvent += {this, &CameraManager::OnTouchBegin};
    _touchHandler->OnTouchMovedEvent += {this, &CameraManager::OnTouchMoved};
    _touchHandler->OnTouchEndedEvent += {this, &CameraManager::OnTouchEnded};
    _subscribed = true;
}

void CameraManager::UnSubscribeEvent() {
    if (!_touchHandler || !_subscribed) return;
    _touchHandler->OnTouchBeginEvent -= {this, &CameraManager::OnTouchBegin};
    _touchHandler->OnTouchMovedEvent -= {this, &CameraManager::OnTouchMoved};
    _touchHandler->OnTouchEndedEvent -= {this, &CameraManager::OnTouchEnded};
    _subscribed = false;
}

Platform::Camera* CameraManager::MainCamera() {
    // The found camera is kept, and looked for again only while the handle is empty.
    if (!_mainCamera) {
        if (Platform::Camera* found = Platform::Camera::FindMain(GetEngine()))
            _mainCamera = found->HandleAs<Platform::Camera>();
    }
    return _mainCamera.Get();
}

bool CameraManager::IsOverUi(const Platform::Touch& touch) {
    if (!_eventSystem) {
        if (auto* found = GetEngine().FindComponent<Platform::EventSystem>())
            _eventSystem = found->HandleAs<Platform::EventSystem>();
    }
    const Platform::EventSystem* eventSystem = _eventSystem.Get();
    // With no event system, no touch counts as being over the UI.
    return eventSystem && eventSystem->IsPointerOverUi(touch.fingerId);
}

void CameraManager::OnTouchBegin(const Platform::Touch& touch) {
    // The world point under the finger at its start is what Pan holds on to for the rest of the
    // drag.
    if (Platform::Camera* camera = MainCamera())
        touchStart = camera->ScreenToWorldPoint(glm::vec3(touch.position, 0.0f));
}

void CameraManager::OnTouchMoved(const Platform::Touch& touch) {
    if (IsOverUi(touch) || _stopCameraMovement) return;
    // Exactly two fingers zoom; one, or three and more, pan.
    if (_touchHandler && _touchHandler->TouchCount() == 2) {
        PinchZoom();
    } else {
        Pan(touch);
    }
}

void CameraManager::OnTouchEnded(const Platform::Touch&) {
    // Updates the progress in memory only; SaveCameraPlace is what also asks for a save.
    if (_udm && _target) _udm->Progress.CameraPos = _target->Position();
}

void CameraManager::SaveCameraPlace() {
    Platform::Node* target = _target.Get();
    if (!_udm || !target) return;
    _udm->Progress.CameraPos = target->Position();
    _udm->SaveUserData();
}

void CameraManager::PinchZoom() {
    const auto& touches = _touchHandler->Touches();
    const Platform::Touch& first = touches[0];
    const Platform::Touch& second = touches[1];
    const float current = glm::distance(first.position, second.position);
    // Taking each finger's last movement away gives the distance before it. Fingers going from 100
    // to 130 pixels apart give +30, which Zoom subtracts from the size, so spreading them brings
    // the map closer.
    const float previous = glm::distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
    Zoom((current - previous) * kPinchZoomPerPixel);
}

void CameraManager::Zoom(float increment) {
    const Platform::VirtualCamera* vcam = _vcam.Get();
    if (!vcam) return;
    SetOrthographicSize(vcam->OrthographicSize() - increment);
}

void CameraManager::SetOrthographicSize(float size) {
    Platform::VirtualCamera* vcam = _vcam.Get();
    // Clamp would let a NaN through to the camera, because comparisons with it are false.
    if (!vcam || std::isnan(size)) return;
    OrthographicSize = Clamp(size, _zoomOutMin, _zomOutMax);
    vcam->SetOrthographicSize(OrthographicSize);
}

void CameraManager::Pan(const Platform::Touch& touch) {
    Platform::Node* target = _target.Get();
    Platform::Camera* camera = MainCamera();
    if (!target || !camera) return;
    // The current map may have changed since the last pan, and the clamping below needs its
    // rectangle.
    ApplyCurrentMapLimits();
    const glm::vec3 under = camera->ScreenToWorldPoint(glm::vec3(touch.position, 0.0f));
    // Moves the target so that the point first touched comes back under the finger: touched at x =
    // 3 with x = 5 now under it, the target goes 2 to the left.
    glm::vec3 position = target->Position() + (touchStart - under);
    position.x = Clamp(position.x, _horizontalMovementMin, _horizonalMovementMax);
    position.y = Clamp(position.y, _VerticalMin, _VerticalMax);
    target->SetPosition(position);
}

void CameraManager::SelectCamera(CameraTypes camType) {
    CameraManager* manager = Instance();
    if (!manager) return;
    // Every camera of another type is switched off, so just the chosen type stays active.
    for (CameraData& camera : manager->_cameras) {
        if (camera.cameraType == camType) {
            camera.ActiveCamera();
        } else {
            camera.DeactiveCamera();
        }
    }
    manager->_cameraType = camType;
}

bool CameraManager::CutTo(Platform::Node& pos) {
    CameraManager* manager = Instance();
    // A cut asked for while another holds the view is refused, and the caller then starts no
    // routine.
    if (!manager || manager->isNewCam) return false;
    manager->isNewCam = true;
    manager->_cameraType = CameraTypes::NewDestionationCam;
    for (CameraData& camera : manager->_cameras) {
        if (camera.cameraType == CameraTypes::NewDestionationCam) {
            // Aimed before it is switched on, so it does not become active with the previous place
            // as its target.
            camera.SetFollowTarget(&pos);
            camera.ActiveCamera();
        } else {
            camera.DeactiveCamera();
        }
    }
    return true;
}

void CameraManager::SelectChangedFollowCamera(Platform::Node& pos, bool isNewDestination, bool newMapOrZone) {
    if (!CutTo(pos)) return;
    CameraManager& manager = *Instance();
    if (isNewDestination) manager.StartRoutine(manager.ClearNewCamAfter(kNewDestinationSeconds));
    if (newMapOrZone) manager.StartRoutine(SelectCamWait(kNewZoneSeconds, CameraTypes::MainCam));
}

void CameraManager::SelectChangedNewMapCamera(Platform::Node& pos, bool unlock) {
    if (!CutTo(pos)) return;
    CameraManager& manager = *Instance();
    // The routine gets a handle rather than the reference, since the node may be destroyed during
    // the wait.
    manager.StartRoutine(
        manager.OpenPlayerCameraAfter(unlock ? kNewDestinationSeconds : kNewZoneSeconds, pos.Handle()));
}

Platform::Routine CameraManager::SelectCamWait(float duration, CameraTypes cameraTypes) {
    co_await Platform::WaitSeconds{duration};
    // Looked up after the wait, not before: the manager may be gone or replaced by then.
    CameraManager* manager = Instance();
    if (!manager) co_return;
    manager->isNewCam = false;
    SelectCamera(cameraTypes);
    manager->SaveCameraPlace();
}

Platform::Routine CameraManager::ClearNewCamAfter(float seconds) {
    co_await Platform::WaitSeconds{seconds};
    // Allows the next cut; the active camera is not changed here.
    isNewCam = false;
}

// Moves the player's camera to the new place before switching back to it, so the view does not
// return to the old one. If the place is gone by then, the target stays where it was, but the
// switch and the save still happen.
Platform::Routine CameraManager::OpenPlayerCameraAfter(float seconds, Platform::Ref<Platform::Node> pos) {
    co_await Platform::WaitSeconds{seconds};
    // Not clamped: the player's camera opens right over the new place, and the next pan brings it
    // back inside the rectangle.
    if (Platform::Node* target = _target.Get(); target && pos) target->SetPosition(pos->Position());
    isNewCam = false;
    SelectCamera(CameraTypes::MainCam);
    // A restart opens here, over the new map, not over the old one with no airplanes in view.
    SaveCameraPlace();
}

}  // namespace Game::Camera
