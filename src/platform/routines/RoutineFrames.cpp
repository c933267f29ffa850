/*
 * Recycles memory blocks by exact size: Give files a block under its size, and Take hands back the
 * one filed last or falls back to operator new.
 */
#include "platform/routines/RoutineFrames.h"

#include <new>

namespace Platform {

// Frees only the blocks waiting here; those handed out by Take are not tracked.
RoutineFrames::~RoutineFrames() {
    for (Spares& spares : spares_)
        for (void* memory : spares.memory) ::operator delete(memory);
}

void* RoutineFrames::Take(size_t size) {
    for (Spares& spares : spares_) {
        if (spares.size != size || spares.memory.empty()) continue;
        void* memory = spares.memory.back();
        spares.memory.pop_back();
        return memory;
    }
    return ::operator new(size);
}

void RoutineFrames::Give(void* memory, size_t size) noexcept {
    try {
        for (Spares& spares : spares_)
            if (spares.size == size) return spares.memory.push_back(memory);
        // First block of this size: it opens a new entry.
        spares_.push_back({size, {memory}});
    } catch (const std::bad_alloc&) {
        ::operator delete(memory);  // no room to keep it: let it go
    }
}

size_t RoutineFrames::Kept() const {
    size_t kept = 0;
    for (const Spares& spares : spares_) kept += spares.memory.size();
    return kept;
}

}  // namespace Platform
