#pragma once

#include <string>

#include "game/camera/CameraTypes.h"
#include "platform/core/Ref.h"

namespace Platform {
class Node;
}

namespace Game::Camera {

// One view of the map: the node that carries its virtual camera. Activating the node makes the
// virtual camera a candidate for the brain.
struct CameraData {
    std::string name;  // a label for people reading the scene
    CameraTypes cameraType = CameraTypes::MainCam;
    Platform::Ref<Platform::Node> cameraObj;

    void ActiveCamera();
    void DeactiveCamera();
    // Points the node's virtual camera at the target: it follows it and looks at it, from in front
    // of the map (or from behind it, for a camera that stands at z = 10).
    void SetFollowTarget(Platform::Node* target);
};

}  // namespace Game::Camera
