#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace Platform {
class Engine;
}

namespace Helpers::OrvoEvents {

// A span of time as a signed 64-bit count of 100-nanosecond ticks.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// The process-wide routine host: a component on a node of its own, "OrvoCoroutine", that survives
// scene changes. Work started here outlives whoever started it; destroying the host stops it all.
class OrvoCoroutine : public Platform::Component {
public:
    // The one host of `engine`: the stored one if it is alive, else a live one found in the loaded
    // scenes, else a new one. Looked up and created under the class lock.
    static OrvoCoroutine& Instance(Platform::Engine& engine);
    // The stored host if there is one and it is alive; never creates one.
    static OrvoCoroutine* Current();

    // Calls `callback` (if set) at the end of the current frame.
    Platform::RoutineHandle WaitForFrame(std::function<void()> callback);
    // Calls `callback` (if set) once `span` of game time has passed.
    Platform::RoutineHandle Timer(TimeSpan span, std::function<void()> callback);
    // Stops a routine started here; an unset handle does nothing.
    void StopTimer(Platform::RoutineHandle handle);
    Platform::RoutineHandle Coroutine(Platform::Routine routine);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Platform::Routine TimerRoutine(TimeSpan span, std::function<void()> callback);
    static Platform::Routine EndOfFrameRoutine(std::function<void()> callback);

    static Platform::Ref<OrvoCoroutine> _instance;
    static std::mutex _lockObj;
};

}  // namespace Helpers::OrvoEvents
