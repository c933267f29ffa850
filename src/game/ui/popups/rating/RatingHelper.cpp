/*
 * Keeps one rating helper per running engine and plays the review flow as a routine: request, wait
 * a frame, launch, wait a frame, release.
 */
#include "game/ui/popups/rating/RatingHelper.h"

#include "framework/analytics/AnalyticsManager.h"
#include "framework/scenes/ServiceContext.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/routines/Waits.h"

namespace Game::PopupSystem {

Platform::Ref<RatingHelper> RatingHelper::_instance;

RatingHelper& RatingHelper::Instance(Platform::Engine& engine) {
    // A helper of an engine that has gone is gone with it.
    if (RatingHelper* helper = _instance.Get(); helper && &helper->GetEngine() == &engine) return *helper;
    Platform::Node& node = engine.CreateNode("RatingHelper");
    node.KeepAcrossScenes();
    RatingHelper& helper = node.AddComponent<RatingHelper>();
    // Held as a ref, not a pointer: once the helper is destroyed it reads as null and the next
    // call makes a new one.
    _instance = helper.HandleAs<RatingHelper>();
    return helper;
}

void RatingHelper::OnRateClicked() {
    ++_requestsStarted;
    StartRoutine(ReviewRoutine());
}

Platform::Routine RatingHelper::ReviewRoutine() {
    // Stays null when the engine has no project context; the review manager then launches without
    // recording an event.
    Helpers::Analytics::AnalyticsManager* analytics = nullptr;
    if (auto* project = Helpers::OrvoScenes::ServiceContext::FindProject(GetEngine()))
        analytics = project->Services().Find<Helpers::Analytics::AnalyticsManager>();
    _reviewManager = std::make_unique<ReviewManager>(analytics);
    std::shared_ptr<ReviewManager::ReviewInfo> info = _reviewManager->RequestReviewFlow();
    co_await Platform::NextFrame{};
    // A failed request ends quietly: nothing shown, nothing retried.
    if (!info) co_return;
    // Stored and used with no wait in between, so another routine running at the same time can't
    // clear it before it is dereferenced.
    _playReviewInfo = std::move(info);
    _reviewManager->LaunchReviewFlow(*_playReviewInfo);
    co_await Platform::NextFrame{};
    _playReviewInfo = nullptr;
}

}  // namespace Game::PopupSystem
