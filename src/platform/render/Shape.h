#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/render/Mesh2D.h"
#include "platform/render/ShapeLook.h"

namespace Platform {

// One coloured polygon of a shape, in the node's local coordinates.
struct ShapePart {
    std::vector<glm::vec2> points;
    Color color;
};

// A small picture made of coloured polygons that turns and scales with its node: an airplane drawn
// from its skin, a pin, an icon. Parts are drawn in order; `color` tints them all.
class Shape : public Drawable {
public:
    // Drawn as a copy of a picture the back end bakes once for every few degrees of turn, instead of
    // as triangles: for shapes shown hundreds of times (airplanes). Shapes stretched unevenly by
    // their node are still drawn as triangles.
    bool baked = false;

    // Cuts every part into triangles once; parts with no area draw nothing.
    void SetParts(std::vector<ShapePart> parts);
    const std::vector<ShapePart>& Parts() const { return parts_; }

    void Draw(DrawContext& context) const override;
    std::optional<Rect> LocalBounds() const override;

private:
    std::vector<ShapePart> parts_;
    std::vector<Mesh2D> meshes_;
    std::shared_ptr<const ShapeLook> look_;
    std::optional<Rect> bounds_;
};

}  // namespace Platform
