#pragma once

#include <memory>

namespace Helpers::Analytics {
class AnalyticsManager;
}

namespace Game::PopupSystem {

// The store's in-app review service as the game reaches it: a review flow is requested, then
// launched with the information the request returned (none when the request failed). On the
// desktop there is no store: the prompt the player would see is recorded in the analytics journal
// as "store_review_prompt"; the rating helper waits a frame after each step as the store makes it wait.
class ReviewManager {
public:
    struct ReviewInfo {};

    static constexpr const char* kPromptEvent = "store_review_prompt";

    explicit ReviewManager(Helpers::Analytics::AnalyticsManager* analytics) : _analytics(analytics) {}

    std::shared_ptr<ReviewInfo> RequestReviewFlow() { return std::make_shared<ReviewInfo>(); }
    // Shows the prompt for that flow; the store does not tell whether the player rated.
    void LaunchReviewFlow(const ReviewInfo& info);

private:
    Helpers::Analytics::AnalyticsManager* _analytics;
};

}  // namespace Game::PopupSystem
