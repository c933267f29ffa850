#include "platform/render/DrawList.h"

namespace Platform {

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    texts.clear();
    batches.clear();
}

void DrawList::AddTriangles(std::span<const DrawVertex> triangleVertices, std::span<const uint32_t> triangleIndices,
                            std::string_view texture) {
    if (triangleIndices.empty()) return;
    const bool joins = !batches.empty() && batches.back().kind == DrawBatch::Kind::Triangles &&
                       batches.back().texture == texture;
    if (!joins) {
        DrawBatch batch;
        batch.texture = std::string(texture);
        batch.firstVertex = static_cast<uint32_t>(vertices.size());
        batch.firstIndex = static_cast<uint32_t>(indices.size());
        batches.push_back(std::move(batch));
    }
    DrawBatch& batch = batches.back();
    const uint32_t base = static_cast<uint32_t>(vertices.size()) - batch.firstVertex;
    vertices.insert(vertices.end(), triangleVertices.begin(), triangleVertices.end());
    for (uint32_t index : triangleIndices) indices.push_back(base + index);
    batch.vertexCount += static_cast<uint32_t>(triangleVertices.size());
    batch.indexCount += static_cast<uint32_t>(triangleIndices.size());
}

void DrawList::AddText(TextRun run) {
    DrawBatch batch;
    batch.kind = DrawBatch::Kind::Text;
    batch.text = static_cast<uint32_t>(texts.size());
    texts.push_back(std::move(run));
    batches.push_back(std::move(batch));
}

}  // namespace Platform
