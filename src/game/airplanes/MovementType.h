#pragma once

#include <cstdint>

namespace Game::AirPlanes {

// The kind of one flight. `Loop` goes out on one side and comes back on the other to where it
// started; `Left` and `Right` are one-way arcs bulging to that side of the straight line.
enum class MovementType : int32_t { Loop = 0, Left = 1, Right = 2 };

}  // namespace Game::AirPlanes
