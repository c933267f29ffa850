#pragma once

#include <cstddef>
#include <glm/vec3.hpp>
#include <vector>

#include "game/airplanes/MovementType.h"

namespace Game::AirPlanes {

// The few points a flight's curve passes through. The arc's height is the flight's length divided
// by GameConstants::PathHeightDivide, so long flights bulge more than short hops.
class CalculatePath {
public:
    // The most points Create gives: a loop's four.
    static constexpr size_t kMostPoints = 4;

    // Appends to `targetPoints`: Right [S, arc point on the positive side, E]; Left [S, arc point on
    // the negative side, E]; Loop [S, positive arc point, E, negative arc point], which is flown as a
    // closed curve back to S.
    static void Create(const glm::vec3& start, const glm::vec3& end, std::vector<glm::vec3>& targetPoints,
                       MovementType type);

    // A point of a parabolic arc from `start` to `end` at fraction `t`, `height` away from the
    // straight line at its middle. Nearly level flights lift the point straight up (or down); others
    // push it out across the line, towards the side facing up when `height` is positive.
    static glm::vec3 GetParabola(const glm::vec3& start, const glm::vec3& end, float height, float t);
};

}  // namespace Game::AirPlanes
