/*
 * Fills in the level caption and turns the title view's two buttons into calls. The settings
 * button is subscribed from Awake to OnDestroy and asks the popup controller for the settings
 * popup. The start button is armed when the view is shown, and its tap goes to the game state
 * manager.
 */
#include "game/ui/views/GameView.h"

#include <fmt/format.h>
#include <memory>

#include "framework/ui/ButtonBase.h"
#include "game/flow/GameStateManager.h"
#include "game/flow/LevelManager.h"
#include "game/ui/popups/system/PopupController.h"
#include "platform/ui/Text.h"

namespace Game::Views {

void GameView::OnInject(Game::Flow::GameStateManager& gameStateManager, const Game::Flow::LevelManager* levelManager) {
    _levelManager = levelManager;
    ViewBase::OnInject(gameStateManager);
}

void GameView::Awake() {
    if (auto* button = settingsButton.Get()) button->OnClickEvent += {this, &GameView::OnSettingsClicked};
}

void GameView::OnDestroy() {
    ViewBase::OnDestroy();
    if (auto* button = settingsButton.Get()) button->OnClickEvent -= {this, &GameView::OnSettingsClicked};
    // Still armed if the view goes away before a tap.
    if (auto* button = tapToStartButton.Get()) button->OnClickEvent -= {this, &GameView::OnTapToStart};
}

void GameView::OnObjectVisibilityChanged(bool isVisible) {
    if (!isVisible) return;
    // One-shot: the next tap starts, however often the view was shown meanwhile.
    if (auto* button = tapToStartButton.Get()) button->OnClickEvent.InvokeOnce += {this, &GameView::OnTapToStart};
    // Without a level manager the caption reads "Level 1".
    if (auto* text = levelText.Get())
        text->SetString(fmt::format("Level {0}", _levelManager ? _levelManager->CurrentLevelData().Level : 1));
}

void GameView::OnTapToStart() {
    if (auto* states = GameStateManager()) states->TapToStartTapped();
}

void GameView::OnSettingsClicked() {
    // The request waits its turn behind a different popup; if settings is already showing, the
    // controller drops it.
    if (auto* controller = popupController.Get())
        controller->Present(std::make_shared<Game::PopupSystem::PopupRequest>(Game::PopupSystem::PopupType::Settings),
                            true);
}

}  // namespace Game::Views
