#include "game/map/MapCameraCuts.h"

namespace Game::Map {

// The map camera (CameraManager) is not in the game yet; these become its calls when it is:
// SelectChangedFollowCamera(destination, true, false), SelectChangedNewMapCamera(anchor, true),
// SelectCamWait(seconds, MainCam) and its OrthographicSize.

void MapCameraCuts::FollowNewDestination(Platform::Node& /*destination*/) {}

void MapCameraCuts::OpenNewMap(Platform::Node& /*firstZoneAnchor*/) {}

void MapCameraCuts::ReturnToPlayerCamera(float /*seconds*/) {}

std::optional<float> MapCameraCuts::OrthographicSize() { return std::nullopt; }

}  // namespace Game::Map
