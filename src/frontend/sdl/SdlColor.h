/*
 * Turns float colour channels into SDL's bytes, clamping to 0..1 and rounding, so 0.5 becomes 128
 * and 1.5 becomes 255.
 */
#pragma once

#include <SDL.h>
#include <algorithm>
#include <cmath>

#include "platform/render/Color.h"

namespace Frontend::Sdl {

inline Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

inline SDL_Color ToSdlColor(const Platform::Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

}  // namespace Frontend::Sdl
