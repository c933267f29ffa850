#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

#include "platform/render/Color.h"

namespace Platform {

// Which point of a text's box sits on its position.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The anchor's point as fractions of a box measured from its bottom left: (0, 1) is the upper left.
inline glm::vec2 AnchorFraction(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

// One piece of text to draw, already placed on the screen. Back ends measure and rasterise it. Its
// characters (UTF-8; '\n' starts a new line) are the draw list's, which reads them out.
struct TextRun {
    // Where the characters lie in the list's buffer of the frame's texts; the list sets these.
    uint32_t firstCharacter = 0;
    uint32_t characterCount = 0;
    glm::vec2 position{0.0f};  // screen pixels, origin at the bottom left
    float pixelSize = 32.0f;   // font size in screen pixels
    Color color;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    // When set, lines wrap at box.x and the text is aligned inside a box of this size whose anchor
    // point is `position`; when zero, the text's own extent is aligned on `position`.
    glm::vec2 box{0.0f};
    float rotation = 0.0f;  // degrees, counter-clockwise, about `position`
    bool bold = false;
    // A halo of `outline` colour this many pixels wide around the glyphs, so the text reads on any
    // colour beneath it; zero draws none.
    float outlineWidth = 0.0f;
    Color outline = Color::Black();
    // A text partly off the screen's edge is moved inside it (labels on the map); one wholly off
    // stays off.
    bool keepOnScreen = false;
};

}  // namespace Platform
