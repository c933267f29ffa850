/*
 * Carries a level from its data to its result, driven by state changes. OnInject has to come
 * before Start, because Start merely asks for `LevelLoad` and relies on OnStateChanged to answer
 * by making the level record. The same handler starts the level on `Level`, and the record then
 * supplies the number and earnings used by the start, failure and completion steps. The handlers
 * added in OnInject and Awake are taken off in OnDestroy, so neither signal can reach a destroyed
 * component.
 */
#include "game/flow/LevelManager.h"

#include "framework/analytics/AnalyticsManager.h"
#include "framework/logging/LogManager.h"
#include "game/flow/GameStateManager.h"
#include "game/flow/LevelDataManager.h"
#include "game/user/UserDataManager.h"
#include "platform/engine/Engine.h"

namespace Game::Flow {

using Helpers::Logging::LogManager;

void LevelManager::OnInject(GameStateManager& gameStateManager, LevelDataManager& levelDataManager,
                            Helpers::User::UserDataManager& userDataManager,
                            Helpers::Analytics::AnalyticsManager* analytics) {
    _gameStateManager = &gameStateManager;
    _levelDataManager = &levelDataManager;
    _userDataManager = &userDataManager;
    _analytics = analytics;
    _gameStateManager->OnStateChanged += {this, &LevelManager::OnStateChanged};
}

void LevelManager::Awake() {
    // The returned number is kept because OnDestroy needs it to disconnect this very handler.
    _focusConnection =
        GetEngine().application().focusChanged.Connect([this](bool hasFocus) { OnFocusChanged(hasFocus); });
}

void LevelManager::Start() {
    if (_gameStateManager) _gameStateManager->ChangeState(GameState::LevelLoad);
}

void LevelManager::OnDestroy() {
    GetEngine().application().focusChanged.Disconnect(_focusConnection);
    if (_gameStateManager) _gameStateManager->OnStateChanged -= {this, &LevelManager::OnStateChanged};
}

void LevelManager::OnStateChanged(GameState state) {
    if (state == GameState::Level) {
        StartLevel();
    } else if (state == GameState::LevelLoad) {
        CreateLevelData();
    }
}

void LevelManager::CreateLevelData() {
    if (!_userDataManager || !_levelDataManager) return;
    const auto& progress = _userDataManager->Progress;
    // The record is filled from the progress as it stands now and is not refreshed before the next
    // call.
    _currentLevelData = _levelDataManager->GetLevelDataFor(progress.Level, progress.CoinAmount);
    if (_analytics) _analytics->SetLevel(_currentLevelData.Level);
}

void LevelManager::StartLevel() {
    LogManager::Info("Started Level " + std::to_string(_currentLevelData.Level));
    if (_analytics) _analytics->LevelStarted(_currentLevelData.Level);
}

void LevelManager::LevelFailed() {
    if (_gameStateManager && _gameStateManager->CurrentState() == GameState::Level)
        _gameStateManager->ChangeState(GameState::FailView);
    if (_analytics) _analytics->LevelFailed(_currentLevelData.Level);
}

void LevelManager::LevelComplete() {
    // Reports the number in the record, the level just played; LevelPassed below raises the saved
    // counter, not this record.
    if (_analytics) _analytics->LevelCompleted(_currentLevelData.Level);
    if (_userDataManager) {
        _userDataManager->LevelPassed();
        _userDataManager->CoinEarned(_currentLevelData.EarningsInLevel);
    }
    if (_gameStateManager && _gameStateManager->CurrentState() == GameState::Level)
        _gameStateManager->ChangeState(GameState::SuccessView);
}

void LevelManager::OnFocusChanged(bool) { Save(); }

void LevelManager::Save() {
    // A failed save is logged by the manager; the record stays in memory and the next save tries again.
    if (_userDataManager) _userDataManager->Save();
}

}  // namespace Game::Flow
