/*
 * Turns a drawable's local rectangle into a world one, or none if it has none.
 */
#include "platform/render/Drawable.h"

#include <array>

#include "platform/core/Node.h"
#include "platform/render/NodeGeometry.h"

namespace Platform {

std::optional<Rect> Drawable::WorldBounds() const {
    const std::optional<Rect> local = LocalBounds();
    if (!local) return std::nullopt;
    const glm::mat4& toWorld = GetNode().LocalToWorld();
    // All four corners are needed: once the node is turned, the lowest x may come from any of
    // them.
    const std::array<glm::vec2, 4> corners{
        ToWorld2D(toWorld, local->min), ToWorld2D(toWorld, {local->max.x, local->min.y}),
        ToWorld2D(toWorld, local->max), ToWorld2D(toWorld, {local->min.x, local->max.y})};
    return Rect::Around(corners);
}

}  // namespace Platform
