#pragma once

#include <cstdint>
#include <string>

namespace Game::Flow {

// The states of the play scene. There is no member 0: a fresh state machine holds 0 until its
// first change.
enum class GameState : int32_t {
    LevelLoad = 1,
    GameView = 2,
    Level = 3,
    SuccessView = 4,
    FailView = 5,
};

// The member's name, or the number for a value that is no member.
inline std::string GameStateName(GameState state) {
    switch (state) {
        case GameState::LevelLoad: return "LevelLoad";
        case GameState::GameView: return "GameView";
        case GameState::Level: return "Level";
        case GameState::SuccessView: return "SuccessView";
        case GameState::FailView: return "FailView";
    }
    return std::to_string(static_cast<int32_t>(state));
}

}  // namespace Game::Flow
