#pragma once

#include <cstdint>

namespace Helpers::Haptic {

// Names of the custom patterns the game plays by type. None are in use yet: a value plays the
// pattern named by its number.
enum class CustomHapticType : uint8_t {};

}  // namespace Helpers::Haptic
