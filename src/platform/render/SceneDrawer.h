#pragma once

#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/View.h"

namespace Platform {

class Drawable;
class Engine;
class Node;

// Turns the scene tree into a frame's draw list: the drawables of every loaded scene (the persistent
// scene first), skipping inactive and destroyed nodes and disabled components, in their sorting
// order, ties in tree order.
class SceneDrawer {
public:
    // Clears `list` and fills it for the engine's current frame as seen through `view`.
    void Build(Engine& engine, const View& view, DrawList& list);

    // The drawables `Build` drew last, in drawing order. Valid until the scene changes.
    const std::vector<const Drawable*>& LastDrawn() const { return drawables_; }

private:
    void Collect(const Node& node);

    std::vector<const Drawable*> drawables_;
};

}  // namespace Platform
