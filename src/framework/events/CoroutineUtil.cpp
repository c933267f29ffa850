#include "framework/events/CoroutineUtil.h"

#include <charconv>

namespace Helpers::OrvoEvents {

namespace {
// A delay means the decimal it was written as: 0.2f waits 0.2 s, not 0.2000000030 s, which would
// end one frame late at an exact 60 frames a second.
double WrittenSeconds(float seconds) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, seconds);
    double value = seconds;
    std::from_chars(text, written.ptr, value);
    return value;
}
}  // namespace

Platform::Routine CoroutineUtil::DelayedExecutionCoroutine(float delay, std::function<void()> target,
                                                           bool isTimeScaled) {
    if (isTimeScaled) {
        co_await Platform::WaitSeconds{WrittenSeconds(delay)};
    } else {
        co_await Platform::WaitRealtime{WrittenSeconds(delay)};
    }
    if (target) target();
}

Platform::Routine CoroutineUtil::NextFrameCoroutine(std::function<void()> target, int32_t frameCount) {
    for (int32_t counter = 0; counter < frameCount; ++counter) co_await Platform::NextFrame{};
    if (target) target();
}

}  // namespace Helpers::OrvoEvents
