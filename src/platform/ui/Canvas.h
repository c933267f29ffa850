#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace Platform {

class Node;

enum class CanvasMode {
    ScreenSpace,  // covers the screen, drawn over the world
    WorldSpace,   // stands in the world: its node's transform maps canvas units to world units
};

// The root of a UI tree. The component's enabled flag is its drawing flag: a disabled canvas
// neither draws nor takes hits, nor does anything below it. A screen-space canvas lays out on the
// 1080 x 1920 reference canvas scaled to fit the screen; a world-space canvas's own UiRect gives its
// size and pivot. A canvas below another canvas only groups: it switches its part of the tree on
// and off, and the outermost canvas decides space and sort order.
class Canvas : public Component {
public:
    static constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};

    CanvasMode Mode() const { return mode_; }
    void SetMode(CanvasMode mode) { mode_ = mode; }
    // Higher draws on top and takes hits first; every screen-space canvas is above every world-space one.
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }

    // Screen pixels per canvas unit of a screen-space canvas: the largest scale at which the whole
    // reference canvas fits on the screen.
    float ScaleFactor() const;
    // The screen-space canvas's size in canvas units: the screen divided by the scale factor.
    glm::vec2 Size() const;
    // A screen-space canvas that lays its elements out in the reference area centred on the screen
    // (its safe area), so that a screen of another shape shows more of the world around the HUD
    // instead of moving the HUD's corners apart.
    bool KeepsReferenceArea() const { return keepsReferenceArea_; }
    void SetKeepsReferenceArea(bool keeps) { keepsReferenceArea_ = keeps; }

    bool IsRoot() const;
    // The outermost canvas above or on the node, or null when the node is not under a canvas.
    static Canvas* RootOf(const Node& node);
    // True when the node is under a root canvas and every canvas on the way is active and enabled.
    static bool IsDrawn(const Node& node);

protected:
    // Final: they keep the engine's list of canvases, from which the UI is walked.
    void OnEnable() final;
    void OnDisable() final;

private:
    CanvasMode mode_ = CanvasMode::ScreenSpace;
    int sortOrder_ = 0;
    bool keepsReferenceArea_ = false;
};

}  // namespace Platform
