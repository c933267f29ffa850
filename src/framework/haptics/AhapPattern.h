#pragma once

#include "framework/haptics/AhapEvent.h"

namespace Helpers::Haptic {

// One entry of an AHAP document's pattern list.
struct AhapPattern {
    AhapEvent event;
};

}  // namespace Helpers::Haptic
