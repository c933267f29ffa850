/*
 * Runs a single popup slot with a dimmer and a first-in, first-out queue. Present fills the slot
 * when it is empty. When that popup reports OnDismissStarted, the dimmer fades out and a delayed
 * PresentNext is scheduled, which empties the slot and passes the oldest waiting request back
 * through Present. The slot stays taken during the delay, so a request arriving then is queued or
 * dropped as if the popup were still up. Both fades share one tween handle, and each kills the
 * other's tween before it starts.
 */
#include "game/ui/popups/system/PopupController.h"

#include <string>

#include "framework/events/MonoExtensions.h"
#include "framework/logging/LogManager.h"
#include "game/ui/popups/system/PopupBase.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

namespace Game::PopupSystem {

void PopupController::Start() {
    if (Platform::Image* image = dimmer.Get()) {
        glm::vec4 color = image->Color();
        color.a = 0.0f;
        image->SetColor(color);
        image->GetNode().SetActive(false);
    }
}

void PopupController::OnDestroy() {
    if (PopupBase* popup = _currentPopup.Get()) popup->OnDismissStarted -= {this, &PopupController::OnDismissStarted};
    GetEngine().tweens().Kill(_dimmerTween);
}

PopupType PopupController::CurrentType() const {
    const PopupBase* popup = _currentPopup.Get();
    return popup ? popup->Type() : PopupType::None;
}

void PopupController::Present(std::shared_ptr<PopupRequest> request, bool shouldQueue) {
    if (!request) return;
    Helpers::Logging::LogManager::Info("show " + std::string(PopupTypeName(request->Type())));
    PopupBase* popup = nullptr;
    for (const auto& candidate : allPopups)
        if (PopupBase* found = candidate.Get(); found && found->Type() == request->Type()) {
            popup = found;
            break;
        }
    if (!popup) return;

    PopupBase* current = _currentPopup.Get();
    // Tested before the queueing below, so a second request for the shown popup is not queued
    // behind it, even with `shouldQueue` set.
    if (current && current->Type() == request->Type()) return;
    if (!current) {
        // Taken before the popup is told to open, so IsPopupOpen already holds while its Present
        // runs.
        _currentPopup = popup->HandleAs<PopupBase>();
        popup->Present(request);
        popup->OnDismissStarted.InvokeOnce += {this, &PopupController::OnDismissStarted};
        ShowDimmer();
        OnPopupPresented.SafeInvoke(request->Type());
        return;
    }
    if (shouldQueue) _popupQueue.push_back(std::move(request));
}

void PopupController::OnDismissStarted(PopupBase* popup) {
    if (popup) popup->OnDismissStarted -= {this, &PopupController::OnDismissStarted};
    HideDimmer();
    OnPopupDismissed.SafeInvoke(popup ? popup->Type() : PopupType::None);
    // The pause follows game time; the popups' own animations do not.
    Helpers::OrvoEvents::MonoExtensions::SafeStop(*this, _nextPopup);
    _nextPopup =
        Helpers::OrvoEvents::MonoExtensions::InvokeWithDelay(*this, _dimmerAnimDuration, [this] { PresentNext(); });
}

void PopupController::PresentNext() {
    // Present opens a popup only while the slot is empty, so this comes before the next request is
    // handed over.
    _currentPopup = {};
    if (_popupQueue.empty()) return;
    std::shared_ptr<PopupRequest> next = std::move(_popupQueue.front());
    _popupQueue.pop_front();
    Present(std::move(next), true);
}

void PopupController::ShowDimmer() {
    Platform::Image* image = dimmer.Get();
    if (!image) return;
    auto& tweens = GetEngine().tweens();
    tweens.Kill(_dimmerTween);
    image->GetNode().SetActive(true);
    _dimmerTween = tweens.Fade(dimmer, kDimmerAlpha, _dimmerAnimDuration).SetRealTime();
}

void PopupController::HideDimmer() {
    Platform::Image* image = dimmer.Get();
    if (!image) return;
    auto& tweens = GetEngine().tweens();
    tweens.Kill(_dimmerTween);
    // Captures a copy of the reference, not `this`, and checks that the image still exists when
    // the fade ends.
    _dimmerTween = tweens.Fade(dimmer, 0.0f, _dimmerAnimDuration).SetRealTime().OnComplete([ref = dimmer] {
        if (Platform::Image* alive = ref.Get()) alive->GetNode().SetActive(false);
    });
}

}  // namespace Game::PopupSystem
