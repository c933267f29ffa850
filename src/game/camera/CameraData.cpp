/*
 * Switches a camera's node on or off and aims its virtual camera at a target, doing nothing when
 * the node handle is empty.
 */
#include "game/camera/CameraData.h"

#include "platform/camera/VirtualCamera.h"
#include "platform/core/Node.h"

namespace Game::Camera {

namespace {
// How far the camera stands from what it looks at, along the view axis.
constexpr float kFollowDistance = 10.0f;
}  // namespace

void CameraData::ActiveCamera() {
    if (Platform::Node* node = cameraObj.Get()) node->SetActive(true);
}

void CameraData::DeactiveCamera() {
    if (Platform::Node* node = cameraObj.Get()) node->SetActive(false);
}

void CameraData::SetFollowTarget(Platform::Node* target) {
    Platform::Node* node = cameraObj.Get();
    if (!node) return;
    auto* camera = node->GetComponentInChildren<Platform::VirtualCamera>(true);
    if (!camera) return;
    // A null target gives both follow and look-at an empty handle.
    const Platform::Ref<Platform::Node> handle = target ? target->Handle() : Platform::Ref<Platform::Node>();
    camera->SetFollow(handle);
    camera->SetLookAt(handle);
    // The comparison is exact: z = 10 gives an offset of +10, while any other z, such as -10 or
    // 9.9, gives -10.
    const bool behindTheMap = camera->GetNode().Position().z == kFollowDistance;
    camera->SetFollowOffset({0.0f, 0.0f, behindTheMap ? kFollowDistance : -kFollowDistance});
}

}  // namespace Game::Camera
