/*
 * Turns a tree of anchored elements into rectangles, first in canvas units and then in screen
 * pixels. RootPlacement makes the root canvas's frame, ChildPlacement derives a child's frame from
 * its parent's, and PlacementOf chains the two by climbing to the root and laying out on the way
 * back down. CanvasRect and ToScreen convert the finished frame. Nothing is kept between calls, so
 * each lookup climbs the ancestors again.
 */
#include "platform/ui/UiLayout.h"

#include "platform/camera/Camera.h"
#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

namespace Platform {

namespace {

// The rectangle around a pivot at the local origin: pivot (0.5, 0) with size (100, 40) runs from
// (-50, 0) to (50, 40).
Rect PivotedRect(glm::vec2 pivot, glm::vec2 size) { return {-pivot * size, (glm::vec2(1.0f) - pivot) * size}; }

}  // namespace

UiLayout::Placement UiLayout::RootPlacement(const Canvas& root) {
    if (root.Mode() == CanvasMode::ScreenSpace) {
        const glm::vec2 size = root.Size();
        if (!root.KeepsReferenceArea()) return {glm::vec2(0.0f), glm::vec2(1.0f), {glm::vec2(0.0f), size}};
        // Centres the reference area: a canvas 200 units wider than it starts the area at x = 100.
        const glm::vec2 from = (size - Canvas::kReferenceResolution) * 0.5f;
        return {glm::vec2(0.0f), glm::vec2(1.0f), {from, from + Canvas::kReferenceResolution}};
    }
    // In the world the canvas's node is the origin and its own rectangle gives the size and pivot.
    const UiRect* rect = root.GetNode().GetComponent<UiRect>();
    if (!rect) return {};
    return {glm::vec2(0.0f), glm::vec2(1.0f), PivotedRect(rect->Pivot(), rect->SizeDelta())};
}

UiLayout::Placement UiLayout::ChildPlacement(const Placement& parent, const Node& child) {
    const UiRect* rect = child.GetComponent<UiRect>();
    if (!rect) return parent;
    const glm::vec2 parentSize = parent.local.Size();
    const glm::vec2 anchorMin = parent.local.min + rect->AnchorMin() * parentSize;
    const glm::vec2 anchorMax = parent.local.min + rect->AnchorMax() * parentSize;
    // With a parent from -100 to 100, anchors 0 and 1 and a size delta of -20, the size is 180.
    const glm::vec2 size = anchorMax - anchorMin + rect->SizeDelta();
    const glm::vec2 pivotAt = anchorMin + (anchorMax - anchorMin) * rect->Pivot() + rect->AnchoredPosition();
    const glm::vec2 scale = parent.scale * glm::vec2(child.LocalScale());
    // The pivot lies in the parent's points, so only the parent's scale moves it; the child's own
    // scale acts on what is inside, which makes it grow about its pivot.
    return {parent.origin + parent.scale * pivotAt, scale, PivotedRect(rect->Pivot(), size)};
}

Rect UiLayout::CanvasRect(const Placement& placement) {
    // A mirrored element (negative scale) still covers one rectangle.
    return Rect::FromCorners(placement.origin + placement.scale * placement.local.min,
                             placement.origin + placement.scale * placement.local.max);
}

std::optional<Rect> UiLayout::ToScreen(const Canvas& root, const Rect& canvasRect, const Camera* camera) {
    if (root.Mode() == CanvasMode::ScreenSpace) {
        const float scale = root.ScaleFactor();
        return Rect{canvasRect.min * scale, canvasRect.max * scale};
    }
    if (!camera) return std::nullopt;
    const Node& node = root.GetNode();
    Rect screen;
    bool first = true;
    // A turned canvas or a perspective view can put any corner outermost, so all four are
    // projected and their bounds taken.
    for (const glm::vec2 corner : {canvasRect.min, canvasRect.max, glm::vec2(canvasRect.min.x, canvasRect.max.y),
                                   glm::vec2(canvasRect.max.x, canvasRect.min.y)}) {
        const glm::vec2 pixel(camera->WorldToScreenPoint(node.TransformPoint(glm::vec3(corner, 0.0f))));
        screen = first ? Rect{pixel, pixel} : Rect{glm::min(screen.min, pixel), glm::max(screen.max, pixel)};
        first = false;
    }
    return screen;
}

std::optional<UiLayout::Placement> UiLayout::PlacementOf(const Node& node) {
    const Canvas* canvas = node.GetComponent<Canvas>();
    // The climb ends at a root canvas; a nested canvas is laid out like any other child.
    if (canvas && canvas->IsRoot()) return RootPlacement(*canvas);
    const Node* parent = node.Parent();
    if (!parent) return std::nullopt;
    const auto parentPlacement = PlacementOf(*parent);
    if (!parentPlacement) return std::nullopt;
    return ChildPlacement(*parentPlacement, node);
}

std::optional<Rect> UiLayout::CanvasRectOf(const Node& node) {
    const auto placement = PlacementOf(node);
    if (!placement) return std::nullopt;
    return CanvasRect(*placement);
}

std::optional<Rect> UiLayout::ScreenRectOf(const Node& node) {
    const Canvas* root = Canvas::RootOf(node);
    const auto rect = CanvasRectOf(node);
    if (!root || !rect) return std::nullopt;
    const Camera* camera = root->Mode() == CanvasMode::WorldSpace ? Camera::FindMain(node.GetEngine()) : nullptr;
    return ToScreen(*root, *rect, camera);
}

}  // namespace Platform
