#pragma once

#include <cstdint>

namespace Game::Camera {

// The two views of the map.
enum class CameraTypes : int32_t {
    MainCam = 0,             // the player's camera: pan and pinch zoom
    NewDestionationCam = 1,  // follows a newly bought destination or an unlocked zone for a few seconds
};

}  // namespace Game::Camera
