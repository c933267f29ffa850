#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Ease.h"

namespace Helpers::User {
class UserDataManager;
}
namespace Platform {
class CanvasGroup;
class Node;
class UiRect;
}  // namespace Platform

namespace Game::Views {

class MergeAnimation;

// Slides the play screen's panels out and back around the full-screen merge animation, and puts
// the coin display where the leaderboard layout wants it.
class LevelViewUIAnimation : public Platform::Component {
public:
    static LevelViewUIAnimation* Instance() { return _instance.Get(); }

    float _animationTime = 0.35f;
    Platform::Ease _animationEaseIn = Platform::Ease::InOutQuad;
    Platform::Ease _animationEaseOut = Platform::Ease::InOutQuad;
    Platform::Ref<Platform::UiRect> _topPanel;
    float _tpCurrentYPos = 0.0f;
    float _tpTargetYPos = 700.0f;
    Platform::Ref<Platform::UiRect> _middlePanel;
    float _mpCurrentXPos = 0.0f;
    float _mpTargetXPos = 1200.0f;
    Platform::Ref<Platform::UiRect> _bottomPanel;
    float _bpCurrentYPos = 0.0f;
    float _bpTargetYPos = -800.0f;
    Platform::Ref<Platform::Node> _mergeAnimationPanel;
    Platform::Ref<MergeAnimation> _mergeAnimationSkeleton;
    float _mergeAnimationTime = 3.0f;
    Platform::Ref<Platform::UiRect> _coinDisplayRect;
    // The coin display's x once the leaderboard button shows, and before.
    float _coinDisplayCurrentPos = 430.0f;
    float _coinDisplayTargetPos = 540.0f;

    // Takes the play screen's group fade from this node and places the coin display.
    void OnInject(Helpers::User::UserDataManager& udm);

    // Fades the play screen out (`isOpen`) or in and slides its panels to match, plays the merge
    // animation and brings everything back; with no instance, nothing happens.
    static void MergePanelAnimation(bool isOpen);
    // Moves the coin display to its place beside the leaderboard button.
    void ChangeCoinDisplayMovement();

    bool IsMergeAnimationPlaying() const;
    // The play screen is all there and takes taps: no merge animation, no panel away.
    bool IsPlayScreenShown() const;

private:
    Platform::Routine MergeRoutine();
    void Fade(bool open);
    void Slide(bool open);

    static Platform::Ref<LevelViewUIAnimation> _instance;

    Helpers::User::UserDataManager* _udm = nullptr;
    Platform::Ref<Platform::CanvasGroup> _canvasGroup;
};

}  // namespace Game::Views
