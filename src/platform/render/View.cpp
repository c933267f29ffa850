#include "platform/render/View.h"

#include <array>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/camera/Camera.h"
#include "platform/core/Node.h"

namespace Platform {

Rect View::VisibleWorld(float margin) const {
    const glm::vec2 low = -screenSize * margin;
    const glm::vec2 high = screenSize * (1.0f + margin);
    const std::array<glm::vec2, 4> corners{ScreenToWorld(low), ScreenToWorld({high.x, low.y}), ScreenToWorld(high),
                                           ScreenToWorld({low.x, high.y})};
    return Rect::Around(corners);
}

View View::Of(const Camera& camera) {
    const Node& node = camera.GetNode();
    const glm::vec3 position = node.Position();
    View view;
    view.center = {position.x, position.y};
    view.orthographicSize = camera.OrthographicSize();
    view.screenSize = camera.PixelSize();
    // The camera's screen axes in the world's plane: a turn about the view axis is kept; a camera
    // tipped out of the plane is seen flat, which a 2D world never asks for.
    const glm::quat rotation = node.Rotation();
    const glm::vec3 right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    const float length = std::sqrt(right.x * right.x + right.y * right.y);
    if (length > 1e-6f) {
        view.right = glm::vec2(right.x, right.y) / length;
        view.up = {-view.right.y, view.right.x};
    }
    return view;
}

}  // namespace Platform
