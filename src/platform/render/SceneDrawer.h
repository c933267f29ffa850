#pragma once

#include <vector>

#include "platform/render/DrawContext.h"
#include "platform/render/DrawList.h"
#include "platform/render/View.h"
#include "platform/ui/UiDrawList.h"

namespace Platform {

class Drawable;
class Engine;
class Node;

// Turns the scene tree into a frame's draw list. First the world: the drawables of every loaded
// scene (the persistent scene first) as the main camera sees them, skipping inactive and destroyed
// nodes and disabled components, in their sorting order, ties in tree order. Then the UI over it:
// world-space canvases, then screen-space ones, each in the UI's own order.
class SceneDrawer {
public:
    // Clears `list` and fills it for the engine's current frame. Without a main camera the world
    // is left out and only the UI is drawn.
    void Build(Engine& engine, DrawList& list);
    // The same with the world seen through `view` instead of the main camera.
    void Build(Engine& engine, const View& view, DrawList& list);

    // The drawables the last build drew, in drawing order. Valid until the scene changes.
    const std::vector<const Drawable*>& LastDrawn() const { return drawables_; }

private:
    void Collect(const Node& node);
    void BuildWorld(Engine& engine, const View& view, DrawList& list);
    void BuildUi(Engine& engine, DrawList& list);

    std::vector<const Drawable*> drawables_;
    UiDrawList ui_;
    DrawContext::Scratch scratch_;
};

}  // namespace Platform
