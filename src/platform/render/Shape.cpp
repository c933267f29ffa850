#include "platform/render/Shape.h"

#include "platform/core/Node.h"
#include "platform/render/NodeGeometry.h"
#include "platform/render/Triangulator.h"

namespace Platform {

void Shape::SetParts(std::vector<ShapePart> parts) {
    parts_ = std::move(parts);
    meshes_.clear();
    meshes_.reserve(parts_.size());
    for (const ShapePart& part : parts_) meshes_.push_back(Triangulator::Triangulate(part.points));
}

void Shape::Draw(DrawContext& context) const {
    if (color.a <= 0.0f) return;
    const glm::mat4& toWorld = GetNode().LocalToWorld();
    auto& vertices = context.Vertices();
    auto& indices = context.Indices();
    for (size_t i = 0; i < parts_.size(); ++i) {
        const Mesh2D& mesh = meshes_[i];
        const Color tinted = parts_[i].color * color;
        if (mesh.Empty() || tinted.a <= 0.0f) continue;
        const uint32_t base = static_cast<uint32_t>(vertices.size());
        for (const glm::vec2& local : mesh.vertices) vertices.push_back({ToWorld2D(toWorld, local), tinted, {}});
        for (uint32_t index : mesh.indices) indices.push_back(base + index);
    }
    context.SubmitWorld();
}

std::optional<Rect> Shape::LocalBounds() const {
    std::optional<Rect> bounds;
    for (const ShapePart& part : parts_) {
        if (part.points.empty()) continue;
        const Rect around = Rect::Around(part.points);
        bounds = bounds ? bounds->Encapsulate(around) : around;
    }
    return bounds;
}

}  // namespace Platform
