#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/routines/Routine.h"

namespace Helpers::OrvoEvents {

// Delayed calls owned by a component: they never happen once the component's node is destroyed
// or deactivated.
class MonoExtensions {
public:
    MonoExtensions() = delete;

    static Platform::RoutineHandle InvokeWithDelay(Platform::Component& component, float delay,
                                                   std::function<void()> target, bool isTimeScaled = true);
    static Platform::RoutineHandle InvokeNextFrame(Platform::Component& component, std::function<void()> target,
                                                   int32_t frameCount = 1);
    // Stops the routine if the handle is set.
    static void SafeStop(Platform::Component& component, Platform::RoutineHandle handle);
};

}  // namespace Helpers::OrvoEvents
