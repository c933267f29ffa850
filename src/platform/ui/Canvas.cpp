/*
 * Fits canvases to the screen and tells which canvases a node lies under. The node queries climb
 * the parent chain on each call and keep nothing, so a changed parent or a disabled canvas counts
 * from the next call on. Enabling and disabling enter the canvas in the engine's list and take it
 * out again.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/engine/Engine.h"

namespace Platform {

float Canvas::ScaleFactor() const {
    const glm::vec2 screen = GetEngine().input().ScreenSize();
    // The smaller ratio lets both sides fit: a 1080 x 2400 screen gives min(1, 1.25) = 1, so
    // Size() is 1080 x 2400.
    const float scale = std::min(screen.x / kReferenceResolution.x, screen.y / kReferenceResolution.y);
    // A screen without size has nothing to fit; keep layouts finite.
    return scale > 0.0f ? scale : 1.0f;
}

glm::vec2 Canvas::Size() const { return GetEngine().input().ScreenSize() / ScaleFactor(); }

void Canvas::OnEnable() { GetEngine().canvases().Add(*this); }

void Canvas::OnDisable() { GetEngine().canvases().Remove(*this); }

bool Canvas::IsRoot() const {
    const Node* parent = GetNode().Parent();
    return !parent || !RootOf(*parent);
}

Canvas* Canvas::RootOf(const Node& node) {
    Canvas* root = nullptr;
    // No early exit: each canvas found higher up replaces the last, which leaves the outermost.
    for (const Node* at = &node; at; at = at->Parent())
        if (Canvas* canvas = at->GetComponent<Canvas>()) root = canvas;
    return root;
}

bool Canvas::IsDrawn(const Node& node) {
    if (!node.ActiveInHierarchy() || node.IsDestroyed()) return false;
    bool underCanvas = false;
    for (const Node* at = &node; at; at = at->Parent())
        if (const Canvas* canvas = at->GetComponent<Canvas>()) {
            if (!canvas->IsActiveAndEnabled()) return false;
            underCanvas = true;
        }
    return underCanvas;
}

}  // namespace Platform
