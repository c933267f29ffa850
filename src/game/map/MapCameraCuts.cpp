/*
 * Translates the map's camera requests into two CameraManager calls, one that follows a node and
 * one for new maps and zones, which the requests tell apart by their flags.
 */
#include "game/map/MapCameraCuts.h"

#include "game/camera/CameraManager.h"
#include "platform/core/Component.h"

namespace Game::Map {

using Game::Camera::CameraManager;

void MapCameraCuts::FollowNewDestination(Platform::Node& destination) {
    CameraManager::SelectChangedFollowCamera(destination, true, false);
}

void MapCameraCuts::OpenNewMap(Platform::Node& firstZoneAnchor) {
    CameraManager::SelectChangedNewMapCamera(firstZoneAnchor, true);
}

void MapCameraCuts::OpenUnlockedZone(Platform::Node& zoneAnchor) {
    CameraManager::SelectChangedNewMapCamera(zoneAnchor, true);
}

void MapCameraCuts::ShowAvailableZone(Platform::Node& zoneAnchor) {
    CameraManager::SelectChangedNewMapCamera(zoneAnchor, false);
}

void MapCameraCuts::GlanceAtZone(Platform::Node& zoneAnchor) {
    CameraManager::SelectChangedFollowCamera(zoneAnchor, false, true);
}

// The camera check comes first, so no routine is started without a camera. The wait runs on the
// owner, not on the camera.
void MapCameraCuts::ReturnToPlayerCamera(Platform::Component& owner, float seconds) {
    if (!CameraManager::Instance()) return;
    owner.StartRoutine(CameraManager::SelectCamWait(seconds, Game::Camera::CameraTypes::MainCam));
}

// An empty result lets callers tell a missing camera from a real zoom value.
std::optional<float> MapCameraCuts::OrthographicSize() {
    const CameraManager* camera = CameraManager::Instance();
    if (!camera) return std::nullopt;
    return camera->OrthographicSize;
}

}  // namespace Game::Map
