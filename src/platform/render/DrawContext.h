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

    // With `worldUnits`, triangles stay in world units (the still layer, placed by the back end).
    DrawContext(DrawList& list, const View& view, Scratch& scratch, bool worldUnits = false)
        : list_(list),
          view_(view),
          vertices_(scratch.vertices),
          indices_(scratch.indices),
          scratch_(scratch),
          worldUnits_(worldUnits) {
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
    // Adds a stroked line through the points to the scratch triangles; with a `tolerance`, points
    // closer than that to the line through the rest are left out (see StrokeBuilder).
    void AddStroke(std::span<const StrokePoint> points, bool closed, float tolerance = 0.0f) {
        scratch_.strokes.Append(points, closed, vertices_, indices_, tolerance);
    }
    // Projects the scratch triangles, adds them to the draw list and empties the scratch buffers.
    void SubmitWorld(std::string_view texture = {});
    // Adds triangles already in screen pixels.
    void SubmitScreen(std::string_view texture = {});
    // A text laid out as `style` says; leave the style's own text empty, `text` is what is drawn.
    void AddText(const TextRun& style, std::string_view text) { list_.AddText(style, text); }
    void AddCopy(ShapeCopy copy) { list_.AddCopy(std::move(copy)); }

private:
    DrawList& list_;
    View view_;
    std::vector<DrawVertex>& vertices_;
    std::vector<uint32_t>& indices_;
    Scratch& scratch_;
    bool worldUnits_ = false;
};

}  // namespace Platform
