#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/user/UserProgress.h"

namespace Helpers::User {

// The JSON text of the player's record: compact, the members in the order of the record's fields,
// "currentMapID" last, an unset text as null, the camera's floats in their shortest exact form.
//
// Reading is tolerant of order, unknown members and missing members (they keep their construction
// values) but refuses what must not be trusted: malformed JSON, nesting deeper than 64, a number
// outside its field's range. The empty text and the JSON value null hold no record.
class UserProgressJson {
public:
    static std::string ToText(const UserProgress& progress);
    [[nodiscard]] static std::optional<UserProgress> FromText(std::string_view text, std::string* problem = nullptr);
};

}  // namespace Helpers::User
