/*
 * Collects a frame's triangles, texts and shape copies into flat arrays, with batches recording in
 * drawing order which range of which array comes next. Triangles and copies extend the last batch
 * where they can, while each text gets its own. Batches refer to their data by index, so the
 * arrays may grow freely while the frame is filled.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace Platform {

namespace {

// Sprite names a list keeps before it starts afresh; a game uses a few dozen.
constexpr size_t kMaxTextureNames = 4096;

}  // namespace

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    texts.clear();
    characters_.clear();
    copies.clear();
    batches.clear();
    still.reset();
    stillSignature = 0;
    // The names may only go once the batches are gone, since batches hold indices into them.
    if (textureNames_.size() > kMaxTextureNames) textureNames_.clear();
}

uint32_t DrawList::TextureIndex(std::string_view texture) {
    if (texture.empty()) return 0;
    const auto found = std::find(textureNames_.begin(), textureNames_.end(), texture);
    // Shifted by one because 0 stands for no texture.
    if (found != textureNames_.end()) return static_cast<uint32_t>(found - textureNames_.begin()) + 1;
    textureNames_.emplace_back(texture);
    return static_cast<uint32_t>(textureNames_.size());
}

void DrawList::AddTriangles(std::span<const DrawVertex> triangleVertices, std::span<const uint32_t> triangleIndices,
                            std::string_view texture) {
    if (triangleIndices.empty()) return;
    const bool opaque = texture.empty() && std::all_of(triangleVertices.begin(), triangleVertices.end(),
                                                       [](const DrawVertex& vertex) { return vertex.color.a >= 1.0f; });
    // Only the last batch can be joined: adding to an earlier one would draw these triangles
    // before what was added in between.
    const bool joins = !batches.empty() && batches.back().kind == DrawBatch::Kind::Triangles &&
                       batches.back().opaque == opaque && TextureOf(batches.back()) == texture;
    if (!joins) {
        DrawBatch batch;
        batch.texture = TextureIndex(texture);
        batch.opaque = opaque;
        batch.firstVertex = static_cast<uint32_t>(vertices.size());
        batch.firstIndex = static_cast<uint32_t>(indices.size());
        batches.push_back(batch);
    }
    DrawBatch& batch = batches.back();
    // Incoming indices count from 0 but stored ones count from the batch's first vertex. If the
    // batch starts at vertex 10 and the list holds 14, the base is 4 and index 2 is stored as 6.
    const uint32_t base = static_cast<uint32_t>(vertices.size()) - batch.firstVertex;
    vertices.insert(vertices.end(), triangleVertices.begin(), triangleVertices.end());
    for (uint32_t index : triangleIndices) indices.push_back(base + index);
    batch.vertexCount += static_cast<uint32_t>(triangleVertices.size());
    batch.indexCount += static_cast<uint32_t>(triangleIndices.size());
}

void DrawList::AddText(const TextRun& style, std::string_view text) {
    DrawBatch batch;
    batch.kind = DrawBatch::Kind::Text;
    batch.text = static_cast<uint32_t>(texts.size());
    TextRun& run = texts.emplace_back(style);
    // The run keeps an offset, not a pointer, as appending can move the characters. After "Gold",
    // a text "12" starts at 4 with a count of 2.
    run.firstCharacter = static_cast<uint32_t>(characters_.size());
    run.characterCount = static_cast<uint32_t>(text.size());
    characters_.append(text);
    batches.push_back(batch);
}

void DrawList::AddCopy(ShapeCopy copy) {
    if (batches.empty() || batches.back().kind != DrawBatch::Kind::Copies) {
        DrawBatch batch;
        batch.kind = DrawBatch::Kind::Copies;
        // Taken before the copy is pushed below, so it is the index of that very copy.
        batch.firstCopy = static_cast<uint32_t>(copies.size());
        batches.push_back(batch);
    }
    copies.push_back(std::move(copy));
    ++batches.back().copyCount;
}

}  // namespace Platform
