#pragma once

#include <glm/vec2.hpp>

#include "platform/ui/Rect.h"

namespace Platform {

class Camera;

// How the world lands on the screen for one frame: an orthographic view centred on a world point,
// `orthographicSize` world units from the centre to the top edge, turned so that `right` and `up`
// (unit world directions) become the screen's axes. Screen pixels have their origin at the bottom
// left, y up, like the world.
struct View {
    glm::vec2 center{0.0f};
    float orthographicSize = 5.0f;
    glm::vec2 screenSize{1080.0f, 1920.0f};
    glm::vec2 right{1.0f, 0.0f};
    glm::vec2 up{0.0f, 1.0f};

    // What a camera sees on a screen of its pixel size; its turn about the view axis is kept.
    static View Of(const Camera& camera);

    float PixelsPerUnit() const { return orthographicSize > 0.0f ? screenSize.y / (2.0f * orthographicSize) : 0.0f; }
    glm::vec2 WorldToScreen(glm::vec2 world) const {
        const glm::vec2 d = world - center;
        return glm::vec2(d.x * right.x + d.y * right.y, d.x * up.x + d.y * up.y) * PixelsPerUnit() + screenSize * 0.5f;
    }
    // The world's rectangle around what the screen shows, its edges pushed out by `margin` of the
    // screen's size.
    Rect VisibleWorld(float margin = 0.0f) const;
    glm::vec2 ScreenToWorld(glm::vec2 screen) const {
        const float ppu = PixelsPerUnit();
        if (!(ppu > 0.0f)) return center;
        const glm::vec2 v = (screen - screenSize * 0.5f) / ppu;
        return center + right * v.x + up * v.y;
    }
};

}  // namespace Platform
