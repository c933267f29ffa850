#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/camera/CameraData.h"
#include "game/camera/CameraTypes.h"
#include "game/camera/MapCameraLimits.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/Touch.h"
#include "platform/routines/Routine.h"

namespace Platform {
class Camera;
class EventSystem;
class Node;
class VirtualCamera;
}  // namespace Platform
namespace Helpers::TouchSystem {
class TouchHandler;
}
namespace Helpers::User {
class UserDataManager;
}

namespace Game::Camera {

// The map's camera. One finger drags the map, two fingers pinch the zoom; the view stays inside
// the map's rectangle and zoom limits. Where the player left the camera is kept in the player's
// record and the next start opens there. A bought destination, an unlocked zone or a new map cuts
// the view to a second camera on the new place for a few seconds.
//
// The main virtual camera follows the pan target, which is what the fingers move; the zoom is the
// main virtual camera's lens. Touch keeps moving both even while the other view is shown.
class CameraManager : public Platform::Component {
public:
    // The factor from a change of finger distance to a change of zoom, in world units per pixel.
    static constexpr float kPinchZoomPerPixel = 0.01f;
    // How long the view stays on a new place before the player's camera may cut again.
    static constexpr float kNewDestinationSeconds = 4.0f;
    static constexpr float kNewZoneSeconds = 2.0f;

    // `cameras` are the two views; `target` is the pan target the main virtual camera `vcam` follows.
    CameraManager(std::vector<CameraData> cameras, Platform::Node& target, Platform::VirtualCamera& vcam);

    // The one camera manager of the map scene, or null without one.
    static CameraManager* Instance() { return _instance.Get(); }

    // Hands over the player's record; the start position is read from it when the component wakes.
    void OnInject(Helpers::User::UserDataManager& udm);

    // The scene's limits: the pan target's rectangle and the zoom's range (orthographic sizes).
    void SetPanRectangle(glm::vec2 min, glm::vec2 max);
    void SetZoomLimits(float zoomOutMin, float zoomOutMax);
    // Per-map limits; whenever the player's current map has an entry, its limits replace the scene's.
    void SetMapLimits(std::vector<MapCameraLimits> limits);

    void SubscribeEvent();
    void UnSubscribeEvent();
    // Zooms in by `increment` (out when negative), within the zoom limits.
    void Zoom(float increment);

    // Shows the view of that type and hides the other.
    static void SelectCamera(CameraTypes camType);
    // Cuts to the new-destination camera on `pos`. A bought destination holds the view there for
    // 4 seconds and leaves the return to its caller; a zone or map returns by itself after 2.
    static void SelectChangedFollowCamera(Platform::Node& pos, bool isNewDestination, bool newMapOrZone);
    // Cuts to the new-destination camera on `pos`, then after 4 seconds (2 without `unlock`) opens
    // the player's camera over it.
    static void SelectChangedNewMapCamera(Platform::Node& pos, bool unlock);
    // Waits `duration` seconds of game time, then ends the cut and shows the view of that type.
    // Start it on the component whose life it should share.
    static Platform::Routine SelectCamWait(float duration, CameraTypes cameraTypes);

    // The main virtual camera's zoom as last set here; the map markers scale with it.
    float OrthographicSize = 0.0f;

    CameraTypes CameraType() const { return _cameraType; }
    // The centre of the player's view: the pan target.
    Platform::Node* Target() const { return _target.Get(); }
    bool IsNewCam() const { return isNewCam; }
    // While set, no touch moves the camera (the leaderboard is open).
    bool StopCameraMovement() const { return _stopCameraMovement; }
    void SetStopCameraMovement(bool stop) { _stopCameraMovement = stop; }

    glm::vec2 PanMin() const { return {_horizontalMovementMin, _VerticalMin}; }
    glm::vec2 PanMax() const { return {_horizonalMovementMax, _VerticalMax}; }
    float ZoomOutMin() const { return _zoomOutMin; }
    float ZoomOutMax() const { return _zomOutMax; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTouchBegin(const Platform::Touch& touch);
    void OnTouchMoved(const Platform::Touch& touch);
    void OnTouchEnded(const Platform::Touch& touch);
    // Keeps the pan target as the player's camera place and writes the save, after the camera has
    // gone to a new map or zone.
    void SaveCameraPlace();
    void PinchZoom();
    void Pan(const Platform::Touch& touch);
    void SetOrthographicSize(float size);
    void ApplyCurrentMapLimits();
    // Shows the new-destination view on `pos`; false when there is no manager or a cut is running.
    static bool CutTo(Platform::Node& pos);
    Platform::Camera* MainCamera();
    bool IsOverUi(const Platform::Touch& touch);
    Platform::Routine ClearNewCamAfter(float seconds);
    Platform::Routine OpenPlayerCameraAfter(float seconds, Platform::Ref<Platform::Node> pos);

    static Platform::Ref<CameraManager> _instance;

    bool _stopCameraMovement = false;
    CameraTypes _cameraType = CameraTypes::MainCam;
    std::vector<CameraData> _cameras;
    Platform::Ref<Platform::Node> _target;
    Platform::Ref<Platform::VirtualCamera> _vcam;
    float _horizontalMovementMin = 0.0f;
    float _horizonalMovementMax = 0.0f;
    float _VerticalMin = 0.0f;
    float _VerticalMax = 0.0f;
    float _zoomOutMin = 10.0f;
    float _zomOutMax = 20.0f;
    Platform::Ref<Helpers::TouchSystem::TouchHandler> _touchHandler;
    glm::vec3 touchStart{0.0f};
    Helpers::User::UserDataManager* _udm = nullptr;
    bool isNewCam = false;

    std::vector<MapCameraLimits> _mapLimits;
    int32_t _limitsMapID = -1;
    Platform::Ref<Platform::Camera> _mainCamera;
    Platform::Ref<Platform::EventSystem> _eventSystem;
    bool _subscribed = false;
};

}  // namespace Game::Camera
