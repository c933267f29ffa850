#pragma once

#include <cstdint>

#include "game/airplanes/MovementType.h"

namespace Platform {
class Node;
}

namespace Game::AirPlanes {

class AirPlane;

// One paid flight, as it is announced when it lands. The nodes are the flight's destinations and
// live as long as their map; do not keep the record beyond the call.
struct FlightReport {
    const AirPlane* airPlane = nullptr;
    const Platform::Node* start = nullptr;
    const Platform::Node* end = nullptr;
    MovementType type = MovementType::Loop;
    float distance = 0.0f;  // one way, also for a loop
    int32_t level = 0;
    int32_t paid = 0;   // handed to the player's data, before the double-income offer doubles it
    int32_t shown = 0;  // what the price text shows
};

}  // namespace Game::AirPlanes
