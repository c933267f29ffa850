#pragma once

#include <cstdint>
#include <string_view>

namespace Platform {

// The kinds of one-shot vibration the haptics library knows.
enum class HapticTypes : int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

// The member's name ("LightImpact"); a value that is no member gives "Unknown".
std::string_view HapticTypeName(HapticTypes type);

}  // namespace Platform
