#include "platform/render/SceneDrawer.h"

#include <algorithm>

#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/core/Node.h"
#include "platform/render/CameraBackground.h"
#include "platform/render/DrawContext.h"
#include "platform/render/Drawable.h"
#include "platform/render/UiDrawer.h"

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

void SceneDrawer::Build(Engine& engine, DrawList& list) {
    list.Clear();
    list.screenSize = engine.input().ScreenSize();
    list.background = Color::Black();
    drawables_.clear();
    if (const Camera* camera = Camera::FindMain(engine)) {
        if (const auto* background = camera->GetNode().GetComponent<CameraBackground>();
            background && background->Enabled())
            list.background = background->color;
        BuildWorld(engine, View::Of(*camera), list);
    }
    BuildUi(engine, list);
}

void SceneDrawer::Build(Engine& engine, const View& view, DrawList& list) {
    list.Clear();
    list.screenSize = view.screenSize;
    drawables_.clear();
    BuildWorld(engine, view, list);
    BuildUi(engine, list);
}

void SceneDrawer::BuildWorld(Engine& engine, const View& view, DrawList& list) {
    for (const auto& scene : engine.LoadedScenes())
        for (const auto& root : scene->roots) Collect(*root);
    std::stable_sort(drawables_.begin(), drawables_.end(),
                     [](const Drawable* a, const Drawable* b) { return a->sorting < b->sorting; });
    DrawContext context(list, view, scratch_);
    for (const Drawable* drawable : drawables_) drawable->Draw(context);
}

void SceneDrawer::BuildUi(Engine& engine, DrawList& list) {
    ui_.Build(engine);
    if (ui_.Items().empty()) return;
    DrawContext context(list, View{}, scratch_);
    for (const UiDrawItem& item : ui_.Items()) UiDrawer::Draw(item, context);
}

}  // namespace Platform
