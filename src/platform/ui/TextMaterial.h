#pragma once

#include <glm/vec4.hpp>
#include <string>

namespace Platform {

// Looks shared by many texts: changing the face colour recolours every text that uses it. The
// outline is a halo around the glyphs, its width a fraction of the font size (0 draws none).
struct TextMaterial {
    std::string name;
    glm::vec4 faceColor{1.0f};
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineFraction = 0.0f;
};

}  // namespace Platform
