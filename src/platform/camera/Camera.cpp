/*
 * Maps between screen pixels and world space for an orthographic view, using the node's position
 * and rotation and half extents taken from the orthographic size and the screen's aspect. The two
 * conversions mirror each other, so a change to one needs the same change in the other. Enabling
 * and disabling keep the engine's list that FindMain searches.
 */
#include "platform/camera/Camera.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Node.h"
#include "platform/engine/Engine.h"

namespace Platform {

namespace {
// Keeps conversions finite when a lens or a screen has no size.
constexpr float kSmallest = 1e-6f;
}  // namespace

glm::vec2 Camera::PixelSize() const { return GetEngine().input().ScreenSize(); }

float Camera::Aspect() const {
    const glm::vec2 size = PixelSize();
    return size.x > 0.0f && size.y > 0.0f ? size.x / size.y : 1.0f;
}

// Written so that NaN also falls back to kSmallest, because WorldToScreenPoint divides by this.
float Camera::HalfHeight() const { return orthographicSize_ > kSmallest ? orthographicSize_ : kSmallest; }

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::vec2 pixels = glm::max(PixelSize(), glm::vec2(1.0f));
    const float halfHeight = HalfHeight();
    const float halfWidth = halfHeight * Aspect();
    // Pixels become -1..1 and then view units: at 800x400 and size 5, halfWidth is 10, so x = 600
    // gives 5.
    const float viewX = (screen.x / pixels.x * 2.0f - 1.0f) * halfWidth;
    const float viewY = (screen.y / pixels.y * 2.0f - 1.0f) * halfHeight;
    const Node& node = GetNode();
    return node.Position() + node.Rotation() * glm::vec3(viewX, viewY, screen.z);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec2 pixels = glm::max(PixelSize(), glm::vec2(1.0f));
    const float halfHeight = HalfHeight();
    const float halfWidth = halfHeight * Aspect();
    const Node& node = GetNode();
    // Undoes the camera's placement in reverse order, position first and then rotation.
    const glm::vec3 view = glm::inverse(node.Rotation()) * (world - node.Position());
    return {(view.x / halfWidth + 1.0f) * 0.5f * pixels.x, (view.y / halfHeight + 1.0f) * 0.5f * pixels.y, view.z};
}

Camera* Camera::FindMain(const Engine& engine) {
    return engine.cameras().FirstInSceneOrder([](const Camera& camera) { return camera.IsMain(); });
}

void Camera::OnEnable() { GetEngine().cameras().Add(*this); }

void Camera::OnDisable() { GetEngine().cameras().Remove(*this); }

}  // namespace Platform
