#pragma once

#include <cstdint>

namespace Platform {

// How a tween's time fraction becomes its progress. `OutQuad` is what a tween gets unless told.
enum class Ease : uint8_t { Linear, InQuad, OutQuad, InOutQuad, OutBack };

// Maps a time fraction to a progress fraction. 0 and 1 map to exactly 0 and 1, so a tween lands
// on its end values whatever its ease; `OutBack` overshoots 1 on the way.
inline float EaseValue(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad:
            if (t < 0.5f) return 2.0f * t * t;
            return 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::OutBack: {
            constexpr float overshoot = 1.70158f;
            const float u = t - 1.0f;
            return 1.0f + u * u * ((overshoot + 1.0f) * u + overshoot);
        }
    }
    return t;
}

// The same values for a fraction known to lie in [0, 1] (a step inside a pass), where the
// common eases need no clamping: they map 0 and 1 to exactly 0 and 1 by themselves.
inline float EaseInPass(Ease ease, float t) {
    if (ease == Ease::OutQuad) return t * (2.0f - t);
    if (ease == Ease::Linear) return t;
    return EaseValue(ease, t);
}

}  // namespace Platform
