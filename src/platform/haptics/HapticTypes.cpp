/*
 * Maps each haptic kind to fixed text.
 */
#include "platform/haptics/HapticTypes.h"

namespace Platform {

std::string_view HapticTypeName(HapticTypes type) {
    // No default case, so a compiler that checks enumeration switches can point out a kind added
    // without a name.
    switch (type) {
        case HapticTypes::Selection: return "Selection";
        case HapticTypes::Success: return "Success";
        case HapticTypes::Warning: return "Warning";
        case HapticTypes::Failure: return "Failure";
        case HapticTypes::LightImpact: return "LightImpact";
        case HapticTypes::MediumImpact: return "MediumImpact";
        case HapticTypes::HeavyImpact: return "HeavyImpact";
        case HapticTypes::RigidImpact: return "RigidImpact";
        case HapticTypes::SoftImpact: return "SoftImpact";
        case HapticTypes::None: return "None";
    }
    // Reached by an integer cast from outside 0..9, such as 10.
    return "Unknown";
}

}  // namespace Platform
