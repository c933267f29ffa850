#pragma once

#include <cstdint>

namespace Helpers::OrvoCameraSystem {

// Whether a world object found the references it works with.
enum class ObjectReferenceState : int32_t {
    NotSet = 0,
    PartiallySet = 1,
    Set = 2,
};

}  // namespace Helpers::OrvoCameraSystem
