#pragma once

#include "framework/events/OrvoEvent.h"
#include "framework/input/ITouchProvider.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Platform {
class EventSystem;
}
namespace Helpers::TouchSystem {
class TouchHandler;
}
namespace Helpers::Haptic {
class HapticManager;
}

namespace Game::AirPlanes {

// Tap-to-speed: a touch that begins on the map (not on a button or panel) speeds every airplane
// up; 0.75 seconds without a new touch slow them down again, and again after every further 0.75
// idle seconds. Holding a finger down does not keep the speed: only new touches do.
//
// One per play scene. The two events are the control's own rather than the class's, so that every
// engine of a process (tests, benchmarks) has its own airplanes listening.
class ControlManager : public Platform::Component {
public:
    static constexpr float kTouchTimerLimit = 0.75f;

    Helpers::OrvoEvents::OrvoEvent<> MovementSpeedIncrease;
    Helpers::OrvoEvents::OrvoEvent<> MovementSpeedDecrease;

    // Wires the control to the touches; the touch handler must outlive it. Without `eventSystem`
    // the scene's event system is looked up at the first touch; without one every touch counts.
    void OnInstaller(Helpers::TouchSystem::TouchHandler& touchHandler, Helpers::Haptic::HapticManager* hapticManager,
                     Platform::EventSystem* eventSystem = nullptr);
    void SubscribeEvent();
    void UnSubscribeEvent();

    void OnTouchBegin(Helpers::TouchSystem::Touch touch);
    void OnTouchMoved(Helpers::TouchSystem::Touch touch);
    void OnTouchStationary(Helpers::TouchSystem::Touch touch);
    void OnTouchCanceled(Helpers::TouchSystem::Touch touch);
    void OnTouchEnded(Helpers::TouchSystem::Touch touch);

    bool IsTouch() const { return _isTouch; }
    float TouchTimer() const { return _touchTimer; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool IsOverUi(const Helpers::TouchSystem::Touch& touch);

    bool _isTouch = false;
    float _touchTimer = 0.0f;
    float _touchTimerLimit = kTouchTimerLimit;

    Platform::Ref<Helpers::TouchSystem::TouchHandler> _touchHandler;
    Platform::Ref<Helpers::Haptic::HapticManager> _hapticManager;
    Platform::Ref<Platform::EventSystem> _eventSystem;
    bool _eventSystemLookedUp = false;
};

}  // namespace Game::AirPlanes
