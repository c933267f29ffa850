#pragma once

#include <cstddef>

#include "game/flow/GameState.h"
#include "game/flow/LevelData.h"
#include "platform/core/Component.h"

namespace Helpers::Analytics {
class AnalyticsManager;
}
namespace Helpers::User {
class UserDataManager;
}

namespace Game::Flow {

class GameStateManager;
class LevelDataManager;

// The level flow of the play scene: enters the state machine on its first frame, makes the level
// record on `LevelLoad`, reports the level's start on `Level`, and saves the player's progress
// whenever the application gains or loses focus.
class LevelManager : public Platform::Component {
public:
    // Subscribes the state handler; unsubscribed when this component is destroyed. Without an
    // analytics facade, nothing is reported.
    void OnInject(GameStateManager& gameStateManager, LevelDataManager& levelDataManager,
                  Helpers::User::UserDataManager& userDataManager, Helpers::Analytics::AnalyticsManager* analytics);

    // Set only here; anyone may read it.
    const LevelData& CurrentLevelData() const { return _currentLevelData; }

    void CreateLevelData();
    void StartLevel();
    // Changes to `FailView` when playing; reports the failure in any state.
    void LevelFailed();
    // Raises the level counter, credits the level's earnings and reports the completion in any
    // state; changes to `SuccessView` only when playing.
    void LevelComplete();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnStateChanged(GameState state);
    void OnFocusChanged(bool hasFocus);
    void Save();

    GameStateManager* _gameStateManager = nullptr;
    LevelDataManager* _levelDataManager = nullptr;
    Helpers::User::UserDataManager* _userDataManager = nullptr;
    Helpers::Analytics::AnalyticsManager* _analytics = nullptr;
    LevelData _currentLevelData;
    size_t _focusConnection = 0;
};

}  // namespace Game::Flow
