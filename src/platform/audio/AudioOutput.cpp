#include "platform/audio/AudioOutput.h"

#include <cmath>

namespace Platform {

float AudioOutput::GainOf(float decibels) {
    const float level = ClampDecibels(decibels);
    // -80 dB would still be a hundred-thousandth; the mixer's bottom means off.
    if (level <= kSilentDecibels) return 0.0f;
    return std::pow(10.0f, level / 20.0f);
}

}  // namespace Platform
