#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace Platform {

// Something the UI draws: the common part of images and texts. Only graphics can be hit; a tap on
// one goes to the nearest `PointerTarget` on its node or above it.
class Graphic : public Component {
public:
    // RGBA, each 0..1.
    const glm::vec4& Color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }
    // Takes hits (and so blocks what lies beneath), even where it is transparent.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // The colour's alpha times the alpha of the groups above.
    float DrawnAlpha() const;

protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

private:
    glm::vec4 color_{1.0f};
    bool raycastTarget_;
};

}  // namespace Platform
