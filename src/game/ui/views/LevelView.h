#pragma once

#include <cstdint>

#include "framework/ads/InterstitialRequest.h"
#include "game/ui/views/ViewBase.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace Game::Config {
class GameConfigManager;
}
namespace Game::PopupSystem {
class PopupController;
}
namespace Helpers::Ads {
class AdManager;
}
namespace Helpers::UI {
class ButtonBase;
}

namespace Game::Views {

// The play screen with its heads-up display. From its wiring on it asks the advertising facade for
// an interstitial every `InterTimer` seconds of game time, whatever is shown; the facade's pacing
// decides whether one really shows. Its settings button opens the settings popup, so the switches
// can be reached during play.
class LevelView : public ViewBase {
public:
    static constexpr const char* kInterstitialSource = "level_view";

    Platform::Ref<Helpers::UI::ButtonBase> settingsButton;

    void OnInject(Game::Flow::GameStateManager& gameStateManager, const Game::Config::GameConfigManager* config,
                  Helpers::Ads::AdManager* adManager, Game::PopupSystem::PopupController* popupController);

    Game::Flow::GameState GameState() const override { return Game::Flow::GameState::Level; }
    const char* ViewName() const override { return "LevelView"; }
    float InterTimer() const { return _interTimer; }

protected:
    void Start() override;
    void OnObjectVisibilityChanged(bool isVisible) override;
    void OnDestroy() override;

private:
    Platform::Routine InterstitialLoop();
    void OnSettingsClicked();

    static float _interTimer;
    Helpers::Ads::InterstitialRequest _interstitialRequest;
    const Game::Config::GameConfigManager* _gameConfigManager = nullptr;
    Helpers::Ads::AdManager* _adManager = nullptr;
    Platform::Ref<Game::PopupSystem::PopupController> _popupController;
};

}  // namespace Game::Views
