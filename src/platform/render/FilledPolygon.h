#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/render/Mesh2D.h"

namespace Platform {

// A filled area in one colour, in the node's local coordinates: an outline with holes, cut into
// triangles once when set, or a mesh that is already triangulated.
class FilledPolygon : public Drawable {
public:
    void SetContours(const std::vector<glm::vec2>& outline, const std::vector<std::vector<glm::vec2>>& holes = {});
    // Throws std::invalid_argument when the index count is not a multiple of three or an index
    // names no vertex.
    void SetMesh(Mesh2D mesh);
    const Mesh2D& Mesh() const { return mesh_; }

    void Draw(DrawContext& context) const override;
    std::optional<Rect> LocalBounds() const override;

private:
    void MeshChanged();

    Mesh2D mesh_;
    std::optional<Rect> bounds_;
};

}  // namespace Platform
