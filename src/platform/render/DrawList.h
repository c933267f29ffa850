#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/TextRun.h"

namespace Platform {

// One corner of a triangle: a position (world units while a drawable builds it, screen pixels in
// a draw list), its colour and, for textured triangles, where it falls on the texture (0..1,
// origin at the texture's top left).
struct DrawVertex {
    glm::vec2 position{0.0f};
    Color color;
    glm::vec2 uv{0.0f};
};

// A run of the draw list that a back end draws in one call: triangles with one texture (or none),
// or one text.
struct DrawBatch {
    enum class Kind { Triangles, Text };
    Kind kind = Kind::Triangles;
    std::string texture;       // sprite name; empty for plain coloured triangles
    uint32_t firstVertex = 0;  // the batch's indices count from here
    uint32_t vertexCount = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    uint32_t text = 0;         // index into `texts` for a text batch
};

// Everything one frame draws, in drawing order, in screen pixels with the origin at the bottom left.
// The platform fills it from the scene; a back end only has to draw it.
class DrawList {
public:
    glm::vec2 screenSize{1080.0f, 1920.0f};
    Color background = Color::Black();

    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<TextRun> texts;
    std::vector<DrawBatch> batches;

    void Clear();
    // Adds triangles (indices count from the first of `triangleVertices`). They join the last batch
    // when it has the same texture, so a run of plain shapes becomes one call.
    void AddTriangles(std::span<const DrawVertex> triangleVertices, std::span<const uint32_t> triangleIndices,
                      std::string_view texture = {});
    void AddText(TextRun run);

    size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace Platform
