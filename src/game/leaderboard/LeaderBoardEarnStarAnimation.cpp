/*
 * Runs the star's flight across the play screen on a parent node that is switched on for the
 * flight and off again when it lands. Awake records the instance and hides the parent, and
 * Animation shows it before starting StarRoutine. The routine scales the star up, starts an
 * endless spin and a timed move, and ends. The move's completion callback then does the clean-up,
 * so IsFlying stays true until that callback has run.
 */
#include "game/leaderboard/LeaderBoardEarnStarAnimation.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/UiRect.h"

namespace Game::LeaderBoard {

Platform::Ref<LeaderBoardEarnStarAnimation> LeaderBoardEarnStarAnimation::_instance;

void LeaderBoardEarnStarAnimation::Awake() {
    _instance = HandleAs<LeaderBoardEarnStarAnimation>();
    if (auto* parent = _parent.Get()) parent->SetActive(false);
}

void LeaderBoardEarnStarAnimation::OnDestroy() {
    // Clears the shared handle only if it still points here, so destroying an older star leaves a
    // newer one registered.
    if (_instance.Get() == this) _instance = nullptr;
}

void LeaderBoardEarnStarAnimation::Animation() {
    LeaderBoardEarnStarAnimation* star = Instance();
    if (!star) return;
    if (auto* parent = star->_parent.Get()) parent->SetActive(true);
    star->StartRoutine(star->StarRoutine());
}

bool LeaderBoardEarnStarAnimation::IsFlying() const {
    const auto* parent = _parent.Get();
    return parent && parent->ActiveInHierarchy();
}

Platform::Routine LeaderBoardEarnStarAnimation::StarRoutine() {
    Platform::UiRect* rect = _rect.Get();
    if (!rect) co_return;
    Platform::TweenEngine& tweens = GetEngine().tweens();
    Platform::Node& star = rect->GetNode();
    // Opening: the star grows out of nothing with a small overshoot.
    star.SetLocalScale(glm::vec3(0.0f));
    star.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    tweens.Scale(star, 1.0f, kOpenSeconds).SetEase(Platform::Ease::OutBack);
    // The move starts only after this wait, so a whole flight takes 0.75 + 1.5 = 2.25 seconds.
    co_await Platform::WaitSeconds{kOpenSeconds};

    // Spinning: half turns, for as long as the flight lasts.
    tweens
        .Rotate(star, glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 0.0f, 1.0f)), kTurnSeconds * 0.5f,
                Platform::Space::Local)
        .SetEase(Platform::Ease::Linear)
        .SetLoops(-1, Platform::LoopType::Restart);
    // Without a target the star moves to where it already is; the tween still completes and hides
    // the parent.
    const Platform::UiRect* target = _targetPos.Get();
    const glm::vec2 to = target ? target->AnchoredPosition() : rect->AnchoredPosition();
    // The callback holds a handle instead of `this`, because the component may be gone by the time
    // the move ends.
    tweens.MoveAnchored(_rect, to, kFlightSeconds).OnComplete([self = HandleAs<LeaderBoardEarnStarAnimation>()] {
        LeaderBoardEarnStarAnimation* animation = self.Get();
        Platform::UiRect* moved = animation ? animation->_rect.Get() : nullptr;
        if (!moved) return;
        // The spin loops without end, so it has to be killed before the rotation is reset, or it
        // would go on turning the star.
        animation->GetEngine().tweens().KillTarget(moved->GetNode());
        animation->GetEngine().tweens().KillTarget(*moved);
        moved->GetNode().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // StarRoutine never sets a starting position itself, so the next flight relies on this
        // return to the start.
        if (const Platform::UiRect* start = animation->_currentPos.Get())
            moved->SetAnchoredPosition(start->AnchoredPosition());
        if (auto* parent = animation->_parent.Get()) parent->SetActive(false);
    });
}

}  // namespace Game::LeaderBoard
