#pragma once

#include "app/StateJson.h"

namespace App {

class GameSession;

// The airplanes standing in the play scene: `airplanes`, one entry per map that has any, with the
// count per level (as text keys, levels 0 to 9).
class MapState {
public:
    static void Write(GameSession& session, StateJson& state);
};

}  // namespace App
