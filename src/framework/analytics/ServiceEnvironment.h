#pragma once

#include <cstdint>

namespace Helpers::Analytics {

// The kind of build the outside services run in, numbered like the game's build environment so
// that the boot can hand its value over by number.
enum class ServiceEnvironment : int32_t {
    Local = 1,
    Development = 2,
    Production = 3,
};

}  // namespace Helpers::Analytics
