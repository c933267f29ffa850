#pragma once

#include <string>

#include "platform/render/Drawable.h"
#include "platform/render/TextLook.h"
#include "platform/render/TextRun.h"

namespace Platform {

// Text placed in the world at its node (a destination's name, a zone's price), in its look: it
// grows and shrinks with the zoom unless `constantScreenSize` keeps it the same on screen. A label
// recoloured for another mode keeps reading with `contrastingOutline`.
class TextLabel : public Drawable, public TextLook {
public:
    std::string text;

    // Its look as plain data, for drawing many texts like it without a label each.
    const TextLook& Look() const { return *this; }

    void Draw(DrawContext& context) const override;
};

}  // namespace Platform
