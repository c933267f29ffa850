#pragma once

#include <cstdint>
#include <string>

namespace Game::UI {

// The four purchases of the play screen. The member names are the words of their analytics events
// and advertisement requests.
enum class IncrementalType : int32_t { airPlane = 0, destination = 1, income = 2, merge = 3 };

// The member's name, or the number for a value that is no member.
inline std::string IncrementalTypeName(IncrementalType type) {
    switch (type) {
        case IncrementalType::airPlane: return "airPlane";
        case IncrementalType::destination: return "destination";
        case IncrementalType::income: return "income";
        case IncrementalType::merge: return "merge";
    }
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace Game::UI
