/*
 * Works out the points a flight's curve passes through. Create derives the height of the bulge
 * from the length of the flight and asks GetParabola for the point halfway, with the sign of the
 * height choosing the side.
 */
#include "game/airplanes/CalculatePath.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "game/config/GameConstants.h"

namespace Game::AirPlanes {

void CalculatePath::Create(const glm::vec3& start, const glm::vec3& end, std::vector<glm::vec3>& targetPoints,
                           MovementType type) {
    // The list is not cleared first, so a caller that reuses one must empty it.
    targetPoints.push_back(start);
    const float height = glm::length(end - start) / Game::Config::GameConstants::PathHeightDivide;
    switch (type) {
        case MovementType::Right:
            targetPoints.push_back(GetParabola(start, end, height, 0.5f));
            targetPoints.push_back(end);
            break;
        case MovementType::Left:
            targetPoints.push_back(GetParabola(start, end, -height, 0.5f));
            targetPoints.push_back(end);
            break;
        case MovementType::Loop:
            targetPoints.push_back(GetParabola(start, end, height, 0.5f));
            targetPoints.push_back(end);
            targetPoints.push_back(GetParabola(start, end, -height, 0.5f));
            break;
    }
}

glm::vec3 CalculatePath::GetParabola(const glm::vec3& start, const glm::vec3& end, float height, float t) {
    const glm::vec3 travel = end - start;
    const glm::vec3 middle = start + t * travel;
    const float a = 2.0f * t - 1.0f;
    // This is 4t(1 - t) times the height: 0 at both ends, 0.75 of it at t = 0.25 and all of it at
    // t = 0.5.
    const float k = (1.0f - a * a) * height;
    // Level flights need their own case: `travel` and `level` below would coincide and their cross
    // product vanish, leaving no direction.
    if (std::fabs(start.y - end.y) < 0.1f) return middle + glm::vec3(0.0f, k, 0.0f);

    const glm::vec3 level(travel.x, 0.0f, travel.z);
    const glm::vec3 right = glm::cross(travel, level);
    glm::vec3 up = glm::cross(right, travel);
    // A climb along (1, 1, 0) gives (1, -1, 0) here, which points down, so it is negated; a
    // descent already points up.
    if (end.y > start.y) up = -up;
    const float length = glm::length(up);
    // A flight straight along the vertical has no side to bulge to.
    up = length > 1e-5f ? up / length : glm::vec3(0.0f);
    return middle + k * up;
}

}  // namespace Game::AirPlanes
