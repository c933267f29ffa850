#pragma once

#include <cstdint>
#include <string>

namespace Game::Map {

// The name of one destination; DestinationID equals the entry's index in its list.
struct MapNamesData {
    int32_t DestinationID = 0;
    std::string StateName;
};

}  // namespace Game::Map
