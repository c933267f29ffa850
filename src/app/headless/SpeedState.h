#pragma once

#include "app/headless/StateJson.h"

namespace App {

class GameSession;

// The tap-to-speed values: `speed` with `MinSpeedAmount`, `MaxSpeedAmount` and the `rate` the
// airplanes fly at now (null while none flies).
class SpeedState {
public:
    static void Write(GameSession& session, StateJson& state);
};

}  // namespace App
