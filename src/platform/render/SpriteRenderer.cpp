/*
 * Draws an image as two triangles over one rectangle; flipping swaps texture coordinates and
 * leaves the corners in place, so the pivot is unaffected.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Node.h"
#include "platform/render/NodeGeometry.h"

namespace Platform {

void SpriteRenderer::Draw(DrawContext& context) const {
    if (color.a <= 0.0f || size.x == 0.0f || size.y == 0.0f) return;
    const glm::mat4& toWorld = GetNode().LocalToWorld();
    // A size of 2 by 1 with a centred pivot spans (-1, -0.5) to (1, 0.5).
    const glm::vec2 low = -pivot * size;
    const glm::vec2 high = low + size;
    const float u0 = flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
    // Texture rows run downwards: the rectangle's top is the image's first row.
    const float v0 = flipY ? 0.0f : 1.0f, v1 = 1.0f - v0;
    auto& vertices = context.Vertices();
    vertices.push_back({ToWorld2D(toWorld, {low.x, low.y}), color, {u0, v0}});
    vertices.push_back({ToWorld2D(toWorld, {high.x, low.y}), color, {u1, v0}});
    vertices.push_back({ToWorld2D(toWorld, {high.x, high.y}), color, {u1, v1}});
    vertices.push_back({ToWorld2D(toWorld, {low.x, high.y}), color, {u0, v1}});
    // These count from the first corner above, so the vertex buffer has to start empty.
    context.Indices().assign({0, 1, 2, 0, 2, 3});
    context.SubmitWorld(sprite);
}

}  // namespace Platform
