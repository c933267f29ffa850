#pragma once

#include <cstddef>
#include <vector>

namespace Platform {

// Keeps the memory of finished routines for the next one of the same size. A routine started over
// and over (a short block after every vibration, at every landing) takes its frame from here, so
// steady play allocates nothing: declare it `Routine Name(RoutineFrames&, ...)` (a member function
// too) and pass the scheduler's. Whoever owns one must outlive every routine made with it.
class RoutineFrames {
public:
    RoutineFrames() = default;
    RoutineFrames(const RoutineFrames&) = delete;
    RoutineFrames& operator=(const RoutineFrames&) = delete;
    ~RoutineFrames();

    void* Take(size_t size);
    void Give(void* memory, size_t size) noexcept;
    // Memory blocks waiting for a routine.
    size_t Kept() const;

private:
    struct Spares {
        size_t size = 0;
        std::vector<void*> memory;
    };
    std::vector<Spares> spares_;  // one entry per frame size; a game has a handful
};

}  // namespace Platform
