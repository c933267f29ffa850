#pragma once

#include <string>
#include <vector>

#include "framework/haptics/AhapEventParameter.h"

namespace Helpers::Haptic {

// One event of an AHAP pattern: when it starts and how long it lasts, in seconds.
struct AhapEvent {
    double time = 0.0;
    std::string eventType;
    double eventDuration = 0.0;
    std::vector<AhapEventParameter> eventParameters;
};

}  // namespace Helpers::Haptic
