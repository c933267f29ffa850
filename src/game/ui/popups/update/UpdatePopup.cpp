/*
 * Opens and closes the update notice with tween sequences that run in real time. Show sets the
 * mode, places the buttons and plays the opening. OnLaterClicked, reached from the later button or
 * from a back request seen in Update, plays the closing and then runs the callback that Show
 * stored. The flag _closable decides whether a back request counts, and _anim holds the latest
 * sequence, which is killed before another is built. The buttons' own tweens run beside it and are
 * not part of _anim.
 */
#include "game/ui/popups/update/UpdatePopup.h"

#include <string>

#include "framework/ui/ButtonBase.h"
#include "game/flow/ProjectSettings.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace Game::UI {

namespace {

// The opening takes 0.28 + 0.12 = 0.4 s and the closing 0.12 + 0.28 = 0.4 s, the same as
// kDimmerSeconds, so the dialog and the dimmer finish together. Change one and the others have to
// follow.
constexpr float kOpenGrowSeconds = 0.28f;
constexpr float kOpenSettleSeconds = 0.12f;
constexpr float kCloseGrowSeconds = 0.12f;
constexpr float kCloseShrinkSeconds = 0.28f;
constexpr float kOvershootScale = 1.05f;
constexpr float kDimmerSeconds = 0.4f;
constexpr float kDimmerAlpha = 0.6f;
constexpr float kElementSeconds = 0.2f;
// With kElementSeconds the update button grows from 0.1 to 0.3 s and the later button from 0.2 to
// 0.4 s, which ends with the dialog's opening.
constexpr float kUpdateButtonDelay = 0.1f;
constexpr float kLaterButtonDelay = 0.2f;

}  // namespace

UpdatePopup::UpdatePopup(Helpers::UI::ButtonBase& laterButton, Helpers::UI::ButtonBase& updateButton,
                         Platform::Image& dimmer, Platform::Node& dialog)
    : _laterButton(laterButton.HandleAs<Helpers::UI::ButtonBase>()),
      _updateButton(updateButton.HandleAs<Helpers::UI::ButtonBase>()),
      _dimmer(dimmer.HandleAs<Platform::Image>()),
      _dialog(dialog.Handle()) {}

void UpdatePopup::Awake() {
    if (auto* later = _laterButton.Get()) later->OnClickEvent += {this, &UpdatePopup::OnLaterClicked};
    if (auto* update = _updateButton.Get()) {
        update->OnClickEvent += {this, &UpdatePopup::OnUpdateClicked};
        // Read before Show first moves the button, since Show places it only after it has
        // activated the node.
        if (auto* rect = update->GetNode().GetComponent<Platform::UiRect>())
            _updateButtonPosition = rect->AnchoredPosition();
    }
}

void UpdatePopup::Update() {
    // The flag is tested first, so a back request is not taken from the input while the notice is
    // required or already closing.
    if (_closable && GetEngine().input().TakeBackRequest()) OnLaterClicked();
}

void UpdatePopup::OnDestroy() {
    StopAnimation();
    if (auto* later = _laterButton.Get()) later->OnClickEvent -= {this, &UpdatePopup::OnLaterClicked};
    if (auto* update = _updateButton.Get()) update->OnClickEvent -= {this, &UpdatePopup::OnUpdateClicked};
}

void UpdatePopup::Show(bool required, std::function<void()> dismissCallback) {
    _dismissCallback = std::move(dismissCallback);
    _closable = !required;
    // Wakes the popup (and subscribes its buttons) on its first showing.
    GetNode().SetActive(true);

    if (auto* later = _laterButton.Get()) later->GetNode().SetActive(!required);
    if (auto* update = _updateButton.Get())
        if (auto* rect = update->GetNode().GetComponent<Platform::UiRect>()) {
            // From the resting place every time, so a notice shown again does not creep down.
            const glm::vec2 down(0.0f, -1.0f);
            // A required notice with a resting y of 10 puts the button at 10 + 50 × (−1) = −40.
            rect->SetAnchoredPosition(required ? _updateButtonPosition + kRequiredUpdateButtonDrop * down
                                               : _updateButtonPosition);
        }

    // Ends a sequence that is still running before the scale is reset, because both would write to
    // the same dialog.
    StopAnimation();
    Platform::Node* dialog = _dialog.Get();
    if (!dialog) return;
    dialog->SetLocalScale(glm::vec3(0.0f));
    auto& tweens = GetEngine().tweens();
    Platform::Sequence open = tweens.CreateSequence();
    open.Append(tweens.Scale(*dialog, kOvershootScale, kOpenGrowSeconds))
        .Append(tweens.Scale(*dialog, 1.0f, kOpenSettleSeconds));
    // Inserted at time 0 so that the fade runs beside the scaling; appended, it would start only
    // after the dialog had settled.
    if (!_dimmer.expired()) open.Insert(0.0f, tweens.Fade(_dimmer, kDimmerAlpha, kDimmerSeconds));
    open.SetRealTime().SetLink(*this);
    _anim = open;
    PlayElementAnimation();
}

void UpdatePopup::PlayElementAnimation() {
    auto& tweens = GetEngine().tweens();
    const std::pair<Helpers::UI::ButtonBase*, float> elements[] = {
        {_updateButton.Get(), kUpdateButtonDelay},
        {_laterButton.Get(), kLaterButtonDelay},
    };
    for (const auto& [button, delay] : elements) {
        if (!button) continue;
        Platform::Node& node = button->GetNode();
        // A tween left from an earlier showing would go on changing the scale that is reset on the
        // next line.
        tweens.KillTarget(node);
        node.SetLocalScale(glm::vec3(0.0f));
        tweens.Scale(node, 1.0f, kElementSeconds).SetDelay(delay).SetRealTime();
    }
}

void UpdatePopup::OnUpdateClicked() {
    GetEngine().device().OpenUrl(std::string(Game::Flow::ProjectSettings::PlayStoreUrl));
}

void UpdatePopup::OnLaterClicked() {
    // Cleared at once, so a back request during the closing cannot start it a second time.
    _closable = false;
    // One close per showing: further taps while it closes do nothing.
    if (auto* later = _laterButton.Get()) later->OnClickEvent -= {this, &UpdatePopup::OnLaterClicked};

    StopAnimation();
    Platform::Node* dialog = _dialog.Get();
    auto& tweens = GetEngine().tweens();
    Platform::Sequence close = tweens.CreateSequence();
    if (dialog)
        close.Append(tweens.Scale(*dialog, kOvershootScale, kCloseGrowSeconds))
            .Append(tweens.Scale(*dialog, 0.0f, kCloseShrinkSeconds));
    if (!_dimmer.expired()) close.Insert(0.0f, tweens.Fade(_dimmer, 0.0f, kDimmerSeconds));
    close.SetRealTime().SetLink(*this).OnComplete([this] {
        // The callback may show the notice again, which sets a new one.
        std::function<void()> dismissed = std::move(_dismissCallback);
        // A moved-from function is in an unspecified state, so it is emptied by hand. This must
        // come before the call, or it would wipe a callback set by a nested Show.
        _dismissCallback = nullptr;
        if (dismissed) dismissed();
    });
    _anim = close;
}

// Covers the opening and closing sequences only, not the separate button tweens.
bool UpdatePopup::IsAnimating() const { return GetEngine().tweens().IsActive(_anim); }

void UpdatePopup::StopAnimation() {
    GetEngine().tweens().Kill(_anim);
    _anim = {};
}

}  // namespace Game::UI
