#pragma once

#include "game/ui/views/ViewBase.h"
#include "platform/core/Ref.h"

namespace Helpers::UI {
class ButtonBase;
}

namespace Game::Views {

// The fail view: its retry button starts the level again.
class FailView : public ViewBase {
public:
    Platform::Ref<Helpers::UI::ButtonBase> retryButton;

    Game::Flow::GameState GameState() const override { return Game::Flow::GameState::FailView; }
    const char* ViewName() const override { return "FailView"; }

protected:
    void OnObjectVisibilityChanged(bool isVisible) override;
    void OnDestroy() override;

private:
    void OnRetry();
};

}  // namespace Game::Views
