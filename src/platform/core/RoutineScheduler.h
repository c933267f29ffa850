#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"

namespace Platform {

class Component;

// Runs routines. Each routine belongs to a component (it ends, without running further steps,
// when that component's node is destroyed or deactivated) or to the engine itself.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starts `routine` and runs its first step before returning. `owner` may be null.
    RoutineHandle Start(Routine routine, Component* owner);
    // Stops a routine; an unset or stale handle does nothing. A routine may stop itself.
    void Stop(RoutineHandle handle);
    void StopAllOwnedBy(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const;
    // Where routines started again and again keep their memory.
    RoutineFrames& Frames() { return frames_; }

    // Frame hooks, called by the engine in its frame order.
    void ResumeFrame();
    void ResumeEndOfFrame();

private:
    struct Slot {
        Routine::Handle coroutine;
        uint32_t generation = 1;
        const Component* owner = nullptr;
        std::shared_ptr<Lifeline> ownerLife;
        uint32_t ownerDeactivations = 0;
        WaitKind wait = WaitKind::None;
        double deadline = 0.0;
        int64_t waitFrame = 0;
        bool resuming = false;
        bool stopRequested = false;
    };

    void Resume(uint32_t index);
    bool Ready(const Slot& slot) const;
    bool OwnerGone(const Slot& slot) const;
    void Free(uint32_t index);
    void Compact();

    const Time& time_;
    RoutineFrames frames_;  // first, so it outlives the routines the destructor destroys
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<RoutineHandle> order_;  // routines in the order they were started; stale entries skipped
};

}  // namespace Platform
