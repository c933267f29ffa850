#pragma once

#include "app/StateJson.h"

namespace App {

class GameSession;

// The tap-to-speed values: `speed` with `MinSpeedAmount`, `MaxSpeedAmount` and whether the map is
// being tapped (`touching`, the fast pace).
class SpeedState {
public:
    static void Write(GameSession& session, StateJson& state);
};

}  // namespace App
