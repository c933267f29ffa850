/*
 * Decides from the player's progress whether the leaderboard button is visible, and runs its
 * first-use hint. `OnInject` stores the services and calls `ActiveControl`, which sets the canvas
 * group and then calls `TutorialControl` to start or end the hint. A click records the tutorial as
 * done, opens the popup and calls `TutorialControl` again. The group's alpha doubles as the shown
 * state that the other methods read.
 */
#include "game/leaderboard/Button_LeaderBoard.h"

#include "framework/ui/ButtonBase.h"
#include "game/camera/CameraManager.h"
#include "game/config/GameConstants.h"
#include "game/leaderboard/LeaderB_Popup.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiRect.h"

namespace Game::LeaderBoard {

Platform::Ref<Button_LeaderBoard> Button_LeaderBoard::_instance;

void Button_LeaderBoard::OnInject(const LeaderBoardServices& services) {
    _services = services;
    _instance = HandleAs<Button_LeaderBoard>();
    ActiveControl();
}

void Button_LeaderBoard::Start() {
    if (auto* button = _button.Get()) button->OnClickEvent.SubscribeOnce += {this, &Button_LeaderBoard::OnClick};
}

void Button_LeaderBoard::OnDestroy() {
    if (auto* button = _button.Get()) button->OnClickEvent -= {this, &Button_LeaderBoard::OnClick};
    // Cleared only if it still points here, so destroying an old button does not wipe out a newer
    // one that has registered itself.
    if (_instance.Get() == this) _instance = nullptr;
}

void Button_LeaderBoard::ActiveControl() {
    const auto* udm = _services.udm;
    // On map 0 the destination level must reach the configured count; with a count of 5, level 4
    // hides the button and level 5 shows it. Any other map shows it at once, and missing user data
    // hides it.
    const bool shown = udm && (udm->Progress.CurrentMapID != 0 ||
                               udm->Progress.DestinationButtonLevel >=
                                   Game::Config::GameConstants::values.LeaderBoardShowDestinationCount);
    if (auto* group = _canvasGroup.Get()) {
        // Hiding goes through the group and leaves the node active, so input has to be switched
        // off along with the alpha.
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->SetInteractable(shown);
        group->SetBlocksRaycasts(shown);
    }
    TutorialControl();
}

void Button_LeaderBoard::TutorialControl() {
    const auto* group = _canvasGroup.Get();
    // A hidden button gets no hint, which is why `ActiveControl` sets the alpha before calling
    // this.
    if (!group || group->Alpha() < 1.0f || !_services.udm) return;
    Platform::TweenEngine& tweens = GetEngine().tweens();
    Platform::Node* panel = _tutorialPanel.Get();
    Platform::Node* text = _tutorialText.Get();
    Platform::UiRect* arrow = _tutorialArrow.Get();
    if (_services.udm->Progress.LeaderBoardTutorial != 0) {
        tweens.KillTarget(GetNode());
        // Killing the pulse can leave the button at any scale between 1 and 1.1, so the normal
        // size is put back.
        GetNode().SetLocalScale(glm::vec3(1.0f));
        if (arrow) tweens.KillTarget(*arrow);
        if (text) tweens.KillTarget(*text);
        if (panel) panel->SetActive(false);
        return;
    }
    // An active panel means the hint is already running; going on would stack a second set of
    // endless tweens on the same targets.
    if (!panel || panel->ActiveSelf()) return;
    panel->SetActive(true);
    // Each leg takes one second and the yoyo runs it back, so a full beat lasts two seconds.
    tweens.Scale(GetNode(), kPulseScale, kPulseSeconds)
        .SetEase(Platform::Ease::Linear)
        .SetLoops(-1, Platform::LoopType::Yoyo);
    if (arrow)
        tweens.MoveAnchored(_tutorialArrow, _tutorialArrowTargetPos, kPulseSeconds)
            .SetEase(Platform::Ease::Linear)
            .SetLoops(-1, Platform::LoopType::Yoyo);
    if (text)
        tweens.Scale(*text, kTextPulseScale, kPulseSeconds)
            .SetEase(Platform::Ease::Linear)
            .SetLoops(-1, Platform::LoopType::Yoyo);
}

// The alpha alone is not enough, since a parent node may be inactive.
bool Button_LeaderBoard::IsShown() const {
    const auto* group = _canvasGroup.Get();
    return group && group->Alpha() >= 1.0f && GetNode().ActiveInHierarchy();
}

bool Button_LeaderBoard::TutorialShown() const {
    const auto* panel = _tutorialPanel.Get();
    return IsShown() && panel && panel->ActiveInHierarchy();
}

void Button_LeaderBoard::OnClick() {
    if (_services.camera) _services.camera->SetStopCameraMovement(true);
    if (_services.udm && _services.udm->Progress.LeaderBoardTutorial == 0) _services.udm->LeaderBoardTutorialEarned();
    if (auto* popup = _popup.Get()) popup->ShowPopup();
    // Comes after the tutorial has been recorded, so that it reads the new progress and takes the
    // hint away.
    TutorialControl();
}

}  // namespace Game::LeaderBoard
