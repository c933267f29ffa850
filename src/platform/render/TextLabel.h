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
    // The halo around the glyphs as a fraction of the font size (0 draws none), and its colour;
    // or, with `contrastingOutline`, the halo that contrasts with the face: dark behind a light
    // face, light behind a dark one, so a label recoloured for another mode keeps reading.
    float outlineFraction = 0.0f;
    Color outlineColor = Color::Black();
    bool contrastingOutline = false;

    static constexpr Color kDarkHalo = Color::FromBytes(0x10, 0x17, 0x25, 0xF0);
    static constexpr Color kLightHalo = Color::FromBytes(0xFF, 0xFF, 0xFF, 0xF0);
    static Color ContrastingHalo(const Color& face);
    // Partly off the screen, the label is drawn inside its edge.
    bool keepOnScreen = true;

    void Draw(DrawContext& context) const override;
};

}  // namespace Platform
