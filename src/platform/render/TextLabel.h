#pragma once

#include <string>

#include "platform/render/Drawable.h"
#include "platform/render/TextRun.h"

namespace Platform {

// Text placed in the world at its node (a destination's name, a price rising from a destination).
// It grows and shrinks with the zoom unless `constantScreenSize` keeps it the same on screen.
class TextLabel : public Drawable {
public:
    std::string text;
    // Font size: world units scaled with the node, or screen pixels when `constantScreenSize`.
    float size = 0.5f;
    bool constantScreenSize = false;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool bold = false;

    void Draw(DrawContext& context) const override;
};

}  // namespace Platform
