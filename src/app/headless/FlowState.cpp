/*
 * Takes the game time from the engine's frame counter, not from a real clock, so both fields
 * describe the same moment: frame 90 gives 90 / 60 = 1.5 seconds.
 */
#include "app/headless/FlowState.h"

#include "app/headless/GameSession.h"
#include "game/flow/GameState.h"
#include "game/flow/GameStateManager.h"
#include "platform/engine/Engine.h"

namespace App {

void FlowState::Write(GameSession& session, StateJson& state) {
    const Platform::Engine& engine = session.engine();
    const int64_t frames = engine.time().frameCount;
    // The game time at the end of the last frame run.
    state["time"] = static_cast<double>(frames) * GameSession::kFrameSeconds;
    state["frame"] = frames;
    state["scene"] = session.engine().ActiveScene().name;
    // Outside the play scene the key stays, with null as its value.
    if (const auto* states = session.States())
        state["state"] = Game::Flow::GameStateName(states->CurrentState());
    else
        state["state"] = nullptr;
}

}  // namespace App
