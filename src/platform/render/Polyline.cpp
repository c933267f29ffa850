/*
 * Moves a line's points into the world's plane and has the context stroke them; the width is
 * passed on unscaled, so a larger node spreads the points without thickening the line.
 */
#include "platform/render/Polyline.h"

#include "platform/core/Node.h"
#include "platform/render/NodeGeometry.h"
#include "platform/render/StrokeBuilder.h"

namespace Platform {

void Polyline::Draw(DrawContext& context) const {
    if (points.size() < 2 || width <= 0.0f || color.a <= 0.0f) return;
    const glm::mat4& toWorld = GetNode().LocalToWorld();
    std::vector<StrokePoint>& stroke = context.StrokePoints();
    for (const glm::vec2& local : points) stroke.push_back({ToWorld2D(toWorld, local), width, color});
    context.AddStroke(stroke, closed);
    context.SubmitWorld();
}

}  // namespace Platform
