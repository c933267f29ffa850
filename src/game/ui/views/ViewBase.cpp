/*
 * Ties a view's canvas to the state machine. Each state change is compared with the view's own
 * state, and SetVisibility is called only if IsVisible disagrees with the outcome; OnInject runs
 * the same comparison once for the state already in force.
 */
#include "game/ui/views/ViewBase.h"

#include <vector>

#include "game/flow/GameStateManager.h"
#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"

namespace Game::Views {

void ViewBase::OnInject(Game::Flow::GameStateManager& gameStateManager) {
    _gameStateManager = &gameStateManager;
    gameStateManager.OnStateChanged += {this, &ViewBase::OnStateChanged};
    GetNode().SetActive(true);
    // A view of another state than the present one starts hidden.
    OnStateChanged(gameStateManager.CurrentState());
}

// A derived view that overrides this has to call it, or the state machine keeps a handler to a
// destroyed view.
void ViewBase::OnDestroy() {
    if (_gameStateManager) _gameStateManager->OnStateChanged -= {this, &ViewBase::OnStateChanged};
}

bool ViewBase::IsVisible() const {
    const auto* canvas = GetNode().GetComponent<Platform::Canvas>();
    return canvas && canvas->Enabled();
}

// Called directly, this runs the hook even if the visibility stays the same.
void ViewBase::SetVisibility(bool isVisible, bool includeChildren) {
    if (auto* canvas = GetNode().GetComponent<Platform::Canvas>()) canvas->SetEnabled(isVisible);
    if (includeChildren) {
        std::vector<Platform::Canvas*> nested;
        GetNode().GetComponentsInChildren(nested, true);
        for (Platform::Canvas* canvas : nested) canvas->SetEnabled(isVisible);
    }
    OnObjectVisibilityChanged(isVisible);
}

void ViewBase::OnStateChanged(Game::Flow::GameState newState) {
    const bool mine = newState == GameState();
    if (mine && !IsVisible())
        SetVisibility(true);
    else if (!mine && IsVisible())
        SetVisibility(false);
}

}  // namespace Game::Views
