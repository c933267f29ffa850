#pragma once

#include <cstdint>

namespace Helpers::OrvoCameraSystem {

// How a camera change ended, as its callback hears it.
enum class TransitionResult : int32_t {
    Incomplete = 0,  // it did not happen: the camera is unusable, or already the current one
    Overriden = 1,   // it took effect while an earlier change's completion timer was still held
    Complete = 2,    // its blend time has passed
};

}  // namespace Helpers::OrvoCameraSystem
