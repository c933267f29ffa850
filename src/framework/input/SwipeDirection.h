/*
 * Gives the four swipe directions fixed numbers, stored in one byte.
 */
#pragma once

#include <cstdint>

namespace Helpers::TouchSystem {

enum class SwipeDirection : uint8_t { Up = 0, Down = 1, Right = 2, Left = 3 };

}  // namespace Helpers::TouchSystem
