#pragma once

#include <vector>

#include "platform/input/Touch.h"

namespace Helpers::TouchSystem {

using Touch = Platform::Touch;
using TouchPhase = Platform::TouchPhase;

// Whatever supplies the touches of the current frame to gestures.
class ITouchProvider {
public:
    virtual ~ITouchProvider() = default;

    virtual int TouchCount() const = 0;
    virtual const std::vector<Touch>& Touches() const = 0;
    // True and the touch at `index` when the index is below the count; false and an all-zero touch
    // otherwise. A negative index throws std::out_of_range.
    [[nodiscard]] virtual bool TryGetTouch(int index, Touch& touch) const = 0;
};

}  // namespace Helpers::TouchSystem
