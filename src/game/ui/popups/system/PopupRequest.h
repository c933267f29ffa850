#pragma once

#include <memory>

#include "framework/events/OrvoEvent.h"
#include "game/ui/popups/system/PopupType.h"

namespace Game::PopupSystem {

// What a caller asks of the popup controller: which popup, and the events through which it hears
// of the popup's life and can close it. Shared by the caller, the controller's queue and the popup
// while it shows. A subclass may change what the close button does through the two flags.
class PopupRequest {
public:
    using Event = Helpers::OrvoEvents::OrvoEvent<>;

    PopupRequest() = default;
    explicit PopupRequest(PopupType type) : _type(type) {}
    virtual ~PopupRequest() = default;
    PopupRequest(const PopupRequest&) = delete;
    PopupRequest& operator=(const PopupRequest&) = delete;

    virtual PopupType Type() const { return _type; }
    virtual void SetType(PopupType type) { _type = type; }
    // The close button closes the popup after raising OnCloseClicked.
    virtual bool ShouldDismiss() const { return true; }
    // The close button reacts at all.
    virtual bool ButtonsEnabled() const { return true; }

    // Raised when the popup has finished closing.
    virtual Event& OnDismissed() { return *_onDismissed; }
    virtual void SetOnDismissed(std::shared_ptr<Event> event) { _onDismissed = Keep(std::move(event)); }
    // Raised when the close button is tapped.
    virtual Event& OnCloseClicked() { return *_onCloseClicked; }
    virtual void SetOnCloseClicked(std::shared_ptr<Event> event) { _onCloseClicked = Keep(std::move(event)); }
    // Raised when the popup has finished opening.
    virtual Event& OnPresentEnded() { return *_onPresentEnded; }
    virtual void SetOnPresentEnded(std::shared_ptr<Event> event) { _onPresentEnded = Keep(std::move(event)); }
    // Raised by the caller to close the popup.
    virtual Event& Dismiss() { return *_dismiss; }
    virtual void SetDismiss(std::shared_ptr<Event> event) { _dismiss = Keep(std::move(event)); }

private:
    // An event is never null: a cleared one is a new, empty event.
    static std::shared_ptr<Event> Keep(std::shared_ptr<Event> event) {
        return event ? std::move(event) : std::make_shared<Event>();
    }

    PopupType _type = PopupType::None;
    std::shared_ptr<Event> _onDismissed = std::make_shared<Event>();
    std::shared_ptr<Event> _onCloseClicked = std::make_shared<Event>();
    std::shared_ptr<Event> _onPresentEnded = std::make_shared<Event>();
    std::shared_ptr<Event> _dismiss = std::make_shared<Event>();
};

}  // namespace Game::PopupSystem
