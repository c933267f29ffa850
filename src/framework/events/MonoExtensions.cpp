/*
 * Wraps a callback in a waiting routine from CoroutineUtil and starts it on the given component;
 * the returned handle, passed to SafeStop with that same component, cancels the call early.
 */
#include "framework/events/MonoExtensions.h"

#include "framework/events/CoroutineUtil.h"

namespace Helpers::OrvoEvents {

Platform::RoutineHandle MonoExtensions::InvokeWithDelay(Platform::Component& component, float delay,
                                                        std::function<void()> target, bool isTimeScaled) {
    return component.StartRoutine(CoroutineUtil::DelayedExecutionCoroutine(delay, std::move(target), isTimeScaled));
}

// With frameCount 0 or below, target runs before the caller has received the handle.
Platform::RoutineHandle MonoExtensions::InvokeNextFrame(Platform::Component& component, std::function<void()> target,
                                                        int32_t frameCount) {
    return component.StartRoutine(CoroutineUtil::NextFrameCoroutine(std::move(target), frameCount));
}

void MonoExtensions::SafeStop(Platform::Component& component, Platform::RoutineHandle handle) {
    if (handle) component.StopRoutine(handle);
}

}  // namespace Helpers::OrvoEvents
