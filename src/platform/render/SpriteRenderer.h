#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "platform/render/Drawable.h"

namespace Platform {

// An image by name, tinted by `color`, as a rectangle in the node's local coordinates. The back end
// finds the image as `sprites/<name>.png` under the assets folder; an empty or unknown name draws the
// rectangle in plain `color`.
class SpriteRenderer : public Drawable {
public:
    std::string sprite;
    glm::vec2 size{1.0f, 1.0f};
    glm::vec2 pivot{0.5f, 0.5f};  // the point of the rectangle (0..1 of its size) on the node
    bool flipX = false;
    bool flipY = false;

    void Draw(DrawContext& context) const override;
    std::optional<Rect> LocalBounds() const override {
        const glm::vec2 from = -pivot * size;
        return Rect::FromCorners(from, from + size);
    }
};

}  // namespace Platform
