#include "platform/ui/UiDrawList.h"

#include <algorithm>

#include "platform/camera/Camera.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiLayout.h"

namespace Platform {

namespace {

int Layer(const Canvas& canvas) { return canvas.Mode() == CanvasMode::ScreenSpace ? 1 : 0; }

// Whether a canvas's graphics all go below another's: screen-space canvases above world-space
// ones, then by sort order (equal ones in tree order).
bool DrawnBelow(const Canvas& canvas, const Canvas& other) {
    if (Layer(canvas) != Layer(other)) return Layer(canvas) < Layer(other);
    return canvas.SortOrder() < other.SortOrder();
}

struct WalkState {
    const Canvas* root = nullptr;
    UiLayout::Placement placement;
    float alpha = 1.0f;
    bool blocks = true;
};

class Walker {
public:
    Walker(std::vector<UiDrawItem>& items, const Engine& engine) : items_(items), engine_(engine) {}
    // A walk for the topmost hittable graphic at a screen point only: nothing else is listed, and
    // what lies under a group that lets hits through is not walked.
    Walker(std::vector<UiDrawItem>& items, const Engine& engine, glm::vec2 hitPoint)
        : items_(items), engine_(engine), hitPoint_(hitPoint) {}

    const std::optional<UiDrawItem>& Hit() const { return hit_; }

    void Walk(const Node& node, WalkState state) {
        if (node.IsDestroyed() || !node.ActiveInHierarchy()) return;
        const Canvas* canvas = node.GetComponent<Canvas>();
        if (canvas && !canvas->IsActiveAndEnabled()) return;
        if (!state.root && canvas) {
            state.root = canvas;
            state.placement = UiLayout::RootPlacement(*canvas);
        } else if (state.root) {
            state.placement = UiLayout::ChildPlacement(state.placement, node);
        }
        // Outside a canvas nothing is drawn here; only the search for canvases goes on.
        if (state.root) Visit(node, state);
        if (hitPoint_ && state.root && !state.blocks) return;
        for (size_t i = 0; i < node.ChildCount(); ++i) Walk(node.Child(i), state);
    }

    void Visit(const Node& node, WalkState& state) {
        const size_t first = items_.size();
        for (size_t i = 0; i < node.ComponentCount(); ++i) {
            Component& component = node.ComponentAt(i);
            if (!component.IsActiveAndEnabled() || component.IsDestroyed()) continue;
            if (auto* group = engine_.Cast<const CanvasGroup>(component)) {
                state.alpha *= group->Alpha();
                state.blocks = state.blocks && group->BlocksRaycasts();
            } else if (auto* graphic = engine_.Cast<Graphic>(component)) {
                if (hitPoint_ && !graphic->RaycastTarget()) continue;
                UiDrawItem item;
                item.graphic = graphic;
                item.canvas = state.root;
                item.canvasRect = UiLayout::CanvasRect(state.placement);
                item.scale = state.placement.scale;
                if (const auto screen = UiLayout::ToScreen(*state.root, item.canvasRect, CameraFor(*state.root))) {
                    item.screenRect = *screen;
                    item.onScreen = true;
                }
                items_.push_back(item);
            }
        }
        // A group applies to the graphics of its own node too, wherever it stands among the components.
        for (size_t i = first; i < items_.size(); ++i) {
            UiDrawItem& item = items_[i];
            item.alpha = item.graphic->Color().a * state.alpha;
            item.hittable = item.onScreen && item.graphic->RaycastTarget() && state.blocks;
        }
        if (hitPoint_) KeepHit(first);
    }

private:
    // Of the node's graphics just listed, the last hit goes above every hit before it on a canvas
    // drawn no lower; the list is emptied again.
    void KeepHit(size_t first) {
        for (size_t i = first; i < items_.size(); ++i) {
            const UiDrawItem& item = items_[i];
            if (!item.hittable || !item.screenRect.Contains(*hitPoint_)) continue;
            if (!hit_ || !DrawnBelow(*item.canvas, *hit_->canvas)) hit_ = item;
        }
        items_.resize(first);
    }

    // Finding the camera walks the whole tree; only world-space canvases need it.
    const Camera* CameraFor(const Canvas& root) {
        if (root.Mode() != CanvasMode::WorldSpace) return nullptr;
        if (!cameraLooked_) {
            camera_ = Camera::FindMain(engine_);
            cameraLooked_ = true;
        }
        return camera_;
    }

    std::vector<UiDrawItem>& items_;
    const Engine& engine_;
    const Camera* camera_ = nullptr;
    bool cameraLooked_ = false;
    std::optional<glm::vec2> hitPoint_;
    std::optional<UiDrawItem> hit_;
};

// A canvas below another canvas is walked with it, or not at all when that one is off.
bool IsOutermost(const Canvas& canvas) {
    const Node& node = canvas.GetNode();
    if (node.GetComponent<Canvas>() != &canvas) return false;
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (above->GetComponent<Canvas>()) return false;
    return true;
}

}  // namespace

void UiDrawList::Build(const Engine& engine) {
    items_.clear();
    Walker walker(items_, engine);
    // Only the trees of outermost canvases draw; the rest of the scene, the map with all its
    // airplanes, is never walked.
    engine.canvases().CollectInSceneOrder(canvases_);
    for (const Canvas* canvas : canvases_)
        if (IsOutermost(*canvas)) walker.Walk(canvas->GetNode(), {});
    // A sort of the items' places, ties in tree order through the places themselves, then the items
    // moved into that order: no buffer of the sort's own, so a frame like the last allocates nothing.
    order_.clear();
    for (uint32_t i = 0; i < items_.size(); ++i) order_.push_back(i);
    std::sort(order_.begin(), order_.end(), [this](uint32_t a, uint32_t b) {
        const Canvas& first = *items_[a].canvas;
        const Canvas& second = *items_[b].canvas;
        if (DrawnBelow(first, second)) return true;
        if (DrawnBelow(second, first)) return false;
        return a < b;
    });
    sorted_.clear();
    for (uint32_t i : order_) sorted_.push_back(items_[i]);
    items_.swap(sorted_);
}

std::optional<UiDrawItem> UiDrawList::TopmostAt(const Engine& engine, glm::vec2 screenPoint) {
    Walker walker(items_, engine, screenPoint);
    engine.canvases().CollectInSceneOrder(canvases_);
    for (const Canvas* canvas : canvases_)
        if (IsOutermost(*canvas)) walker.Walk(canvas->GetNode(), {});
    items_.clear();
    return walker.Hit();
}

const UiDrawItem* UiDrawList::HitAt(glm::vec2 screenPoint) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->hittable && it->screenRect.Contains(screenPoint)) return &*it;
    return nullptr;
}

}  // namespace Platform
