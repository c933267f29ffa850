#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/DrawVertex.h"
#include "platform/render/ShapeLook.h"
#include "platform/render/TextRun.h"
#include "platform/render/View.h"

namespace Platform {

// A run of the draw list that a back end draws in one call: triangles with one texture (or none),
// one text, or copies of baked shapes.
struct DrawBatch {
    enum class Kind { Triangles, Text, Copies };
    Kind kind = Kind::Triangles;
    uint32_t texture = 0;      // 1 + the index of the sprite's name in the list; 0 for plain coloured triangles
    bool opaque = false;       // plain triangles, every corner fully opaque: nothing to blend
    uint32_t firstVertex = 0;  // the batch's indices count from here
    uint32_t vertexCount = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    uint32_t text = 0;       // index into `texts` for a text batch
    uint32_t firstCopy = 0;  // into `copies` for a copies batch
    uint32_t copyCount = 0;
};

// One copy of a shape that the back end draws from a picture of it: the shape's origin lands on
// `position` (screen pixels), its x axis turned `angle` radians counter-clockwise, its units
// `pixelsPerUnit` pixels long, its y axis flipped when `mirrored`, its colours times `tint`.
struct ShapeCopy {
    std::shared_ptr<const ShapeLook> look;
    glm::vec2 position{0.0f};
    float pixelsPerUnit = 1.0f;
    float angle = 0.0f;
    bool mirrored = false;
    Color tint;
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
    std::vector<ShapeCopy> copies;
    std::vector<DrawBatch> batches;

    // The still world, drawn beneath everything else: the drawables marked static that lead the
    // drawing order, as a list of its own in world units (null when there are none). Its signature
    // changes whenever any of them would look different, so a back end may keep it as a picture
    // and draw it again only then, or when `view` moves too far.
    std::shared_ptr<const DrawList> still;
    uint64_t stillSignature = 0;
    View view;

    // Empties the frame; the storage, texts' characters included, is kept for the next one.
    void Clear();
    // Adds triangles (indices count from the first of `triangleVertices`). They join the last batch
    // when it has the same texture and opacity, so a run of plain shapes becomes one call.
    void AddTriangles(std::span<const DrawVertex> triangleVertices, std::span<const uint32_t> triangleIndices,
                      std::string_view texture = {});
    // Adds `text` laid out as `style` says.
    void AddText(const TextRun& style, std::string_view text);
    // Adds a copy; consecutive copies share a batch.
    void AddCopy(ShapeCopy copy);

    // The sprite name of a triangles batch; empty for plain coloured triangles.
    std::string_view TextureOf(const DrawBatch& batch) const {
        return batch.texture == 0 || batch.texture > textureNames_.size() ? std::string_view{}
                                                                          : textureNames_[batch.texture - 1];
    }
    // The characters of one of `texts`.
    std::string_view TextOf(const TextRun& run) const {
        const std::string_view all(characters_);
        return run.firstCharacter > all.size() ? std::string_view{}
                                               : all.substr(run.firstCharacter, run.characterCount);
    }
    size_t TriangleCount() const { return indices.size() / 3; }

private:
    uint32_t TextureIndex(std::string_view texture);

    std::vector<std::string> textureNames_;  // kept from frame to frame: a frame's names cost nothing
    // Every text's characters one after another: its room is kept, so a frame's texts allocate
    // nothing once it has grown to the longest frame's.
    std::string characters_;
};

}  // namespace Platform
