#include "platform/routines/Routine.h"

namespace Platform {

namespace {
// Room for the header, keeping the frame after it as aligned as the allocator's own memory.
constexpr size_t kHeader = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
static_assert(kHeader >= sizeof(RoutineFrames*));
}  // namespace

void* Routine::promise_type::operator new(size_t size) { return Allocate(size, nullptr); }

void* Routine::promise_type::Allocate(size_t size, RoutineFrames* frames) {
    void* memory = frames ? frames->Take(size + kHeader) : ::operator new(size + kHeader);
    ::new (memory) RoutineFrames*(frames);
    return static_cast<std::byte*>(memory) + kHeader;
}

void Routine::promise_type::operator delete(void* frame, size_t size) noexcept {
    void* memory = static_cast<std::byte*>(frame) - kHeader;
    if (RoutineFrames* frames = *static_cast<RoutineFrames**>(memory))
        frames->Give(memory, size + kHeader);
    else
        ::operator delete(memory);
}

}  // namespace Platform
