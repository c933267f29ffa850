#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace Platform {

class Engine;

// The rendering camera: orthographic, looking along its node's forward axis (+z unrotated), with
// the whole screen as its picture. The picture's height spans twice the orthographic size; its
// width follows the screen's aspect. Screen points are pixels with the origin at the bottom left.
class Camera : public Component {
public:
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }

    // The main camera is the one the game draws with and converts touches through.
    bool IsMain() const { return isMain_; }
    void SetMain(bool isMain) { isMain_ = isMain; }

    glm::vec2 PixelSize() const;
    float Aspect() const;  // width / height

    // `screen.z` is the distance in front of the camera, in world units; depth 0 is the camera's plane.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // The result's z is the distance of the point in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;

    // The first active, enabled main camera of the loaded scenes, or null.
    static Camera* FindMain(const Engine& engine);

protected:
    // Final: they keep the engine's list of cameras, which FindMain reads.
    void OnEnable() final;
    void OnDisable() final;

private:
    float HalfHeight() const;

    float orthographicSize_ = 5.0f;
    bool isMain_ = true;
};

}  // namespace Platform
