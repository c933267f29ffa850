/*
 * Records the launched review prompt as an analytics event, or does nothing without an analytics
 * manager.
 */
#include "game/ui/popups/rating/ReviewManager.h"

#include "framework/analytics/AnalyticsManager.h"

namespace Game::PopupSystem {

void ReviewManager::LaunchReviewFlow(const ReviewInfo&) {
    if (_analytics) _analytics->Event(kPromptEvent);
}

}  // namespace Game::PopupSystem
