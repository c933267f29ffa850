#include "platform/render/TextLook.h"

#include <cmath>

#include "platform/render/Contrast.h"

namespace Platform {

Color TextLook::ContrastingHalo(const Color& face) {
    // Whichever of the two the face stands out from more.
    return Contrast::Ratio(face, kDarkHalo) >= Contrast::Ratio(face, kLightHalo) ? kDarkHalo : kLightHalo;
}

bool TextLook::Place(const View& view, const glm::vec3& position, float scale, const Color& face, size_t length,
                     TextRun& run) const {
    if (length == 0 || face.a <= 0.0f) return false;
    const float pixels = constantScreenSize ? size : size * std::abs(scale) * view.PixelsPerUnit();
    // Below half a pixel nothing readable is left; skip the rasterising.
    if (!(pixels >= 0.5f)) return false;
    run.position = view.WorldToScreen({position.x, position.y});
    // No glyph is wider than its size: a text farther off the screen than its length cannot reach it.
    const float reach = pixels * static_cast<float>(length + 1);
    if (run.position.x < -reach || run.position.y < -reach || run.position.x > view.screenSize.x + reach ||
        run.position.y > view.screenSize.y + reach)
        return false;
    run.pixelSize = pixels;
    run.color = face;
    run.anchor = anchor;
    run.bold = bold;
    run.outlineWidth = outlineFraction * pixels;
    const Color halo = contrastingOutline ? ContrastingHalo(face) : outlineColor;
    run.outline = halo.WithAlpha(halo.a * face.a);
    run.keepOnScreen = keepOnScreen;
    return true;
}

}  // namespace Platform
