#include "platform/render/UiDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"

namespace Platform {

namespace {

Color ToColor(const glm::vec4& color, float alpha) { return {color.r, color.g, color.b, alpha}; }

// Where a rectangle's point falls on its texture (top left is 0, 0).
glm::vec2 UvOf(const Rect& rect, glm::vec2 point) {
    const glm::vec2 size = glm::max(rect.Size(), glm::vec2(1e-6f));
    return {(point.x - rect.min.x) / size.x, 1.0f - (point.y - rect.min.y) / size.y};
}

// Where the ray from the rectangle's centre at `angle` (radians, counter-clockwise from +x)
// leaves the rectangle.
glm::vec2 EdgePoint(const Rect& rect, float angle) {
    const glm::vec2 centre = rect.Center();
    const glm::vec2 half = rect.Size() * 0.5f;
    const glm::vec2 direction(std::cos(angle), std::sin(angle));
    const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f;
    const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f;
    return centre + direction * std::min(tx, ty);
}

void DrawImage(const Image& image, const UiDrawItem& item, DrawContext& context) {
    const float fill = image.FillAmount();
    if (fill <= 0.0f) return;
    const Rect rect = item.screenRect;
    const Color color = ToColor(image.Color(), item.alpha);
    auto& vertices = context.Vertices();
    auto& indices = context.Indices();
    auto corner = [&](glm::vec2 point) { vertices.push_back({point, color, UvOf(rect, point)}); };

    if (image.Method() == FillMethod::Radial360 && fill < 1.0f) {
        // A pie from twelve o'clock, clockwise, cut to the rectangle: the centre, the edge points of
        // the start and end angles and every rectangle corner between them.
        const float start = std::numbers::pi_v<float> * 0.5f;
        const float end = start - fill * 2.0f * std::numbers::pi_v<float>;
        corner(rect.Center());
        corner(EdgePoint(rect, start));
        const glm::vec2 corners[] = {rect.max, {rect.max.x, rect.min.y}, rect.min, {rect.min.x, rect.max.y}};
        const glm::vec2 centre = rect.Center();
        for (const glm::vec2 point : corners) {
            float angle = std::atan2(point.y - centre.y, point.x - centre.x);
            while (angle > start) angle -= 2.0f * std::numbers::pi_v<float>;
            if (angle > end) corner(point);
        }
        corner(EdgePoint(rect, end));
        for (uint32_t i = 1; i + 1 < vertices.size(); ++i) indices.insert(indices.end(), {0u, i + 1, i});
    } else {
        Rect filled = rect;
        if (image.Method() == FillMethod::Horizontal) filled.max.x = rect.min.x + rect.Size().x * fill;
        if (image.Method() == FillMethod::Vertical) filled.max.y = rect.min.y + rect.Size().y * fill;
        corner(filled.min);
        corner({filled.max.x, filled.min.y});
        corner(filled.max);
        corner({filled.min.x, filled.max.y});
        indices.assign({0, 1, 2, 0, 2, 3});
    }
    context.SubmitScreen(image.Sprite());
}

TextAnchor AnchorOf(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::TopLeft: return TextAnchor::UpperLeft;
        case TextAlignment::Top: return TextAnchor::UpperCenter;
        case TextAlignment::TopRight: return TextAnchor::UpperRight;
        case TextAlignment::Left: return TextAnchor::MiddleLeft;
        case TextAlignment::Center: return TextAnchor::MiddleCenter;
        case TextAlignment::Right: return TextAnchor::MiddleRight;
        case TextAlignment::BottomLeft: return TextAnchor::LowerLeft;
        case TextAlignment::Bottom: return TextAnchor::LowerCenter;
        case TextAlignment::BottomRight: return TextAnchor::LowerRight;
    }
    return TextAnchor::MiddleCenter;
}

void DrawText(const Text& text, const UiDrawItem& item, DrawContext& context) {
    if (text.String().empty()) return;
    const float faceAlpha = text.Material() ? text.Material()->faceColor.a : 1.0f;
    const float alpha = item.alpha * faceAlpha;
    if (alpha <= 0.0f) return;
    // Canvas units to pixels, as the layout scaled the text's rectangle.
    const glm::vec2 canvasSize = item.canvasRect.Size();
    const glm::vec2 screenSize = item.screenRect.Size();
    const float scale = canvasSize.y > 0.0f ? screenSize.y / canvasSize.y
                        : canvasSize.x > 0.0f ? screenSize.x / canvasSize.x
                                              : 1.0f;
    TextRun run;
    run.pixelSize = text.FontSize() * scale;
    run.color = ToColor(text.DrawnColor(), alpha);
    run.anchor = AnchorOf(text.Alignment());
    run.box = screenSize;
    run.position = item.screenRect.min + screenSize * AnchorFraction(run.anchor);
    if (!(run.pixelSize >= 0.5f)) return;
    context.AddText(run, text.String());
}

}  // namespace

void UiDrawer::Draw(const UiDrawItem& item, DrawContext& context) {
    if (!item.onScreen || !item.graphic || item.alpha <= 0.0f) return;
    if (const auto* image = dynamic_cast<const Image*>(item.graphic)) DrawImage(*image, item, context);
    else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) DrawText(*text, item, context);
}

}  // namespace Platform
