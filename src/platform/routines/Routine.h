#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <new>
#include <utility>

#include "platform/routines/RoutineFrames.h"
#include "platform/routines/Waits.h"

// GCC 12 takes a coroutine's frame, allocated through its promise's form with arguments and freed
// through the promise's sized delete, for a mismatched pair; put these around the definition of a
// routine that takes RoutineFrames.
#if defined(__GNUC__) && !defined(__clang__)
#define FLYWAYS_RECYCLED_ROUTINE_BEGIN \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wmismatched-new-delete\"")
#define FLYWAYS_RECYCLED_ROUTINE_END _Pragma("GCC diagnostic pop")
#else
#define FLYWAYS_RECYCLED_ROUTINE_BEGIN
#define FLYWAYS_RECYCLED_ROUTINE_END
#endif

namespace Platform {

// A resumable procedure advanced by the frame loop: a C++20 coroutine that `co_await`s waits.
// A `Routine` is inert until it is handed to a scheduler, which runs its first step at once.
class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double seconds = 0.0;
        std::function<bool()> condition;
        std::exception_ptr error;

        // A frame begins with a header naming the RoutineFrames its memory came from (or none), so
        // it goes back there. A routine whose first parameter is a RoutineFrames takes from it.
        static void* operator new(size_t size) { return Allocate(size, nullptr); }
        template <class... Rest>
        static void* operator new(size_t size, RoutineFrames& frames, Rest&&...) {
            return Allocate(size, &frames);
        }
        template <class Owner, class... Rest>
        static void* operator new(size_t size, Owner&, RoutineFrames& frames, Rest&&...) {
            return Allocate(size, &frames);
        }
        static void operator delete(void* frame, size_t size) noexcept {
            void* memory = static_cast<std::byte*>(frame) - kHeader;
            RoutineFrames* frames = *static_cast<RoutineFrames**>(memory);
            if (frames)
                frames->Give(memory, size + kHeader);
            else
                ::operator delete(memory);
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) { return Set(WaitKind::NextFrame); }
        std::suspend_always await_transform(EndOfFrame) { return Set(WaitKind::EndOfFrame); }
        std::suspend_always await_transform(WaitSeconds w) { return Set(WaitKind::GameSeconds, w.seconds); }
        std::suspend_always await_transform(WaitRealtime w) { return Set(WaitKind::RealSeconds, w.seconds); }
        std::suspend_always await_transform(WaitUntil w) {
            condition = std::move(w.condition);
            return Set(WaitKind::Until);
        }

    private:
        static constexpr size_t kHeader = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
        static_assert(kHeader >= sizeof(RoutineFrames*));

        static void* Allocate(size_t size, RoutineFrames* frames) {
            void* memory = frames ? frames->Take(size + kHeader) : ::operator new(size + kHeader);
            ::new (memory) RoutineFrames*(frames);
            return static_cast<std::byte*>(memory) + kHeader;
        }
        std::suspend_always Set(WaitKind kind, double s = 0.0) {
            wait = kind;
            seconds = s;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine to its scheduler, which destroys it when it ends.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Names one started routine. Stale handles (the routine ended) are detected by generation.
struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 means unset

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

}  // namespace Platform
