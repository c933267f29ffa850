#pragma once

#include <nlohmann/json.hpp>

#include <glm/vec3.hpp>

namespace App {

// The state line is built in member order, so the same game always prints the same text.
using StateJson = nlohmann::ordered_json;

// Numbers of the state line in the shortest text that reads back as the same float, so that
// 0.1f prints as 0.1 rather than as the double nearest to it.
class StateNumbers {
public:
    static StateJson Float(float value);
    static StateJson Vector(glm::vec3 value);
};

}  // namespace App
