/*
 * Writes the map camera's target, size and view into the state JSON; without a camera manager the
 * `camera` key is still there, but null.
 */
#include "app/headless/CameraState.h"

#include "game/camera/CameraManager.h"
#include "platform/core/Node.h"

namespace App {

void CameraState::Write(GameSession&, StateJson& state) {
    const Game::Camera::CameraManager* camera = Game::Camera::CameraManager::Instance();
    if (!camera) {
        state["camera"] = nullptr;
        return;
    }
    StateJson out = StateJson::object();
    const Platform::Node* target = camera->Target();
    // A camera without a target still reports its size and view.
    out["target"] = target ? StateNumbers::Vector(target->Position()) : StateJson(nullptr);
    out["size"] = StateNumbers::Float(camera->OrthographicSize);
    out["view"] = camera->CameraType() == Game::Camera::CameraTypes::MainCam ? "MainCam" : "NewDestionationCam";
    state["camera"] = std::move(out);
}

}  // namespace App
