#include "game/ui/popups/system/PopupBase.h"

#include <glm/vec3.hpp>

#include "framework/haptics/HapticManager.h"
#include "framework/ui/ButtonBase.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"

namespace Game::PopupSystem {

namespace {

// The share of the animation spent on the overshoot side: growing in reaches 1.05 in 70 % of the
// time and settles in the rest; shrinking out goes the other way round.
constexpr float kLongPart = 0.7f;
constexpr float kShortPart = 0.3f;

}  // namespace

void PopupBase::Awake() { SubscribeCloseButton(); }

void PopupBase::SubscribeCloseButton() {
    // Without duplicates: a close button set after the popup woke is taken up when it first shows.
    if (auto* button = closeButton.Get()) button->OnClickEvent.SubscribeOnce += {this, &PopupBase::OnCloseClicked};
}

void PopupBase::OnDestroy() {
    StopAnimation();
    if (auto* button = closeButton.Get()) button->OnClickEvent -= {this, &PopupBase::OnCloseClicked};
    if (_request) _request->Dismiss() -= {this, &PopupBase::DismissRequested};
}

bool PopupBase::IsShowing() const { return GetNode().ActiveSelf(); }

void PopupBase::HandlePresentEnd() {
    _isPopupVisible = true;
    if (_request) _request->OnPresentEnded().SafeInvoke();
}

void PopupBase::Present(std::shared_ptr<PopupRequest> request) {
    // A request shown before keeps no hold on this popup: raising its Dismiss later must not close
    // whatever shows then.
    if (_request && _request != request) _request->Dismiss() -= {this, &PopupBase::DismissRequested};
    _request = std::move(request);
    SubscribeCloseButton();
    if (_request) _request->Dismiss().SubscribeOnce += {this, &PopupBase::DismissRequested};

    StopAnimation();
    Platform::Node& node = GetNode();
    node.SetLocalScale(glm::vec3(0.0f));
    node.SetActive(true);
    auto& tweens = GetEngine().tweens();
    const float duration = AnimationDuration();
    Platform::Sequence open = tweens.CreateSequence();
    open.Append(tweens.Scale(node, kOvershootScale, kLongPart * duration))
        .Append(tweens.Scale(node, 1.0f, kShortPart * duration))
        .SetRealTime()
        .SetLink(*this)
        .OnComplete([this] {
            HandlePresentEnd();
            if (_haptics) _haptics->Play(Platform::HapticTypes::MediumImpact);
        });
    _animation = open;
}

void PopupBase::Dismiss(std::function<void()> onComplete) {
    if (!_isPopupVisible) return;
    _isPopupVisible = false;
    OnDismissStarted.SafeInvoke(this);

    StopAnimation();
    Platform::Node& node = GetNode();
    auto& tweens = GetEngine().tweens();
    const float duration = AnimationDuration();
    Platform::Sequence close = tweens.CreateSequence();
    close.Append(tweens.Scale(node, kOvershootScale, kShortPart * duration))
        .Append(tweens.Scale(node, 0.0f, kLongPart * duration))
        .SetRealTime()
        .SetLink(*this)
        .OnComplete([this, onComplete = std::move(onComplete)] {
            GetNode().SetActive(false);
            if (onComplete) onComplete();
            // The request may be shown again from its OnDismissed; keep it alive through the call.
            if (const std::shared_ptr<PopupRequest> request = _request) request->OnDismissed().SafeInvoke();
        });
    _animation = close;
}

void PopupBase::OnCloseClicked() {
    if ((_request && !_request->ButtonsEnabled()) || !_isPopupVisible) return;
    const std::shared_ptr<PopupRequest> request = _request;
    if (request) {
        request->OnCloseClicked().SafeInvoke();
        if (!request->ShouldDismiss()) return;
    }
    Dismiss();
}

void PopupBase::ElementAnimation(const Elements& elements, float duration) {
    auto& tweens = GetEngine().tweens();
    for (const auto& [node, delay] : elements) {
        if (!node) continue;
        tweens.KillTarget(*node);
        node->SetLocalScale(glm::vec3(0.0f));
        tweens.Scale(*node, 1.0f, duration).SetEase(Platform::Ease::OutBack).SetDelay(delay).SetRealTime();
    }
}

void PopupBase::StopAnimation() {
    GetEngine().tweens().Kill(_animation);
    _animation = {};
}

}  // namespace Game::PopupSystem
