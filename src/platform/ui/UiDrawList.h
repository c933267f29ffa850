#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "platform/ui/Rect.h"

namespace Platform {

class Canvas;
class Engine;
class Graphic;

// One graphic as the UI shows it this moment.
struct UiDrawItem {
    Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;  // its root canvas
    Rect canvasRect;                 // in the root canvas's units
    Rect screenRect;                 // pixels; meaningful when `onScreen`
    // The product of the local scales from the root canvas down: a popup growing in scales its
    // texts with its rectangles.
    glm::vec2 scale{1.0f};
    bool onScreen = false;  // false for a world-space canvas with no main camera to see it
    float alpha = 1.0f;     // colour alpha times group alphas
    bool hittable = false;  // a raycast target under groups that all block raycasts
};

// Every drawn graphic of the loaded scenes, bottom first: screen-space canvases above world-space
// ones, higher sort order above lower, and within a sort order in tree order (parents before
// children, earlier siblings before later ones). The renderer draws it; hit-testing reads it top down.
class UiDrawList {
public:
    void Build(const Engine& engine);
    const std::vector<UiDrawItem>& Items() const { return items_; }
    // The topmost hittable item containing the screen point, or null.
    const UiDrawItem* HitAt(glm::vec2 screenPoint) const;
    // What Build and then HitAt would find, without listing every other graphic (hit-testing a
    // tap walks only what could take it). Leaves Items() empty.
    std::optional<UiDrawItem> TopmostAt(const Engine& engine, glm::vec2 screenPoint);

private:
    std::vector<UiDrawItem> items_;
    std::vector<UiDrawItem> sorted_;  // the last frame's items, kept for their storage
    std::vector<uint32_t> order_;
    std::vector<Canvas*> canvases_;
};

}  // namespace Platform
