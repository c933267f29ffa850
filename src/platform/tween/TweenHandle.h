#pragma once

#include <cstdint>

namespace Platform {

// Names one tween. A handle outlives its tween safely: once the tween has ended, its slot's
// generation moves on and every query or command with the old handle does nothing.
struct TweenHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 means unset

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;
};

}  // namespace Platform
