/*
 * Builds a disc as a fan around its middle, or a ring as a strip of quads between two rims. Only
 * the middle goes through the node's full transform; the rim is laid out around it in world units
 * from the scaled radius, so turning the node does not turn the corners. The triangles go into the
 * context's scratch buffers and are submitted once.
 */
#include "platform/render/Circle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Node.h"
#include "platform/render/NodeGeometry.h"

namespace Platform {

int Circle::AutomaticSegments(float screenRadius) {
    // About one segment per 6 pixels of rim keeps the edge from looking faceted; a multiple of four
    // puts corners on the circle's extremes, so it fills exactly its bounding square.
    const float rim = 2.0f * std::numbers::pi_v<float> * std::max(screenRadius, 0.0f);
    // A radius of 20 pixels has a rim of about 125.7, so 21 segments, which the next line rounds
    // up to 24.
    const int segments = std::clamp(static_cast<int>(std::ceil(rim / 6.0f)), 12, 128);
    return (segments + 3) / 4 * 4;
}

void Circle::Draw(DrawContext& context) const {
    const float scale = std::abs(GetNode().LossyScale().x);
    const float worldRadius = radius * scale;
    // Written as a negated test so that a NaN radius is turned away too.
    if (!(worldRadius > 0.0f) || color.a <= 0.0f) return;
    const glm::vec2 middle = ToWorld2D(GetNode().LocalToWorld(), center);
    const int count = segments > 2 ? segments : AutomaticSegments(worldRadius * context.GetView().PixelsPerUnit());
    // An outline as wide as the radius or wider leaves an inner radius of 0, which is drawn as a
    // full disc.
    const float innerRadius = outlineWidth > 0.0f ? std::max(0.0f, radius - outlineWidth) * scale : 0.0f;

    auto& vertices = context.Vertices();
    auto& indices = context.Indices();
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(count);
    if (outlineWidth <= 0.0f || innerRadius <= 0.0f) {
        vertices.push_back({middle, color, {}});
        for (int i = 0; i < count; ++i) {
            const float angle = step * static_cast<float>(i);
            vertices.push_back({middle + glm::vec2(std::cos(angle), std::sin(angle)) * worldRadius, color, {}});
            const uint32_t rim = 1 + static_cast<uint32_t>(i);
            // Vertex 0 is the middle, so the rim starts at 1; with 12 segments the last triangle
            // is 0, 12, 1 and closes the fan.
            indices.insert(indices.end(), {0u, rim, 1 + (rim % static_cast<uint32_t>(count))});
        }
    } else {
        for (int i = 0; i < count; ++i) {
            const float angle = step * static_cast<float>(i);
            const glm::vec2 direction(std::cos(angle), std::sin(angle));
            vertices.push_back({middle + direction * worldRadius, color, {}});
            vertices.push_back({middle + direction * innerRadius, color, {}});
            const uint32_t outer = 2 * static_cast<uint32_t>(i);
            // Outer corners sit at even indices, inner ones right after; the modulo joins the last
            // quad to the first.
            const uint32_t nextOuter = 2 * ((static_cast<uint32_t>(i) + 1) % static_cast<uint32_t>(count));
            indices.insert(indices.end(), {outer, nextOuter, outer + 1, outer + 1, nextOuter, nextOuter + 1});
        }
    }
    context.SubmitWorld();
}

}  // namespace Platform
