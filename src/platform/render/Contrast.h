#pragma once

#include <algorithm>
#include <cmath>

#include "platform/render/Color.h"

namespace Platform {

// Readability arithmetic of the web's accessibility guidelines: the relative luminance of an sRGB
// colour and the contrast ratio of two (1 to 21; 4.5 reads as body text, 3 as large text or a shape).
struct Contrast {
    static float Luminance(const Color& color) {
        auto linear = [](float channel) {
            return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
    }
    static float Ratio(const Color& a, const Color& b) {
        const float la = Luminance(a), lb = Luminance(b);
        return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
    }
    // A see-through colour as it shows over an opaque one.
    static Color Over(const Color& top, const Color& bottom) {
        const float a = std::clamp(top.a, 0.0f, 1.0f);
        return {top.r * a + bottom.r * (1.0f - a), top.g * a + bottom.g * (1.0f - a), top.b * a + bottom.b * (1.0f - a),
                1.0f};
    }
};

}  // namespace Platform
