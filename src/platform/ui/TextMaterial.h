#pragma once

#include <glm/vec4.hpp>
#include <string>

namespace Platform {

// Looks shared by many texts: changing the face colour recolours every text that uses it.
struct TextMaterial {
    std::string name;
    glm::vec4 faceColor{1.0f};
};

}  // namespace Platform
