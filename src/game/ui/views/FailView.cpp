/*
 * Arms the retry button for one tap when the view becomes visible, passes that tap to the game
 * state manager, and drops the subscription when the view is destroyed.
 */
#include "game/ui/views/FailView.h"

#include "framework/ui/ButtonBase.h"
#include "game/flow/GameStateManager.h"

namespace Game::Views {

void FailView::OnObjectVisibilityChanged(bool isVisible) {
    if (!isVisible) return;
    if (auto* button = retryButton.Get()) button->OnClickEvent.InvokeOnce += {this, &FailView::OnRetry};
}

void FailView::OnDestroy() {
    ViewBase::OnDestroy();
    if (auto* button = retryButton.Get()) button->OnClickEvent -= {this, &FailView::OnRetry};
}

void FailView::OnRetry() {
    if (auto* states = GameStateManager()) states->RetryTapped();
}

}  // namespace Game::Views
