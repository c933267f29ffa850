#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/StrokeBuilder.h"
#include "platform/render/TextRun.h"
#include "platform/render/View.h"

namespace Platform {

// What a drawable writes its frame into: scratch buffers in world units that `SubmitWorld` projects
// onto the screen and appends to the frame's draw list. The scratch outlives the context (the scene
// drawer keeps it from frame to frame), so drawing a frame like the last allocates nothing.
class DrawContext {
public:
    struct Scratch {
        std::vector<DrawVertex> vertices;
        std::vector<uint32_t> indices;
        std::vector<StrokePoint> stroke;
        StrokeBuilder strokes;
    };

    DrawContext(DrawList& list, const View& view, Scratch& scratch)
        : list_(list), view_(view), vertices_(scratch.vertices), indices_(scratch.indices), scratch_(scratch) {
        vertices_.clear();
        indices_.clear();
    }

    const View& GetView() const { return view_; }

    // Scratch triangles in world units; indices count from the first scratch vertex.
    std::vector<DrawVertex>& Vertices() { return vertices_; }
    std::vector<uint32_t>& Indices() { return indices_; }
    // An empty line to fill and hand to `AddStroke`.
    std::vector<StrokePoint>& StrokePoints() {
        scratch_.stroke.clear();
        return scratch_.stroke;
    }
    // Adds a stroked line through the points to the scratch triangles.
    void AddStroke(std::span<const StrokePoint> points, bool closed) {
        scratch_.strokes.Append(points, closed, vertices_, indices_);
    }
    // Projects the scratch triangles, adds them to the draw list and empties the scratch buffers.
    void SubmitWorld(std::string_view texture = {});
    // Adds triangles already in screen pixels.
    void SubmitScreen(std::string_view texture = {});
    void AddText(TextRun run) { list_.AddText(std::move(run)); }

private:
    DrawList& list_;
    View view_;
    std::vector<DrawVertex>& vertices_;
    std::vector<uint32_t>& indices_;
    Scratch& scratch_;
};

}  // namespace Platform
