#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "platform/render/Drawable.h"

namespace Platform {

// A line through points in the node's local coordinates, `width` world units wide whatever the
// node's scale, open or closed back to its first point.
class Polyline : public Drawable {
public:
    std::vector<glm::vec2> points;
    float width = 0.1f;
    bool closed = false;

    void Draw(DrawContext& context) const override;
    // The points' rectangle; the width, which does not scale with the node, is left out.
    std::optional<Rect> LocalBounds() const override {
        if (points.empty()) return std::nullopt;
        return Rect::Around(points);
    }
};

}  // namespace Platform
