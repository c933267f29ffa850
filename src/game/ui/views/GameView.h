/*
 * Declares a view whose buttons, caption and popup controller are public references to be set from
 * outside, while its managers arrive through OnInject.
 */
#pragma once

#include "game/ui/views/ViewBase.h"
#include "platform/core/Ref.h"

namespace Game::Flow {
class LevelManager;
}
namespace Game::PopupSystem {
class PopupController;
}
namespace Helpers::UI {
class ButtonBase;
}
namespace Platform {
class Text;
}

namespace Game::Views {

// The title view: "Level N", a tap anywhere starts, and the settings button.
class GameView : public ViewBase {
public:
    Platform::Ref<Helpers::UI::ButtonBase> tapToStartButton;
    Platform::Ref<Platform::Text> levelText;
    // Awake subscribes to it, so it has to be set before then.
    Platform::Ref<Helpers::UI::ButtonBase> settingsButton;
    // May be empty; a tap on settings then does nothing.
    Platform::Ref<Game::PopupSystem::PopupController> popupController;

    void OnInject(Game::Flow::GameStateManager& gameStateManager, const Game::Flow::LevelManager* levelManager);

    Game::Flow::GameState GameState() const override { return Game::Flow::GameState::GameView; }
    const char* ViewName() const override { return "GameView"; }

protected:
    void Awake() override;
    void OnObjectVisibilityChanged(bool isVisible) override;
    void OnDestroy() override;

private:
    void OnTapToStart();
    void OnSettingsClicked();

    // Not owned, and may be null. It is read when the view is shown, so the manager must still
    // exist then.
    const Game::Flow::LevelManager* _levelManager = nullptr;
};

}  // namespace Game::Views
