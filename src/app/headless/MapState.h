#pragma once

#include "app/headless/StateJson.h"

namespace App {

class GameSession;

// The airplanes standing in the play scene: `airplanes`, one entry per map that has any in the
// scene or in its record, with the count per level (as text keys, levels 0 to 9), the record's
// total (`saved`) and whether the scene's airplanes are the record's, level for level
// (`matches_save`).
class MapState {
public:
    static void Write(GameSession& session, StateJson& state);
};

}  // namespace App
