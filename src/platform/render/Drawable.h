#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/render/Color.h"
#include "platform/render/DrawContext.h"
#include "platform/render/SortingOrder.h"
#include "platform/ui/Rect.h"

namespace Platform {

// A component that puts something in the world on the screen. Every frame the renderer collects
// the drawables of active nodes, orders them by `sorting` and lets each write its triangles.
class Drawable : public Component {
public:
    Color color = Color::White();
    SortingOrder sorting;
    // Part of the still world (land, water, borders): a look that changes only now and then. The
    // static drawables that come first in the drawing order are kept by the back end as one picture
    // of the world, drawn again only when one of them changes or the view moves too far.
    bool isStatic = false;

    // Writes this frame's look. Called only for enabled drawables on active nodes.
    virtual void Draw(DrawContext& context) const = 0;

    // The rectangle the look covers in the node's own coordinates; none for a look without a fixed
    // extent (text, trails).
    virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }
    // The same in the world's plane: the axis-aligned rectangle around the turned and scaled one.
    std::optional<Rect> WorldBounds() const;

    // Counts the changes of the look that its colour, sorting and node do not show (a new mesh):
    // a static drawable changed in such a way (its points edited) must say so, or its picture stays.
    uint32_t LookRevision() const { return lookRevision_; }
    void MarkLookChanged() { ++lookRevision_; }

private:
    uint32_t lookRevision_ = 0;
};

}  // namespace Platform
