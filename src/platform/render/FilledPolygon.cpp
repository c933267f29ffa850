/*
 * Keeps a triangle mesh in local coordinates, either triangulated from contours or given
 * ready-made, and draws it in one colour through the node's transform. Both setters end in
 * `MeshChanged`, which keeps the stored bounds and the look revision in step with the mesh.
 */
#include "platform/render/FilledPolygon.h"

#include <stdexcept>
#include <string>

#include "platform/core/Node.h"
#include "platform/render/NodeGeometry.h"
#include "platform/render/Triangulator.h"

namespace Platform {

void FilledPolygon::SetContours(const std::vector<glm::vec2>& outline,
                                const std::vector<std::vector<glm::vec2>>& holes) {
    mesh_ = Triangulator::Triangulate(outline, holes);
    MeshChanged();
}

// All checks come before the move, so a rejected mesh throws with the old one and its bounds
// untouched.
void FilledPolygon::SetMesh(Mesh2D mesh) {
    if (mesh.indices.size() % 3 != 0)
        throw std::invalid_argument("a mesh needs three indices per triangle, got " +
                                    std::to_string(mesh.indices.size()));
    for (uint32_t index : mesh.indices)
        if (index >= mesh.vertices.size())
            throw std::invalid_argument("mesh index " + std::to_string(index) + " is past its " +
                                        std::to_string(mesh.vertices.size()) + " vertices");
    mesh_ = std::move(mesh);
    MeshChanged();
}

void FilledPolygon::Draw(DrawContext& context) const {
    if (mesh_.Empty() || color.a <= 0.0f) return;
    const glm::mat4& toWorld = GetNode().LocalToWorld();
    auto& vertices = context.Vertices();
    for (const glm::vec2& local : mesh_.vertices) vertices.push_back({ToWorld2D(toWorld, local), color, {}});
    // Assigned without an offset, which is right only because the scratch vertices were empty
    // before this mesh was added.
    context.Indices().assign(mesh_.indices.begin(), mesh_.indices.end());
    context.SubmitWorld();
}

void FilledPolygon::MeshChanged() {
    // Computed once per change, so asking for the bounds does not walk the vertices.
    bounds_ = mesh_.vertices.empty() ? std::nullopt : std::optional<Rect>(Rect::Around(mesh_.vertices));
    MarkLookChanged();
}

std::optional<Rect> FilledPolygon::LocalBounds() const { return bounds_; }

}  // namespace Platform
