#pragma once

#include <memory>

#include "framework/events/OrvoEvent.h"
#include "game/flow/GameState.h"
#include "platform/core/Ref.h"

namespace Helpers::OrvoScenes {
class TransitionCanvas;
}

namespace Game::Flow {

// The state machine the play scene's screens follow. One per play scene. Every change is told
// through OnStateChanged and then the event of the new state; `LevelLoad` passes on to `Level`
// within the same call, so it is never current for longer than that call.
class GameStateManager {
public:
    GameStateManager() = default;
    ~GameStateManager();
    GameStateManager(const GameStateManager&) = delete;
    GameStateManager& operator=(const GameStateManager&) = delete;

    Helpers::OrvoEvents::OrvoEvent<GameState> OnStateChanged;
    Helpers::OrvoEvents::OrvoEvent<> OnLevelLoadState;
    Helpers::OrvoEvents::OrvoEvent<> OnGameViewState;
    Helpers::OrvoEvents::OrvoEvent<> OnLevelStarted;
    Helpers::OrvoEvents::OrvoEvent<> OnSuccessViewState;
    Helpers::OrvoEvents::OrvoEvent<> OnFailViewState;

    // The cover that hides the change from the tap-to-start screen to play.
    void OnInject(Helpers::OrvoScenes::TransitionCanvas* transitionCanvas);

    GameState CurrentState() const { return _currentState; }

    void ChangeState(GameState newState);
    void OnGameStart();
    // The operations below do nothing, and report nothing, outside the state they name.
    // From `GameView`: covers the screen, changes to `Level` behind the cover, then uncovers it.
    void TapToStartTapped();
    void LevelFail();
    void RetryTapped();
    void LevelSuccess();
    void SuccessEnded();

private:
    GameState _currentState{};
    Platform::Ref<Helpers::OrvoScenes::TransitionCanvas> _transitionCanvas;
    // The cover outlives the play scene: a fade it finishes later must find out that we are gone.
    std::shared_ptr<Platform::Lifeline> _life = std::make_shared<Platform::Lifeline>();
};

}  // namespace Game::Flow
