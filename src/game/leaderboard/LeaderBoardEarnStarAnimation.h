#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace Platform {
class Node;
class UiRect;
}  // namespace Platform

namespace Game::LeaderBoard {

// The star that flies to the leaderboard button after a destination purchase: it opens where the
// purchase happened, then spins on its way to the button and disappears there.
class LeaderBoardEarnStarAnimation : public Platform::Component {
public:
    static constexpr float kOpenSeconds = 0.75f;
    static constexpr float kFlightSeconds = 1.5f;
    // One turn of the spinning star.
    static constexpr float kTurnSeconds = 0.6f;

    // --- scene wiring
    Platform::Ref<Platform::Node> _parent;
    Platform::Ref<Platform::UiRect> _currentPos;
    Platform::Ref<Platform::UiRect> _targetPos;
    Platform::Ref<Platform::UiRect> _rect;

    // Starts a star's flight; without a star on the play screen, nothing happens.
    static void Animation();

    bool IsFlying() const;

protected:
    static LeaderBoardEarnStarAnimation* Instance() { return _instance.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Routine StarRoutine();

    static Platform::Ref<LeaderBoardEarnStarAnimation> _instance;
};

}  // namespace Game::LeaderBoard
