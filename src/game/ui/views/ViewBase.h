#pragma once

#include "game/flow/GameState.h"
#include "platform/core/Component.h"

namespace Game::Flow {
class GameStateManager;
}

namespace Game::Views {

// A full-screen view of one game state, on a canvas of its own node: shown when the state machine
// enters its state, hidden on every other. Visible means its canvas draws.
class ViewBase : public Platform::Component {
public:
    // Subscribes to the state machine and switches the view's node on.
    void OnInject(Game::Flow::GameStateManager& gameStateManager);

    virtual Game::Flow::GameState GameState() const = 0;
    // The class's name ("LevelView"), as the state line writes it.
    virtual const char* ViewName() const = 0;

    bool IsVisible() const;
    void SetVisibility(bool isVisible, bool includeChildren = false);

protected:
    // Runs after every change of visibility.
    virtual void OnObjectVisibilityChanged(bool /*isVisible*/) {}
    void OnDestroy() override;

    Game::Flow::GameStateManager* GameStateManager() const { return _gameStateManager; }

private:
    void OnStateChanged(Game::Flow::GameState newState);

    Game::Flow::GameStateManager* _gameStateManager = nullptr;
};

}  // namespace Game::Views
