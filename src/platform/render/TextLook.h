#pragma once

#include <cstddef>
#include <glm/vec3.hpp>

#include "platform/render/Color.h"
#include "platform/render/TextRun.h"
#include "platform/render/View.h"

namespace Platform {

// How a text in the world looks, apart from its words, place and face colour: what a TextLabel
// sets, held as plain data by whatever draws many texts of one look without a node for each.
struct TextLook {
    // Font size: world units times the scale it is placed with, or screen pixels when
    // `constantScreenSize`.
    float size = 0.5f;
    bool constantScreenSize = false;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool bold = false;
    // The halo around the glyphs as a fraction of the font size (0 draws none), and its colour;
    // or, with `contrastingOutline`, the halo that contrasts with the face.
    float outlineFraction = 0.0f;
    Color outlineColor = Color::Black();
    bool contrastingOutline = false;
    // Partly off the screen, the text is drawn inside its edge.
    bool keepOnScreen = true;

    static constexpr Color kDarkHalo = Color::FromBytes(0x10, 0x17, 0x25, 0xF0);
    static constexpr Color kLightHalo = Color::FromBytes(0xFF, 0xFF, 0xFF, 0xF0);
    // Dark behind a light face, light behind a dark one.
    static Color ContrastingHalo(const Color& face);

    // Lays out `length` bytes of text at world `position`, scaled by `scale` (the node's, along y),
    // with `face` (its alpha fades the halo too) into `run`, the style of a DrawList text. False
    // when nothing would show: transparent, too small to read, or too far off the screen.
    bool Place(const View& view, const glm::vec3& position, float scale, const Color& face, size_t length,
               TextRun& run) const;
};

}  // namespace Platform
