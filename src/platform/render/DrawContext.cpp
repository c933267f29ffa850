/*
 * Hands the scratch triangles to the draw list, projecting them first unless the context keeps
 * world units, and empties the scratch for the next shape.
 */
#include "platform/render/DrawContext.h"

namespace Platform {

void DrawContext::SubmitWorld(std::string_view texture) {
    if (!worldUnits_)
        for (DrawVertex& vertex : vertices_) vertex.position = view_.WorldToScreen(vertex.position);
    SubmitScreen(texture);
}

void DrawContext::SubmitScreen(std::string_view texture) {
    list_.AddTriangles(vertices_, indices_, texture);
    vertices_.clear();
    indices_.clear();
}

}  // namespace Platform
