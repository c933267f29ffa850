#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/TextRun.h"
#include "platform/render/View.h"

namespace Platform {

// What a drawable writes its frame into: scratch buffers in world units that `SubmitWorld` projects
// onto the screen and appends to the frame's draw list.
class DrawContext {
public:
    DrawContext(DrawList& list, const View& view) : list_(list), view_(view) {}

    const View& GetView() const { return view_; }

    // Scratch triangles in world units; indices count from the first scratch vertex.
    std::vector<DrawVertex>& Vertices() { return vertices_; }
    std::vector<uint32_t>& Indices() { return indices_; }
    // Projects the scratch triangles, adds them to the draw list and empties the scratch buffers.
    void SubmitWorld(std::string_view texture = {});
    // Adds triangles already in screen pixels.
    void SubmitScreen(std::string_view texture = {});
    void AddText(TextRun run) { list_.AddText(std::move(run)); }

private:
    DrawList& list_;
    View view_;
    std::vector<DrawVertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace Platform
