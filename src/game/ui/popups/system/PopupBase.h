#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/events/OrvoEvent.h"
#include "game/ui/popups/system/PopupRequest.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace Helpers::Haptic {
class HapticManager;
}
namespace Helpers::UI {
class ButtonBase;
}
namespace Platform {
class Node;
}

namespace Game::PopupSystem {

// One modal popup: grows in with a small overshoot, shrinks out, and may grow its own buttons in one
// after another. Hidden (node off) → opening → visible → closing → hidden; only a visible popup
// closes, so a close asked for while it opens is ignored. Its animations run in real time.
class PopupBase : public Platform::Component {
public:
    // Raised with the popup when it starts to close.
    Helpers::OrvoEvents::OrvoEvent<PopupBase*> OnDismissStarted;
    Platform::Ref<Helpers::UI::ButtonBase> closeButton;

    virtual PopupType Type() const = 0;

    // Wires the popup's own buttons; the popup's owner calls it once, before the first showing.
    virtual void Initialize() {}
    virtual void HandlePresentEnd();
    virtual void Present(std::shared_ptr<PopupRequest> request);
    // `onComplete` runs when the popup has shrunk away, not at all when it was not visible.
    virtual void Dismiss(std::function<void()> onComplete = {});
    virtual void OnCloseClicked();

    void OnInject(Helpers::Haptic::HapticManager* haptics) { _haptics = haptics; }

    bool IsPopupVisible() const { return _isPopupVisible; }
    // From the start of the opening to the end of the closing.
    bool IsShowing() const;
    const std::shared_ptr<PopupRequest>& Request() const { return _request; }

    static constexpr float kOvershootScale = 1.05f;
    static constexpr float kElementSeconds = 0.2f;

protected:
    virtual float AnimationDuration() const { return 0.3f; }

    // Each node grows from nothing to its size in `duration` seconds with an out-back ease, after
    // its delay, in real time.
    using Elements = std::vector<std::pair<Platform::Node*, float>>;
    void ElementAnimation(const Elements& elements, float duration);

    void Awake() override;
    void OnDestroy() override;

private:
    void DismissRequested() { Dismiss(); }
    void SubscribeCloseButton();
    void StopAnimation();

    Platform::TweenHandle _animation;
    std::shared_ptr<PopupRequest> _request;
    bool _isPopupVisible = false;
    Helpers::Haptic::HapticManager* _haptics = nullptr;
};

}  // namespace Game::PopupSystem
