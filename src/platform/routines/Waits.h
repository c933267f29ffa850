#pragma once

#include <functional>

namespace Platform {

// What a routine waits for at a stop. `co_await` one of these inside a `Routine`.
struct NextFrame {};
struct EndOfFrame {};
struct WaitSeconds {
    double seconds;  // game time
};
struct WaitRealtime {
    double seconds;  // wall-clock time, whatever the time scale
};
struct WaitUntil {
    std::function<bool()> condition;  // checked once per frame
};

enum class WaitKind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until };

}  // namespace Platform
