#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/user/UserProgress.h"

namespace Helpers::User {

// The rules every record the game writes keeps: map i has MapID i, every map's total equals the sum
// of its counts, no count or level is below zero, airplane levels run from 0 to the top level, the
// current map is an owned one, and no map holds more airplanes than play can bring (a record past
// that is damage: the game would spend its frames on airplanes nobody bought). The loader refuses a
// record that breaks them, and so does the save tool.
class UserProgressCheck {
public:
    // Airplanes no map reaches whatever the configuration: the bought ones stop at the airplane
    // limit per destination, and the free ones of the offers come one per merge.
    static constexpr int64_t kMaxAirPlanesPerMap = 1000;

    // The first rule broken, in one line, or nothing when the record keeps them all.
    // `airPlanesPerDestination` is the configured airplane limit per destination, which may allow
    // maps more than kMaxAirPlanesPerMap.
    static std::optional<std::string> FindProblem(const UserProgress& progress, int32_t airPlanesPerDestination = 0);

    // Mends what can be mended without losing anything: a record without any map record gets the
    // first map's new record (a player with no map could never earn). Says what it did, or nothing.
    static std::optional<std::string> Repair(UserProgress& progress);
};

}  // namespace Helpers::User
