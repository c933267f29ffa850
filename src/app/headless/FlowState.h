#pragma once

#include "app/headless/StateJson.h"

namespace App {

class GameSession;

// The clock, the scene on screen and the play scene's state: `time`, `frame`, `scene`, `state`.
class FlowState {
public:
    static void Write(GameSession& session, StateJson& state);
};

}  // namespace App
