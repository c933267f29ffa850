/*
 * Fills a draw list afresh on every build: the tree is walked into a flat list of drawables,
 * sorted, and split into a leading run of static ones and the rest. The static run goes into a
 * list of its own, kept between builds and redrawn only when its signature changes, while the rest
 * are tested against the view and drawn each time. UI items go in last, so they land over the
 * world. Both Build overloads share the same entry and scratch buffers, so one drawer cannot run
 * two builds at once.
 */
#include "platform/render/SceneDrawer.h"

#include <algorithm>
#include <cstring>

#include "platform/camera/Camera.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/render/CameraBackground.h"
#include "platform/render/DrawContext.h"
#include "platform/render/Drawable.h"
#include "platform/render/UiDrawer.h"

namespace Platform {

namespace {

// How far past the screen's edges a drawable's bounds may reach and still be drawn, as a share of
// the screen's size: bounds leave out line widths and rings.
constexpr float kCullMargin = 0.05f;

// FNV-1a, over whatever tells the still layer's drawables apart.
class Signature {
public:
    // Hashes the raw bytes, so T must be trivially copyable and any padding in it counts too; 0.0
    // and -0.0 count as different.
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char byte : bytes) hash_ = (hash_ ^ byte) * 0x100000001B3ull;
    }
    // Zero becomes 1, so a layer's signature never equals the 0 that stillSignature_ starts with.
    uint64_t Value() const { return hash_ == 0 ? 1 : hash_; }

private:
    uint64_t hash_ = 0xCBF29CE484222325ull;
};

}  // namespace

void SceneDrawer::Collect(const Node& node) {
    // Returning here drops the whole subtree, not just this node.
    if (node.IsDestroyed() || !node.ActiveInHierarchy()) return;
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (component.IsDestroyed() || !component.IsActiveAndEnabled()) continue;
        // Every frame looks at every component: the tree's remembered casts spare a dynamic_cast each.
        if (const auto* drawable = node.Tree().Cast<const Drawable>(component))
            entries_.push_back({drawable, static_cast<uint32_t>(entries_.size())});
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
    list.view = view;
    entries_.clear();
    for (const auto& scene : engine.LoadedScenes())
        for (const auto& root : scene->roots) Collect(*root);
    // Ties keep tree order through the entries' own numbers, so the sort needs no buffer.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.drawable->sorting != b.drawable->sorting) return a.drawable->sorting < b.drawable->sorting;
        return a.treeOrder < b.treeOrder;
    });
    // Only the unbroken run at the front can lie beneath everything else. For static, static,
    // moving, static, `still` ends at 2 and the last one is drawn with the moving ones; in the
    // layer it would slip under its neighbour.
    size_t still = 0;
    while (still < entries_.size() && entries_[still].drawable->isStatic) ++still;
    BuildStill(still, view, list);

    const Rect visible = view.VisibleWorld(kCullMargin);
    DrawContext context(list, view, scratch_);
    for (size_t i = still; i < entries_.size(); ++i) {
        const Drawable* drawable = entries_[i].drawable;
        // A drawable without bounds is drawn wherever it is, since nothing tells that it is off
        // the screen.
        if (const std::optional<Rect> bounds = drawable->WorldBounds(); bounds && !bounds->Overlaps(visible)) continue;
        drawables_.push_back(drawable);
        drawable->Draw(context);
    }
}

// Makes no bounds test, as the layer outlives this build and a later view may look elsewhere.
void SceneDrawer::BuildStill(size_t count, const View& view, DrawList& list) {
    if (count == 0) return;
    Signature signature;
    for (size_t i = 0; i < count; ++i) {
        const Drawable* drawable = entries_[i].drawable;
        // Addresses are hashed in drawing order, which catches drawables added, removed or
        // swapped. Colour, sorting and transform are hashed beside the revision, so changing one
        // of them redraws the layer even when the revision stays the same.
        signature.Add(drawable);
        signature.Add(drawable->LookRevision());
        signature.Add(drawable->color);
        signature.Add(drawable->sorting);
        signature.Add(drawable->GetNode().LocalToWorld());
        drawables_.push_back(drawable);
    }
    if (!still_ || signature.Value() != stillSignature_) {
        // The back end may still hold the last layer; a fresh one leaves it whole.
        if (!still_ || still_.use_count() > 1) still_ = std::make_shared<DrawList>();
        still_->Clear();
        still_->screenSize = view.screenSize;
        DrawContext context(*still_, view, scratch_, true);
        for (size_t i = 0; i < count; ++i) entries_[i].drawable->Draw(context);
        stillSignature_ = signature.Value();
    }
    list.still = still_;
    list.stillSignature = stillSignature_;
}

void SceneDrawer::BuildUi(Engine& engine, DrawList& list) {
    ui_.Build(engine);
    if (ui_.Items().empty()) return;
    DrawContext context(list, View{}, scratch_);
    for (const UiDrawItem& item : ui_.Items()) UiDrawer::Draw(item, context);
}

}  // namespace Platform
