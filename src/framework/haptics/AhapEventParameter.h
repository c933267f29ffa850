#pragma once

#include <string>

namespace Helpers::Haptic {

// One parameter of an AHAP event ("HapticIntensity", "HapticSharpness").
struct AhapEventParameter {
    std::string parameterID;
    double parameterValue = 0.0;
};

}  // namespace Helpers::Haptic
