#pragma once

#include "app/headless/StateJson.h"

namespace App {

class GameSession;

// The map camera: `camera` with the pan target, the orthographic size and the view shown
// (`MainCam` or `NewDestionationCam`); null without a map camera.
class CameraState {
public:
    static void Write(GameSession& session, StateJson& state);
};

}  // namespace App
