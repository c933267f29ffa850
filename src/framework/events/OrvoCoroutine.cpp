/*
 * Keeps one shared component on which routines run independently of whoever asked for them.
 * Instance finds or creates that host and stores a reference to it, which Current only reads. The
 * other methods start their routines on the host, so a handle must be stopped through the same
 * host.
 */
#include "framework/events/OrvoCoroutine.h"

#include "platform/core/Node.h"
#include "platform/engine/Engine.h"

namespace Helpers::OrvoEvents {

Platform::Ref<OrvoCoroutine> OrvoCoroutine::_instance;
std::mutex OrvoCoroutine::_lockObj;

namespace {
// A host already destroyed, or waiting for its end-of-frame destruction, would drop new routines.
bool IsLive(const OrvoCoroutine* host) { return host && !host->IsDestroyed() && !host->GetNode().IsDestroyed(); }
}  // namespace

OrvoCoroutine& OrvoCoroutine::Instance(Platform::Engine& engine) {
    std::lock_guard lock(_lockObj);
    // A host of an engine that is gone (a test's, a previous run's) has expired with it.
    if (OrvoCoroutine* host = _instance.Get(); IsLive(host) && &host->GetEngine() == &engine) return *host;
    // Storing the host found here spares later calls the search and makes it visible to Current.
    if (auto* found = engine.FindComponent<OrvoCoroutine>(); IsLive(found)) {
        _instance = found->HandleAs<OrvoCoroutine>();
        return *found;
    }
    // The lock is still held and std::mutex is not recursive, so nothing that runs during
    // creation, such as Awake, may call Instance or Current.
    auto& created = engine.CreateNode("OrvoCoroutine").AddComponent<OrvoCoroutine>();
    _instance = created.HandleAs<OrvoCoroutine>();
    return created;
}

OrvoCoroutine* OrvoCoroutine::Current() {
    std::lock_guard lock(_lockObj);
    OrvoCoroutine* host = _instance.Get();
    return IsLive(host) ? host : nullptr;
}

void OrvoCoroutine::Awake() { GetNode().KeepAcrossScenes(); }

void OrvoCoroutine::OnDestroy() { StopAllRoutines(); }

Platform::RoutineHandle OrvoCoroutine::WaitForFrame(std::function<void()> callback) {
    return StartRoutine(EndOfFrameRoutine(std::move(callback)));
}

Platform::RoutineHandle OrvoCoroutine::Timer(TimeSpan span, std::function<void()> callback) {
    return StartRoutine(TimerRoutine(span, std::move(callback)));
}

void OrvoCoroutine::StopTimer(Platform::RoutineHandle handle) {
    if (handle) StopRoutine(handle);
}

Platform::RoutineHandle OrvoCoroutine::Coroutine(Platform::Routine routine) { return StartRoutine(std::move(routine)); }

Platform::Routine OrvoCoroutine::TimerRoutine(TimeSpan span, std::function<void()> callback) {
    // Converts ticks to fractional seconds: 15,000,000 ticks become 1.5.
    const double seconds = std::chrono::duration<double>(span).count();
    co_await Platform::WaitSeconds{seconds};
    if (callback) callback();
}

// The callback is taken by value so that the routine's own copy survives the suspension.
Platform::Routine OrvoCoroutine::EndOfFrameRoutine(std::function<void()> callback) {
    co_await Platform::EndOfFrame{};
    if (callback) callback();
}

}  // namespace Helpers::OrvoEvents
