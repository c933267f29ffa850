#include "platform/ui/UiDrawList.h"

#include <algorithm>

#include "platform/camera/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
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
    Walker(std::vector<UiDrawItem>& items, const Camera* camera) : items_(items), camera_(camera) {}

    void Walk(const Node& node, WalkState state) {
        if (node.IsDestroyed() || !node.ActiveInHierarchy()) return;
        if (const Canvas* canvas = node.GetComponent<Canvas>()) {
            if (!canvas->IsActiveAndEnabled()) return;
            if (!state.root) {
                state.root = canvas;
                state.placement = UiLayout::RootPlacement(*canvas);
            }
        }
        if (state.root && state.root != node.GetComponent<Canvas>())
            state.placement = UiLayout::ChildPlacement(state.placement, node);

        for (size_t i = 0; i < node.ComponentCount(); ++i) {
            const Component& component = node.ComponentAt(i);
            if (!component.IsActiveAndEnabled() || component.IsDestroyed()) continue;
            if (auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
                state.alpha *= group->Alpha();
                state.blocks = state.blocks && group->BlocksRaycasts();
            }
        }
        if (state.root) {
            for (size_t i = 0; i < node.ComponentCount(); ++i) {
                Component& component = node.ComponentAt(i);
                auto* graphic = dynamic_cast<Graphic*>(&component);
                if (!graphic || !graphic->IsActiveAndEnabled() || graphic->IsDestroyed()) continue;
                UiDrawItem item;
                item.graphic = graphic;
                item.canvas = state.root;
                item.canvasRect = UiLayout::CanvasRect(state.placement);
                if (const auto screen = UiLayout::ToScreen(*state.root, item.canvasRect, camera_)) {
                    item.screenRect = *screen;
                    item.onScreen = true;
                }
                item.alpha = graphic->Color().a * state.alpha;
                item.hittable = item.onScreen && graphic->RaycastTarget() && state.blocks;
                items_.push_back(item);
            }
        }
        for (size_t i = 0; i < node.ChildCount(); ++i) Walk(node.Child(i), state);
    }

private:
    std::vector<UiDrawItem>& items_;
    const Camera* camera_;
};

int Layer(const Canvas& canvas) { return canvas.Mode() == CanvasMode::ScreenSpace ? 1 : 0; }

}  // namespace

void UiDrawList::Build(const Engine& engine) {
    items_.clear();
    Walker walker(items_, Camera::FindMain(engine));
    for (const auto& scene : engine.LoadedScenes())
        for (const auto& root : scene->roots) walker.Walk(*root, {});
    std::stable_sort(items_.begin(), items_.end(), [](const UiDrawItem& a, const UiDrawItem& b) {
        if (Layer(*a.canvas) != Layer(*b.canvas)) return Layer(*a.canvas) < Layer(*b.canvas);
        return a.canvas->SortOrder() < b.canvas->SortOrder();
    });
}

const UiDrawItem* UiDrawList::HitAt(glm::vec2 screenPoint) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->hittable && it->screenRect.Contains(screenPoint)) return &*it;
    return nullptr;
}

}  // namespace Platform
