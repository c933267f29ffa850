#pragma once

#include "app/headless/StateJson.h"

namespace App {

class GameSession;

// The player's record: `coins`, `coin_text`, `level`, `current_map`, `maps` (the map records as
// the save file holds them) and `flights_completed`.
class PlayerState {
public:
    static void Write(GameSession& session, StateJson& state);
};

}  // namespace App
