/*
 * Cuts coloured polygons into triangles once, when the parts are set, then draws them in one of
 * two ways. A baked shape whose node only moves, turns, mirrors or evenly scales it is handed over
 * as a placement plus a shared look; otherwise the triangles are transformed and tinted on every
 * draw. Meshes, look and bounds are all derived from the parts in SetParts, so the four must
 * change together.
 */
#include "platform/render/Shape.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Node.h"
#include "platform/render/NodeGeometry.h"
#include "platform/render/Triangulator.h"

namespace Platform {

namespace {

// FNV-1a over the bytes of the parts: shapes of the same parts get the same look.
class LookHash {
public:
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char byte : bytes) hash_ = (hash_ ^ byte) * 0x100000001B3ull;
    }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 0xCBF29CE484222325ull;
};

// Needs one mesh per part, in the same order. The id covers colours and points but not the meshes,
// which follow from the points.
std::shared_ptr<const ShapeLook> LookOf(const std::vector<ShapePart>& parts, const std::vector<Mesh2D>& meshes) {
    auto look = std::make_shared<ShapeLook>();
    LookHash hash;
    for (size_t i = 0; i < parts.size(); ++i) {
        hash.Add(parts[i].color);
        hash.Add(parts[i].points.size());
        for (const glm::vec2& point : parts[i].points) hash.Add(point);
        // Each mesh numbers its vertices from 0, so its indices are shifted past the earlier
        // parts: after a part of 4 vertices, index 2 becomes 6.
        const uint32_t base = static_cast<uint32_t>(look->vertices.size());
        for (const glm::vec2& local : meshes[i].vertices) {
            look->vertices.push_back({local, parts[i].color, {}});
            look->radius = std::max(look->radius, std::sqrt(local.x * local.x + local.y * local.y));
        }
        for (uint32_t index : meshes[i].indices) look->indices.push_back(base + index);
    }
    look->id = hash.Value();
    return look;
}

// How the node turns, scales and mirrors its shape on the screen, when it does nothing else to it.
std::optional<ShapeCopy> CopyOf(const glm::mat4& toWorld, const View& view) {
    const auto onScreen = [&view](glm::vec2 world) {
        return glm::vec2(world.x * view.right.x + world.y * view.right.y, world.x * view.up.x + world.y * view.up.y) *
               view.PixelsPerUnit();
    };
    const glm::vec2 x = onScreen({toWorld[0][0], toWorld[0][1]});
    const glm::vec2 y = onScreen({toWorld[1][0], toWorld[1][1]});
    const float lengthX = std::sqrt(x.x * x.x + x.y * x.y);
    const float lengthY = std::sqrt(y.x * y.x + y.y * y.y);
    // The two axes must match in length and stand at right angles, both to within a thousandth:
    // lengths of 100 and 100.05 pixels pass, 100 and 101 do not. Writing the first test negated
    // turns away a NaN length as well as a collapsed axis.
    if (!(lengthX > 1e-6f) || std::abs(lengthX - lengthY) > 1e-3f * lengthX ||
        std::abs(x.x * y.x + x.y * y.y) > 1e-3f * lengthX * lengthY)
        return std::nullopt;
    ShapeCopy copy;
    copy.position = view.WorldToScreen(ToWorld2D(toWorld, {0.0f, 0.0f}));
    copy.pixelsPerUnit = lengthX;
    copy.angle = std::atan2(x.y, x.x);
    // The cross product is negative when y lies clockwise of x: x (1, 0) with y (0, -1) gives -1,
    // so the copy is mirrored.
    copy.mirrored = x.x * y.y - x.y * y.x < 0.0f;
    return copy;
}

}  // namespace

void Shape::SetParts(std::vector<ShapePart> parts) {
    parts_ = std::move(parts);
    meshes_.clear();
    meshes_.reserve(parts_.size());
    for (const ShapePart& part : parts_) meshes_.push_back(Triangulator::Triangulate(part.points));
    look_ = LookOf(parts_, meshes_);
    bounds_.reset();
    for (const ShapePart& part : parts_) {
        if (part.points.empty()) continue;
        const Rect around = Rect::Around(part.points);
        bounds_ = bounds_ ? bounds_->Encapsulate(around) : around;
    }
    MarkLookChanged();
}

void Shape::Draw(DrawContext& context) const {
    if (color.a <= 0.0f) return;
    const glm::mat4& toWorld = GetNode().LocalToWorld();
    if (baked && look_ && !look_->indices.empty()) {
        if (std::optional<ShapeCopy> copy = CopyOf(toWorld, context.GetView())) {
            // The look is shared, and SetParts replaces it instead of altering it, so a copy
            // already queued keeps its old picture.
            copy->look = look_;
            copy->tint = color;
            context.AddCopy(std::move(*copy));
            return;
        }
    }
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

std::optional<Rect> Shape::LocalBounds() const { return bounds_; }

}  // namespace Platform
