#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "platform/ui/Rect.h"

namespace Platform {

class Camera;
class Canvas;
class Node;

// Where UI elements are. Layout runs from the root canvas down, in canvas units; a screen-space
// canvas's units become pixels through its scale factor, a world-space canvas's through its node's
// transform and the main camera.
class UiLayout {
public:
    // An element's frame: canvas point = origin + scale * local point, local points measured from
    // the element's pivot; `local` is its rectangle in those local points.
    struct Placement {
        glm::vec2 origin{0.0f};
        glm::vec2 scale{1.0f};
        Rect local;
    };

    static Placement RootPlacement(const Canvas& root);
    static Placement ChildPlacement(const Placement& parent, const Node& child);
    static Rect CanvasRect(const Placement& placement);
    // Pixels on the screen (origin bottom left). A world-space canvas needs a camera to be seen.
    static std::optional<Rect> ToScreen(const Canvas& root, const Rect& canvasRect, const Camera* camera);

    // One element's rectangle, laid out through its ancestors; empty when the node is not under a canvas.
    static std::optional<Placement> PlacementOf(const Node& node);
    static std::optional<Rect> CanvasRectOf(const Node& node);
    // Uses the engine's main camera for world-space canvases.
    static std::optional<Rect> ScreenRectOf(const Node& node);
};

}  // namespace Platform
