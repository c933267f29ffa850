#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/routines/Routine.h"

namespace Helpers::OrvoScenes {

// One step that a load through the loading screen runs before the target scene may take over.
struct SceneRequireMethod {
    // The share of the progress bar this step fills, out of 100.
    int32_t PercentageValue = 0;
    // Makes the step's routine; it runs on the routine host and the load waits for its end.
    std::function<Platform::Routine()> Callback;
    std::string Title;
    // Set once the step's routine has ended.
    bool IsDone = false;
};

}  // namespace Helpers::OrvoScenes
