/*
 * Builds the map camera for tests and makes the touches that drive it. The rig wires a pan target,
 * two virtual cameras and the manager into an engine, and hands back pointers so a test can read
 * or move each part. The touch helpers put one set of touches per frame on the headless backend;
 * nothing happens until the test runs those frames.
 */
#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/camera/CameraManager.h"
#include "game/user/UserDataManager.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/input/Touch.h"

namespace Testing {

// The map camera as the play scene has it, with limits of the test's choosing: a main camera with
// its brain, the pan target, the player's virtual camera following it and the new-place camera.
struct CameraRig {
    struct Options {
        glm::vec3 targetStart{0.0f};
        float lens = 15.0f;
        glm::vec2 panMin{-5.0f, -8.0f};
        glm::vec2 panMax{5.0f, 8.0f};
        float zoomOutMin = 10.0f;
        float zoomOutMax = 20.0f;
        float blendSeconds = 0.5f;
    };

    // Bare pointers into nodes and components made through the engine. They are good only as long
    // as those live, so a rig must not be used after its engine or its nodes are destroyed.
    Platform::Camera* camera = nullptr;
    Platform::CameraBrain* brain = nullptr;
    Platform::Node* target = nullptr;
    Platform::VirtualCamera* mainCam = nullptr;
    Platform::VirtualCamera* newPlaceCam = nullptr;
    Game::Camera::CameraManager* manager = nullptr;

    // The record in `udm` must already hold any saved place, because the pan target may stand
    // there instead of at `targetStart` when this returns.
    static CameraRig Build(Platform::Engine& engine, Helpers::User::UserDataManager& udm, const Options& options) {
        using Game::Camera::CameraData;
        using Game::Camera::CameraTypes;
        CameraRig rig;
        engine.BeginBuild();
        Platform::Node& main = engine.CreateNode("Main Camera");
        rig.camera = &main.AddComponent<Platform::Camera>();
        rig.brain = &main.AddComponent<Platform::CameraBrain>();
        rig.brain->SetDefaultBlendTime(options.blendSeconds);

        Platform::Node& root = engine.CreateNode("CameraManager");
        rig.target = &root.CreateChild("CameraTarget");
        rig.target->SetPosition(options.targetStart);
        Platform::Node& mainNode = root.CreateChild("MainCam");
        rig.mainCam = &mainNode.AddComponent<Platform::VirtualCamera>();
        rig.mainCam->SetFollow(rig.target->Handle());
        rig.mainCam->SetOrthographicSize(options.lens);
        Platform::Node& newNode = root.CreateChild("NewDestionationCam");
        newNode.SetPosition({0.0f, 0.0f, -10.0f});
        rig.newPlaceCam = &newNode.AddComponent<Platform::VirtualCamera>();
        rig.newPlaceCam->SetOrthographicSize(10.0f);
        // Only the player's camera is active at the start; a cut turns this one on and the other
        // off.
        newNode.SetActive(false);

        std::vector<CameraData> cameras{{"Main", CameraTypes::MainCam, mainNode.Handle()},
                                        {"New place", CameraTypes::NewDestionationCam, newNode.Handle()}};
        // Comes after the nodes it refers to: the manager takes both cameras by handle, and the
        // target and the player's camera by reference.
        rig.manager = &root.AddComponent<Game::Camera::CameraManager>(std::move(cameras), *rig.target, *rig.mainCam);
        rig.manager->OnInject(udm);
        rig.manager->SetPanRectangle(options.panMin, options.panMax);
        rig.manager->SetZoomLimits(options.zoomOutMin, options.zoomOutMax);
        engine.EndBuild();
        return rig;
    }
};

// The delta stays zero unless given, which suits a finger going down, resting or lifting.
inline Platform::Touch Finger(int id, glm::vec2 position, Platform::TouchPhase phase,
                              glm::vec2 delta = glm::vec2(0.0f)) {
    Platform::Touch touch;
    touch.fingerId = id;
    touch.position = position;
    touch.deltaPosition = delta;
    touch.phase = phase;
    return touch;
}

// Queues one finger's drag from `from` to `to` in `steps` moves, then its lift: steps + 2 frames.
inline int QueueDrag(Platform::HeadlessBackend& backend, glm::vec2 from, glm::vec2 to, int steps = 4, int finger = 0) {
    using Platform::TouchPhase;
    backend.QueueFrameTouches({Finger(finger, from, TouchPhase::Began)});
    glm::vec2 last = from;
    for (int i = 1; i <= steps; ++i) {
        // Each point is worked out from `from`, not from the point before, so rounding does not
        // build up over the steps.
        const glm::vec2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
        // The delta is the move since the last frame, not since the touch down: 96 pixels in 4
        // steps give 24 each.
        backend.QueueFrameTouches({Finger(finger, at, TouchPhase::Moved, at - last)});
        last = at;
    }
    backend.QueueFrameTouches({Finger(finger, to, TouchPhase::Ended)});
    // The caller passes this to Frames to play the whole drag, or one less to stop before the
    // lift.
    return steps + 2;
}

}  // namespace Testing
