#pragma once

#include <glm/vec2.hpp>

namespace Platform {

// How the world lands on the screen for one frame: an orthographic view centred on a world point,
// `orthographicSize` world units from the centre to the top edge. Screen pixels have their origin
// at the bottom left, y up, like the world.
struct View {
    glm::vec2 center{0.0f};
    float orthographicSize = 5.0f;
    glm::vec2 screenSize{1080.0f, 1920.0f};

    float PixelsPerUnit() const { return orthographicSize > 0.0f ? screenSize.y / (2.0f * orthographicSize) : 0.0f; }
    glm::vec2 WorldToScreen(glm::vec2 world) const { return (world - center) * PixelsPerUnit() + screenSize * 0.5f; }
    glm::vec2 ScreenToWorld(glm::vec2 screen) const {
        const float ppu = PixelsPerUnit();
        return ppu > 0.0f ? (screen - screenSize * 0.5f) / ppu + center : center;
    }
};

}  // namespace Platform
