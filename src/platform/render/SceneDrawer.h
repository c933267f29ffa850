#pragma once

#include <cstdint>
#include <memory>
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
// nodes and disabled components, in their sorting order, ties in tree order. The static drawables
// that lead that order become the list's still layer, made again only when one of them changes;
// of the others, those whose bounds lie wholly off the screen are left out. Then the UI over it:
// world-space canvases, then screen-space ones, each in the UI's own order. A frame like the last
// allocates nothing.
class SceneDrawer {
public:
    // Clears `list` and fills it for the engine's current frame. Without a main camera the world
    // is left out and only the UI is drawn.
    void Build(Engine& engine, DrawList& list);
    // The same with the world seen through `view` instead of the main camera.
    void Build(Engine& engine, const View& view, DrawList& list);

    // The drawables the last build drew, in drawing order, the still layer's first. Valid until the
    // scene changes.
    const std::vector<const Drawable*>& LastDrawn() const { return drawables_; }

private:
    struct Entry {
        const Drawable* drawable;
        uint32_t treeOrder;
    };

    void Collect(const Node& node);
    void BuildWorld(Engine& engine, const View& view, DrawList& list);
    void BuildStill(size_t count, const View& view, DrawList& list);
    void BuildUi(Engine& engine, DrawList& list);

    std::vector<Entry> entries_;
    std::vector<const Drawable*> drawables_;
    std::shared_ptr<DrawList> still_;
    uint64_t stillSignature_ = 0;
    UiDrawList ui_;
    DrawContext::Scratch scratch_;
};

}  // namespace Platform
