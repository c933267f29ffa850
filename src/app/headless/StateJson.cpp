#include "app/headless/StateJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace App {

StateJson StateNumbers::Float(float value) {
    // JSON has no infinities or NaN; a broken number shows as null rather than as a lie.
    if (!std::isfinite(value)) return nullptr;
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::strtod(std::string(text, end).c_str(), nullptr);
}

StateJson StateNumbers::Vector(glm::vec3 value) {
    return StateJson::array({Float(value.x), Float(value.y), Float(value.z)});
}

}  // namespace App
