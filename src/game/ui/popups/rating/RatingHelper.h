#pragma once

#include <memory>

#include "game/ui/popups/rating/ReviewManager.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace Platform {
class Engine;
}

namespace Game::PopupSystem {

// Asks the store's review service for its rating prompt. Lives from its first use to the end of the
// run on a node of its own; each request makes a new review manager, so two requests in a row run
// two review routines and the store decides what it shows.
class RatingHelper : public Platform::Component {
public:
    // Made on first use in `engine`, on a node "RatingHelper" that survives scene loads.
    static RatingHelper& Instance(Platform::Engine& engine);

    void OnRateClicked();
    // Review routines begun, for the runner and tests.
    int RequestsStarted() const { return _requestsStarted; }

private:
    Platform::Routine ReviewRoutine();

    static Platform::Ref<RatingHelper> _instance;

    std::unique_ptr<ReviewManager> _reviewManager;
    std::shared_ptr<ReviewManager::ReviewInfo> _playReviewInfo;
    int _requestsStarted = 0;
};

}  // namespace Game::PopupSystem
