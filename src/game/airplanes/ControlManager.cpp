/*
 * Turns touches into two events, one to speed up and one to slow down. The touch handler calls the
 * OnTouch methods, which raise the first and keep `_isTouch`; Update counts time while that flag
 * is down and raises the second. OnInstaller connects the control to the handler and OnDestroy
 * disconnects it.
 */
#include "game/airplanes/ControlManager.h"

#include "framework/haptics/HapticManager.h"
#include "framework/input/TouchHandler.h"
#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"

namespace Game::AirPlanes {

using Helpers::TouchSystem::Touch;

void ControlManager::OnInstaller(Helpers::TouchSystem::TouchHandler& touchHandler,
                                 Helpers::Haptic::HapticManager* hapticManager, Platform::EventSystem* eventSystem) {
    // Must come before `_touchHandler` is replaced: otherwise a second call with another handler
    // would leave the first one still calling this control.
    UnSubscribeEvent();
    _touchHandler = touchHandler.Handle();
    _hapticManager = hapticManager ? hapticManager->HandleAs<Helpers::Haptic::HapticManager>()
                                   : Platform::Ref<Helpers::Haptic::HapticManager>();
    _eventSystem =
        eventSystem ? eventSystem->HandleAs<Platform::EventSystem>() : Platform::Ref<Platform::EventSystem>();
    _eventSystemLookedUp = eventSystem != nullptr;
    SubscribeEvent();
}

void ControlManager::SubscribeEvent() {
    if (!_touchHandler) return;
    // Each event subscribed here has its counterpart in UnSubscribeEvent; a new one belongs in
    // both.
    _touchHandler->OnTouchBeginEvent.SubscribeOnce += {this, &ControlManager::OnTouchBegin};
    _touchHandler->OnTouchMovedEvent.SubscribeOnce += {this, &ControlManager::OnTouchMoved};
    _touchHandler->OnTouchStationaryEvent.SubscribeOnce += {this, &ControlManager::OnTouchStationary};
    _touchHandler->OnTouchCanceled.SubscribeOnce += {this, &ControlManager::OnTouchCanceled};
    _touchHandler->OnTouchEndedEvent.SubscribeOnce += {this, &ControlManager::OnTouchEnded};
}

void ControlManager::UnSubscribeEvent() {
    if (!_touchHandler) return;
    _touchHandler->OnTouchBeginEvent -= {this, &ControlManager::OnTouchBegin};
    _touchHandler->OnTouchMovedEvent -= {this, &ControlManager::OnTouchMoved};
    _touchHandler->OnTouchStationaryEvent -= {this, &ControlManager::OnTouchStationary};
    _touchHandler->OnTouchCanceled -= {this, &ControlManager::OnTouchCanceled};
    _touchHandler->OnTouchEndedEvent -= {this, &ControlManager::OnTouchEnded};
}

bool ControlManager::IsOverUi(const Touch& touch) {
    // The search is made once, even if it finds nothing, so a scene without an event system does
    // not search again at every touch.
    if (!_eventSystemLookedUp) {
        _eventSystemLookedUp = true;
        if (auto* found = GetEngine().FindComponent<Platform::EventSystem>())
            _eventSystem = found->HandleAs<Platform::EventSystem>();
    }
    Platform::EventSystem* eventSystem = _eventSystem.Get();
    return eventSystem && eventSystem->IsPointerOverUi(touch.fingerId);
}

void ControlManager::OnTouchBegin(Touch touch) {
    // A touch on the interface changes neither the flag nor the timer, so the idle time keeps
    // running.
    if (IsOverUi(touch)) return;
    _isTouch = true;
    if (Helpers::Haptic::HapticManager* haptics = _hapticManager.Get())
        haptics->Play(Platform::HapticTypes::LightImpact);
    MovementSpeedIncrease.SafeInvoke();
}

// The flag is shared by all fingers: a move of one also ends the pause that another's touch began.
void ControlManager::OnTouchMoved(Touch) { _isTouch = false; }

void ControlManager::OnTouchStationary(Touch) { _isTouch = false; }

void ControlManager::OnTouchCanceled(Touch) { _isTouch = false; }

void ControlManager::OnTouchEnded(Touch) {
    _isTouch = false;
    // A lifted finger starts a full new idle span, and where it was lifted is not checked.
    _touchTimer = 0.0f;
}

void ControlManager::Update() {
    if (_isTouch) return;
    _touchTimer += GetEngine().time().deltaTime;
    // Time past the limit is dropped, not carried over: 0.74 plus a frame of 0.03 fires and
    // restarts from 0, not from 0.02. A long frame fires once.
    if (_touchTimerLimit < _touchTimer) {
        _touchTimer = 0.0f;
        MovementSpeedDecrease.SafeInvoke();
    }
}

// The handler outlives this control and would otherwise go on calling a destroyed component.
void ControlManager::OnDestroy() { UnSubscribeEvent(); }

}  // namespace Game::AirPlanes
