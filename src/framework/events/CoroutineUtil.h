#pragma once

#include <cstdint>
#include <functional>

#include "platform/routines/Routine.h"

namespace Helpers::OrvoEvents {

// Builds routines without starting them; start them on a component or on the routine host.
class CoroutineUtil {
public:
    CoroutineUtil() = delete;

    // Waits `delay` seconds (game time if `isTimeScaled`, else wall-clock time), then calls `target`
    // if it is set.
    static Platform::Routine DelayedExecutionCoroutine(float delay, std::function<void()> target, bool isTimeScaled);
    // Waits for the next frame `frameCount` times in a row, then calls `target` if it is set. With
    // `frameCount` 0 or below the call happens inside the call that starts the routine.
    static Platform::Routine NextFrameCoroutine(std::function<void()> target, int32_t frameCount);
};

}  // namespace Helpers::OrvoEvents
