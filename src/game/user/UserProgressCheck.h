#pragma once

#include <optional>
#include <string>

#include "game/user/UserProgress.h"

namespace Helpers::User {

// The rules every record the game writes keeps, for tools and diagnostics: map i has MapID i, every
// map's total equals the sum of its counts, and the current map is an owned one.
class UserProgressCheck {
public:
    // The first rule broken, in one line, or nothing when the record keeps them all.
    static std::optional<std::string> FindProblem(const UserProgress& progress);
};

}  // namespace Helpers::User
