#pragma once

#include <glm/vec2.hpp>

#include "platform/render/Drawable.h"

namespace Platform {

// A disc, or a ring when `outlineWidth` is set, in the node's local coordinates (a map pin's head,
// a destination marker). Scales with the node's x scale.
class Circle : public Drawable {
public:
    glm::vec2 center{0.0f};
    float radius = 0.5f;
    float outlineWidth = 0.0f;  // 0: filled; else a ring this wide inside `radius`
    int segments = 0;           // 0: enough for a smooth edge at the size it has on screen

    void Draw(DrawContext& context) const override;
    std::optional<Rect> LocalBounds() const override { return Rect{center - radius, center + radius}; }
    // The segments used for a circle of this many screen pixels in radius when none are set.
    static int AutomaticSegments(float screenRadius);
};

}  // namespace Platform
