/*
 * Moves the play scene between its states and announces each move. Screens and the level flow call
 * the named operations, which check the current state and then go through `ChangeState`, the one
 * place that stores it. Only leaving the tap-to-start screen can wait, for the cover to close.
 */
#include "game/flow/GameStateManager.h"

#include "framework/logging/LogManager.h"
#include "framework/scenes/TransitionCanvas.h"

namespace Game::Flow {

using Helpers::Logging::LogManager;

// Tells a cover callback that is still pending not to touch this object.
GameStateManager::~GameStateManager() { _life->alive = false; }

void GameStateManager::OnInject(Helpers::OrvoScenes::TransitionCanvas* transitionCanvas) {
    _transitionCanvas = transitionCanvas ? transitionCanvas->HandleAs<Helpers::OrvoScenes::TransitionCanvas>()
                                         : Platform::Ref<Helpers::OrvoScenes::TransitionCanvas>{};
}

void GameStateManager::ChangeState(GameState newState) {
    LogManager::Info("Game State Changed " + GameStateName(newState));
    // Stored before any event fires, so listeners that ask for the current state see the new one.
    _currentState = newState;
    OnStateChanged.SafeInvoke(newState);
    switch (newState) {
        case GameState::LevelLoad:
            OnLevelLoadState.SafeInvoke();
            // Listeners hear, in order: state changed to `LevelLoad`, level load, state changed to
            // `Level`, level started.
            ChangeState(GameState::Level);
            break;
        case GameState::GameView: OnGameViewState.SafeInvoke(); break;
        case GameState::Level: OnLevelStarted.SafeInvoke(); break;
        case GameState::SuccessView: OnSuccessViewState.SafeInvoke(); break;
        case GameState::FailView: OnFailViewState.SafeInvoke(); break;
    }
}

void GameStateManager::OnGameStart() { ChangeState(GameState::LevelLoad); }

void GameStateManager::TapToStartTapped() {
    if (_currentState != GameState::GameView) return;
    auto* cover = _transitionCanvas.Get();
    if (!cover) {
        // Without a cover there is nothing to hide the change behind.
        ChangeState(GameState::Level);
        return;
    }
    // The state stays `GameView` until the cover calls back. The life flag is captured by value
    // and checked before `this` is used.
    cover->Show([this, life = _life, handle = _transitionCanvas] {
        if (!life->alive) return;
        ChangeState(GameState::Level);
        if (auto* shown = handle.Get()) shown->Hide();
    });
}

void GameStateManager::LevelFail() {
    if (_currentState == GameState::Level) ChangeState(GameState::FailView);
}

void GameStateManager::RetryTapped() {
    if (_currentState == GameState::FailView) ChangeState(GameState::LevelLoad);
}

void GameStateManager::LevelSuccess() {
    if (_currentState == GameState::Level) ChangeState(GameState::SuccessView);
}

void GameStateManager::SuccessEnded() {
    if (_currentState == GameState::SuccessView) ChangeState(GameState::LevelLoad);
}

}  // namespace Game::Flow
