#pragma once

namespace Helpers::OrvoScenes {
class Composition;
}

namespace Game::Camera {

// The play scene's camera: the main rendering camera with its brain, the pan target, the two
// virtual cameras and the CameraManager, with the pan rectangle, zoom limits and start view of
// each map taken from the map files.
void InstallCamera(Helpers::OrvoScenes::Composition& composition);

}  // namespace Game::Camera
