#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/user/UserProgress.h"

namespace Helpers::UserData {

// The bytes of "PlayerProgress.dat": the record's JSON text framed as one string of a binary
// remoting stream. Decoding refuses anything not whole and sound (see BinaryStringFraming and
// UserProgressJson) and never throws.
class SaveFileCodec {
public:
    // The file's bytes and, when asked, the JSON text inside them; nothing only for a record too
    // large for the format.
    [[nodiscard]] static std::optional<std::string> Encode(const Helpers::User::UserProgress& progress,
                                                           std::string* jsonText = nullptr);
    // The record, or nothing with the reason in one line.
    [[nodiscard]] static std::optional<Helpers::User::UserProgress> Decode(std::string_view bytes,
                                                                           std::string* problem = nullptr);
};

}  // namespace Helpers::UserData
