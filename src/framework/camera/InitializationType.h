#pragma once

#include <cstdint>

namespace Helpers::OrvoCameraSystem {

// Who asks a world object to find its references.
enum class InitializationType : int32_t {
    Undefined = 0,
    PlayMode = 1,
    Editor = 2,
};

}  // namespace Helpers::OrvoCameraSystem
