/*
 * Clears the play screen away for the merge animation and brings it back afterwards.
 * MergePanelAnimation starts the fade and the slide on the registered instance and leaves the rest
 * to a routine, which shows the merge panel, waits, hides it and then fades and slides everything
 * in. The canvas group's enabled flag and the merge panel's active flag double as the state that
 * IsPlayScreenShown reads. OnInject has to run first, since it registers the instance and finds
 * the group.
 */
#include "game/ui/views/LevelViewUIAnimation.h"

#include "game/config/GameConstants.h"
#include "game/ui/views/MergeAnimation.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/routines/Waits.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiRect.h"

namespace Game::Views {

Platform::Ref<LevelViewUIAnimation> LevelViewUIAnimation::_instance;

void LevelViewUIAnimation::OnInject(Helpers::User::UserDataManager& udm) {
    _udm = &udm;
    if (auto* group = GetNode().GetComponent<Platform::CanvasGroup>()) {
        _canvasGroup = group->HandleAs<Platform::CanvasGroup>();
        // The fade applies only around the merge animation.
        group->SetEnabled(false);
    }
    _instance = HandleAs<LevelViewUIAnimation>();
    const auto& progress = udm.Progress;
    // On map 0, below the destination count that brings the leaderboard button, the coin display
    // sits at the target x, 540 by default. Its y is kept.
    if (progress.CurrentMapID == 0 &&
        progress.DestinationButtonLevel < Game::Config::GameConstants::values.LeaderBoardShowDestinationCount)
        if (Platform::UiRect* rect = _coinDisplayRect.Get())
            rect->SetAnchoredPosition({_coinDisplayTargetPos, rect->AnchoredPosition().y});
}

void LevelViewUIAnimation::MergePanelAnimation(bool isOpen) {
    LevelViewUIAnimation* instance = Instance();
    if (!instance) return;
    instance->Fade(!isOpen);
    instance->Slide(!isOpen);
    instance->StartRoutine(instance->MergeRoutine());
}

// With the default times the panel appears at 0.35 s, while the 0.7 s fade out is still running,
// and goes at 3.35 s. The slide back then ends at 3.7 s and the fade in at 4.05 s.
Platform::Routine LevelViewUIAnimation::MergeRoutine() {
    co_await Platform::WaitSeconds{_animationTime};
    if (Platform::Node* panel = _mergeAnimationPanel.Get()) panel->SetActive(true);
    if (MergeAnimation* animation = _mergeAnimationSkeleton.Get()) animation->Play("animation", 0);
    co_await Platform::WaitSeconds{_mergeAnimationTime};
    if (Platform::Node* panel = _mergeAnimationPanel.Get()) panel->SetActive(false);
    Fade(true);
    Slide(true);
}

void LevelViewUIAnimation::ChangeCoinDisplayMovement() {
    if (Platform::UiRect* rect = _coinDisplayRect.Get())
        rect->SetAnchoredPosition({_coinDisplayCurrentPos, rect->AnchoredPosition().y});
}

// The panel stays active for the whole of _mergeAnimationTime, so this remains true after the
// animation itself has come to rest, at 1.85 s of the default 3 s.
bool LevelViewUIAnimation::IsMergeAnimationPlaying() const {
    const Platform::Node* panel = _mergeAnimationPanel.Get();
    return panel && panel->ActiveSelf();
}

bool LevelViewUIAnimation::IsPlayScreenShown() const {
    if (IsMergeAnimationPlaying()) return false;
    // The group fade is switched off once the play screen has faded back in.
    const Platform::CanvasGroup* group = _canvasGroup.Get();
    return !group || !group->Enabled();
}

void LevelViewUIAnimation::Fade(bool open) {
    Platform::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    auto& tweens = GetEngine().tweens();
    tweens.KillTarget(*group);
    // The group has to be on for its alpha to count, and while it is on IsPlayScreenShown stays
    // false.
    group->SetEnabled(true);
    if (open) {
        tweens.Fade(_canvasGroup, 1.0f, 2.0f * _animationTime)
            .SetEase(_animationEaseIn)
            .OnComplete([ref = _canvasGroup] {
                // Off entirely, so that its non-interactive settings no longer apply.
                if (Platform::CanvasGroup* alive = ref.Get()) {
                    alive->SetInteractable(true);
                    alive->SetBlocksRaycasts(true);
                    alive->SetEnabled(false);
                }
            });
    } else {
        // Taps are refused from the first moment of the fade out, not from its end; only a
        // completed fade in accepts them again.
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
        tweens.Fade(_canvasGroup, 0.0f, 2.0f * _animationTime).SetEase(_animationEaseOut);
    }
}

void LevelViewUIAnimation::Slide(bool open) {
    auto& tweens = GetEngine().tweens();
    const auto slide = [&](const Platform::Ref<Platform::UiRect>& panel, glm::vec2 shown, glm::vec2 hidden) {
        Platform::UiRect* rect = panel.Get();
        if (!rect) return;
        tweens.KillTarget(*rect);
        tweens.MoveAnchored(panel, open ? shown : hidden, _animationTime).SetEase(_animationEaseIn);
    };
    slide(_topPanel, {0.0f, _tpCurrentYPos}, {0.0f, _tpTargetYPos});
    slide(_middlePanel, {_mpCurrentXPos, 0.0f}, {_mpTargetXPos, 0.0f});
    slide(_bottomPanel, {0.0f, _bpCurrentYPos}, {0.0f, _bpTargetYPos});
}

}  // namespace Game::Views
