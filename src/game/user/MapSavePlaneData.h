#pragma once

#include <cstdint>

namespace Helpers::User {

// The airplanes of one level on one map. Levels run from 0 to 9; 9 never merges. An entry may hold
// 0 airplanes; entries are never removed.
struct MapSavePlaneData {
    int32_t AirPlaneLevel = 0;
    int32_t AirPlaneCount = 0;

    bool operator==(const MapSavePlaneData&) const = default;
};

}  // namespace Helpers::User
