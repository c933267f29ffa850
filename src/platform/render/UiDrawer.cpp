#include "platform/render/UiDrawer.h"

#include <algorithm>
#include <array>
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

constexpr int kCornerSegments = 6;

// A convex outline small enough to live on the stack: a rounded rectangle, once cut by a fill.
struct Outline {
    std::array<glm::vec2, 4 * (kCornerSegments + 1) + 4> points;
    size_t count = 0;
    void Add(glm::vec2 point) {
        if (count < points.size()) points[count++] = point;
    }
};

// The outline of a rectangle with rounded corners, counter-clockwise from the bottom right corner.
Outline RoundedOutline(const Rect& rect, float radius) {
    const glm::vec2 size = rect.Size();
    radius = std::min(radius, 0.5f * std::min(size.x, size.y));
    const glm::vec2 centres[] = {{rect.max.x - radius, rect.min.y + radius},
                                 {rect.max.x - radius, rect.max.y - radius},
                                 {rect.min.x + radius, rect.max.y - radius},
                                 {rect.min.x + radius, rect.min.y + radius}};
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        const float start = std::numbers::pi_v<float> * (0.5f * static_cast<float>(corner) - 0.5f);
        for (int i = 0; i <= kCornerSegments; ++i) {
            const float angle = start + std::numbers::pi_v<float> * 0.5f * static_cast<float>(i) / kCornerSegments;
            outline.Add(centres[corner] + radius * glm::vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return outline;
}

// The part of a convex outline where `axis` (0 x, 1 y) is at most `limit`.
Outline ClipBelow(const Outline& from, int axis, float limit) {
    Outline kept;
    for (size_t i = 0; i < from.count; ++i) {
        const glm::vec2 a = from.points[i];
        const glm::vec2 b = from.points[(i + 1) % from.count];
        const bool aIn = a[axis] <= limit, bIn = b[axis] <= limit;
        if (aIn) kept.Add(a);
        if (aIn != bIn) kept.Add(a + (b - a) * ((limit - a[axis]) / (b[axis] - a[axis])));
    }
    return kept;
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
    } else if (image.CornerRadius() > 0.0f) {
        // Canvas units to pixels, as the layout scaled the rectangle.
        const float canvasHeight = item.canvasRect.Size().y;
        const float scale = canvasHeight > 0.0f ? rect.Size().y / canvasHeight : 1.0f;
        Outline outline = RoundedOutline(rect, image.CornerRadius() * scale);
        if (image.Method() == FillMethod::Horizontal && fill < 1.0f)
            outline = ClipBelow(outline, 0, rect.min.x + rect.Size().x * fill);
        if (image.Method() == FillMethod::Vertical && fill < 1.0f)
            outline = ClipBelow(outline, 1, rect.min.y + rect.Size().y * fill);
        if (outline.count < 3) return;
        for (size_t i = 0; i < outline.count; ++i) corner(outline.points[i]);
        for (uint32_t i = 1; i + 1 < outline.count; ++i) indices.insert(indices.end(), {0u, i, i + 1});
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
    const float toScreen = canvasSize.y > 0.0f   ? screenSize.y / canvasSize.y
                           : canvasSize.x > 0.0f ? screenSize.x / canvasSize.x
                                                 : 1.0f;
    // The rectangle shrinks with the scales of the element and its parents; the letters must
    // shrink with it, or a text laid out at full size spills out of a popup growing in.
    const float elementScale = std::min(std::abs(item.scale.x), std::abs(item.scale.y));
    TextRun run;
    // A text that fits its rectangle is measured against the rectangle's unscaled width.
    const float unscaledWidth = elementScale > 0.0f ? canvasSize.x / elementScale : canvasSize.x;
    run.pixelSize = text.FittedFontSize(unscaledWidth) * toScreen * elementScale;
    run.color = ToColor(text.DrawnColor(), alpha);
    run.anchor = AnchorOf(text.Alignment());
    run.bold = text.Bold();
    run.box = screenSize;
    run.position = item.screenRect.min + screenSize * AnchorFraction(run.anchor);
    if (!(run.pixelSize >= 0.5f)) return;
    if (const auto& material = text.Material(); material && material->outlineFraction > 0.0f) {
        run.outlineWidth = material->outlineFraction * run.pixelSize;
        run.outline = ToColor(material->outlineColor, material->outlineColor.a * alpha);
    }
    context.AddText(run, text.String());
}

}  // namespace

void UiDrawer::Draw(const UiDrawItem& item, DrawContext& context) {
    if (!item.onScreen || !item.graphic || item.alpha <= 0.0f) return;
    if (const auto* image = dynamic_cast<const Image*>(item.graphic))
        DrawImage(*image, item, context);
    else if (const auto* text = dynamic_cast<const Text*>(item.graphic))
        DrawText(*text, item, context);
}

}  // namespace Platform
