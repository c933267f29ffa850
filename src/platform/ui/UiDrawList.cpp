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

struct WalkState {
    const Canvas* root = nullptr;
    UiLayout::Placement placement;
    float alpha = 1.0f;
    bool blocks = true;
};

class Walker {
public:
    Walker(std::vector<UiDrawItem>& items, const Engine& engine) : items_(items), engine_(engine) {}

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
    }

private:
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
};

// A canvas below another canvas is walked with it, or not at all when that one is off.
bool IsOutermost(const Canvas& canvas) {
    const Node& node = canvas.GetNode();
    if (node.GetComponent<Canvas>() != &canvas) return false;
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (above->GetComponent<Canvas>()) return false;
    return true;
}

int Layer(const Canvas& canvas) { return canvas.Mode() == CanvasMode::ScreenSpace ? 1 : 0; }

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
        if (Layer(first) != Layer(second)) return Layer(first) < Layer(second);
        if (first.SortOrder() != second.SortOrder()) return first.SortOrder() < second.SortOrder();
        return a < b;
    });
    sorted_.clear();
    for (uint32_t i : order_) sorted_.push_back(items_[i]);
    items_.swap(sorted_);
}

const UiDrawItem* UiDrawList::HitAt(glm::vec2 screenPoint) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->hittable && it->screenRect.Contains(screenPoint)) return &*it;
    return nullptr;
}

}  // namespace Platform
