#include "platform/render/SceneDrawer.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/render/DrawContext.h"
#include "platform/render/Drawable.h"

namespace Platform {

void SceneDrawer::Collect(const Node& node) {
    if (node.IsDestroyed() || !node.ActiveInHierarchy()) return;
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
        const Component& component = node.ComponentAt(i);
        if (component.IsDestroyed() || !component.IsActiveAndEnabled()) continue;
        if (const auto* drawable = dynamic_cast<const Drawable*>(&component)) drawables_.push_back(drawable);
    }
    for (size_t i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i));
}

void SceneDrawer::Build(Engine& engine, const View& view, DrawList& list) {
    list.Clear();
    list.screenSize = view.screenSize;
    drawables_.clear();
    for (const auto& scene : engine.LoadedScenes())
        for (const auto& root : scene->roots) Collect(*root);
    std::stable_sort(drawables_.begin(), drawables_.end(),
                     [](const Drawable* a, const Drawable* b) { return a->sorting < b->sorting; });

    DrawContext context(list, view);
    for (const Drawable* drawable : drawables_) drawable->Draw(context);
}

}  // namespace Platform
