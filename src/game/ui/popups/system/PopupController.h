#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "framework/events/OrvoEvent.h"
#include "game/ui/popups/system/PopupRequest.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/tween/TweenHandle.h"

namespace Platform {
class Image;
}

namespace Game::PopupSystem {

class PopupBase;

// Shows the play scene's modal popups one at a time over a half-transparent dimmer. A request for
// another popup while one shows waits in a queue (or is dropped), and the next waiting one opens a
// short pause after the current one starts to close. One per play scene, found in its services.
//
// Anything else that must not open over a popup asks IsPopupOpen().
class PopupController : public Platform::Component {
public:
    Platform::Ref<Platform::Image> dimmer;
    // The popups it can show, one per type.
    std::vector<Platform::Ref<PopupBase>> allPopups;

    Helpers::OrvoEvents::OrvoEvent<PopupType> OnPopupPresented;
    // Raised when a popup starts to close.
    Helpers::OrvoEvents::OrvoEvent<PopupType> OnPopupDismissed;

    static constexpr float kDimmerAlpha = 0.5f;

    // Shows the popup for the request now; while another shows, queues the request when
    // `shouldQueue` is set and drops it otherwise. A request for the popup already shown, or for a
    // type no popup has, is dropped.
    void Present(std::shared_ptr<PopupRequest> request, bool shouldQueue);

    // A popup is shown, opening or closing (until the pause after its close has passed).
    bool IsPopupOpen() const { return !_currentPopup.expired(); }
    // The type of that popup, None when there is none.
    PopupType CurrentType() const;
    size_t QueueLength() const { return _popupQueue.size(); }
    float DimmerAnimDuration() const { return _dimmerAnimDuration; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowDimmer();
    void HideDimmer();
    void OnDismissStarted(PopupBase* popup);
    void PresentNext();

    Platform::TweenHandle _dimmerTween;
    float _dimmerAnimDuration = 0.2f;
    Platform::Ref<PopupBase> _currentPopup;
    std::deque<std::shared_ptr<PopupRequest>> _popupQueue;
    Platform::RoutineHandle _nextPopup;
};

}  // namespace Game::PopupSystem
