/*
 * Steps coroutines forward once a frame, each living in a reusable slot that a handle names by
 * index and generation. `Start` fills a slot and runs the first step at once; after that the two
 * frame passes resume each routine whose wait has ended, in starting order, and drop the ones
 * whose owner has gone. `Resume` reads the next wait from the promise, and `Free` retires the slot
 * so that old handles stop matching. Routine code runs inside both resuming and destroying and may
 * start or stop other routines, so a slot reference must not be used after either.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace Platform {

namespace {
// Frame times are sums of 1/60; a deadline reached up to rounding counts as reached.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

RoutineScheduler::RoutineScheduler(const Time& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() {
    for (auto& slot : slots_)
        if (slot.coroutine) slot.coroutine.destroy();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    if (!routine.Valid()) return {};
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.coroutine = routine.Release();
    slot.owner = owner;
    // With no owner the lifeline stays null, and `OwnerGone` then answers false for as long as the
    // routine runs.
    slot.ownerLife = owner ? owner->Lifetime() : nullptr;
    // Compared again in `OwnerGone`: an owner switched off and on between two passes looks active
    // again, but its changed count still ends the routine.
    slot.ownerDeactivations = owner ? owner->Deactivations() : 0;
    slot.wait = WaitKind::None;
    slot.stopRequested = false;
    // Taken before the first step, because a routine that finishes in that step is freed and its
    // slot's generation moves on. The caller then gets a handle that is already stale, which
    // `IsRunning` reports as not running.
    const RoutineHandle handle{index, slot.generation};
    order_.push_back(handle);
    Resume(index);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    Slot& slot = slots_[handle.index];
    // A coroutine may be destroyed only while it is suspended, so a routine stopped from within
    // its own step is just marked here.
    if (slot.resuming) {
        slot.stopRequested = true;  // destroyed once its current step returns
        return;
    }
    Free(handle.index);
}

void RoutineScheduler::StopAllOwnedBy(const Component* owner) {
    // Walks by index and reads the size each time, since destroying a routine's locals can start
    // or stop others. A null `owner` matches the routines started without one.
    for (uint32_t index = 0; index < slots_.size(); ++index) {
        const Slot& slot = slots_[index];
        if (slot.coroutine && slot.owner == owner) Stop({index, slot.generation});
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return handle && handle.index < slots_.size() && slots_[handle.index].generation == handle.generation &&
           slots_[handle.index].coroutine && !slots_[handle.index].stopRequested;
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(),
                                             [](const Slot& slot) { return slot.coroutine && !slot.stopRequested; }));
}

bool RoutineScheduler::OwnerGone(const Slot& slot) const {
    // Of the tests below, `alive` must come first: once it is false, `slot.owner` may point to
    // freed memory.
    if (!slot.ownerLife) return false;
    // A component waiting for its end-of-frame destruction counts as gone already.
    return !slot.ownerLife->alive || slot.owner->IsDestroyed() || slot.owner->GetNode().IsDestroyed() ||
           slot.owner->Deactivations() != slot.ownerDeactivations || !slot.owner->GetNode().ActiveInHierarchy();
}

bool RoutineScheduler::Ready(const Slot& slot) const {
    if (time_.frameCount <= slot.waitFrame) return false;  // never twice in the frame that began the wait
    switch (slot.wait) {
        case WaitKind::NextFrame: return true;
        // With a deadline of 1.0, a clock at 0.9999999999 is already ready, because the missing
        // 1e-10 is less than the tolerance.
        case WaitKind::GameSeconds: return time_.time + kTimeEpsilon >= slot.deadline;
        case WaitKind::RealSeconds: return time_.unscaledTime + kTimeEpsilon >= slot.deadline;
        // The condition is called again on each pass until it holds; an unset one is never ready.
        case WaitKind::Until: return slot.coroutine.promise().condition && slot.coroutine.promise().condition();
        case WaitKind::None:
        case WaitKind::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::ResumeFrame() {
    // Routines started during this pass wait for their own next frame, so walk a fixed count.
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = order_[i].index;
        Slot& slot = slots_[index];
        // The slot may have been freed and taken by a newer routine, which has its own entry in
        // `order_`; without the generation test that one would be visited twice.
        if (!slot.coroutine || slot.generation != order_[i].generation) continue;
        if (OwnerGone(slot)) {
            Free(index);
            continue;
        }
        if (slot.wait != WaitKind::EndOfFrame && Ready(slot)) Resume(index);
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = order_[i].index;
        Slot& slot = slots_[index];
        if (!slot.coroutine || slot.generation != order_[i].generation) continue;
        if (OwnerGone(slot)) {
            Free(index);
            continue;
        }
        // `Ready` is not asked, so a wait begun earlier in this frame ends in this pass. A routine
        // that waits for the end of frame again from here has had its one visit and stays until
        // the next pass.
        if (slot.wait == WaitKind::EndOfFrame) Resume(index);
    }
    Compact();
}

void RoutineScheduler::Resume(uint32_t index) {
    const Routine::Handle coroutine = slots_[index].coroutine;
    slots_[index].resuming = true;
    coroutine.resume();  // may start routines, so `slots_` may grow: index again afterwards
    Slot& slot = slots_[index];
    slot.resuming = false;

    auto& promise = coroutine.promise();
    // The exception is rethrown only to read its message; it ends this routine and the pass goes
    // on.
    if (promise.error) {
        try {
            std::rethrow_exception(std::exchange(promise.error, nullptr));
        } catch (const std::exception& error) {
            Log::Write(LogLevel::Exception, std::string("routine ended by an error: ") + error.what());
        } catch (...) {
            Log::Write(LogLevel::Exception, "routine ended by an unknown error");
        }
        Free(index);
        return;
    }
    if (coroutine.done() || slot.stopRequested) {
        Free(index);
        return;
    }
    slot.wait = promise.wait;
    slot.waitFrame = time_.frameCount;
    // Counted from the clock as the step ends: at time 2.0 a wait of 0.5 seconds gives a deadline
    // of 2.5.
    if (slot.wait == WaitKind::GameSeconds) slot.deadline = time_.time + promise.seconds;
    if (slot.wait == WaitKind::RealSeconds) slot.deadline = time_.unscaledTime + promise.seconds;
    // An end-of-frame wait begun during this frame's end-of-frame pass belongs to the next frame.
}

void RoutineScheduler::Free(uint32_t index) {
    Slot& slot = slots_[index];
    if (!slot.coroutine) return;
    const auto coroutine = slot.coroutine;
    slot.coroutine = {};
    slot.owner = nullptr;
    slot.ownerLife.reset();
    slot.stopRequested = false;
    ++slot.generation;
    // Skips 0 when the counter wraps after 4294967295, so no slot ever carries generation 0.
    if (slot.generation == 0) slot.generation = 1;
    freeSlots_.push_back(index);
    coroutine.destroy();  // may destroy locals whose destructors stop other routines: slot is free first
}

void RoutineScheduler::Compact() {
    // Runs only after a pass, as removing entries during one would shift the places still to be
    // visited. The rest keep their starting order.
    std::erase_if(order_, [this](RoutineHandle handle) {
        const Slot& slot = slots_[handle.index];
        return !slot.coroutine || slot.generation != handle.generation;
    });
}

}  // namespace Platform
