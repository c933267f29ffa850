/*
 * Runs the level view's settings button, banner and interstitial loop. OnInject stores the
 * managers and sets the interval, and Start launches the loop, which waits for the interval and
 * then asks the ad manager for an interstitial, again and again. OnInject has to come before
 * Start, or the first wait uses whatever interval was there before.
 */
#include "game/ui/views/LevelView.h"

#include <memory>

#include "framework/ads/AdManager.h"
#include "framework/ui/ButtonBase.h"
#include "game/config/GameConfigManager.h"
#include "game/ui/popups/system/PopupController.h"
#include "platform/routines/Waits.h"

namespace Game::Views {

// Shared by all instances: the latest OnInject sets it, and a running loop picks up the new value
// at its next wait.
float LevelView::_interTimer = 0.0f;

void LevelView::OnInject(Game::Flow::GameStateManager& gameStateManager, const Game::Config::GameConfigManager* config,
                         Helpers::Ads::AdManager* adManager, Game::PopupSystem::PopupController* popupController) {
    _gameConfigManager = config;
    _adManager = adManager;
    if (popupController) _popupController = popupController->HandleAs<Game::PopupSystem::PopupController>();
    _interstitialRequest.Source = kInterstitialSource;
    _interTimer = static_cast<float>(config ? config->GetConfig().InterTimer
                                            : Game::Config::GameConfigManager::kDefaultInterTimer);
    if (auto* button = settingsButton.Get()) button->OnClickEvent += {this, &LevelView::OnSettingsClicked};
    ViewBase::OnInject(gameStateManager);
}

void LevelView::Start() { StartRoutine(InterstitialLoop()); }

void LevelView::OnDestroy() {
    ViewBase::OnDestroy();
    if (auto* button = settingsButton.Get()) button->OnClickEvent -= {this, &LevelView::OnSettingsClicked};
}

void LevelView::OnObjectVisibilityChanged(bool isVisible) {
    if (isVisible && _adManager) _adManager->ShowBanner();
}

Platform::Routine LevelView::InterstitialLoop() {
    while (true) {
        // A zero interval must not ask every frame for ever within one frame.
        if (_interTimer > 0.0f)
            co_await Platform::WaitSeconds{_interTimer};
        else
            co_await Platform::NextFrame{};
        // The wait comes first, so an interval of 30 gives requests at about 30, 60 and 90 seconds
        // after Start, with none at the start itself.
        if (_adManager) _adManager->ShowInterstitialAd(_interstitialRequest);
    }
}

void LevelView::OnSettingsClicked() {
    if (auto* controller = _popupController.Get())
        controller->Present(std::make_shared<Game::PopupSystem::PopupRequest>(Game::PopupSystem::PopupType::Settings),
                            true);
}

}  // namespace Game::Views
