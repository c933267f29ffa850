#include "platform/render/TextLabel.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/render/Contrast.h"

namespace Platform {

Color TextLabel::ContrastingHalo(const Color& face) {
    // Whichever of the two the face stands out from more.
    return Contrast::Ratio(face, kDarkHalo) >= Contrast::Ratio(face, kLightHalo) ? kDarkHalo : kLightHalo;
}

void TextLabel::Draw(DrawContext& context) const {
    if (text.empty() || color.a <= 0.0f) return;
    const View& view = context.GetView();
    const float pixels = constantScreenSize ? size : size * std::abs(GetNode().LossyScale().y) * view.PixelsPerUnit();
    // Below half a pixel nothing readable is left; skip the rasterising.
    if (!(pixels >= 0.5f)) return;
    const glm::vec3 position = GetNode().Position();
    TextRun run;
    run.position = view.WorldToScreen({position.x, position.y});
    // No glyph is wider than its size: a label farther off the screen than its length cannot reach it.
    const float reach = pixels * static_cast<float>(text.size() + 1);
    if (run.position.x < -reach || run.position.y < -reach || run.position.x > view.screenSize.x + reach ||
        run.position.y > view.screenSize.y + reach)
        return;
    run.pixelSize = pixels;
    run.color = color;
    run.anchor = anchor;
    run.bold = bold;
    run.outlineWidth = outlineFraction * pixels;
    const Color halo = contrastingOutline ? ContrastingHalo(color) : outlineColor;
    run.outline = halo.WithAlpha(halo.a * color.a);
    run.keepOnScreen = keepOnScreen;
    context.AddText(run, text);
}

}  // namespace Platform
