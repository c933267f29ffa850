#pragma once

#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace Platform {

// The colour the screen is cleared to before a frame is drawn, set on the main camera's node.
// Without one the screen is cleared to black.
class CameraBackground : public Component {
public:
    Color color = Color::Black();
};

}  // namespace Platform
