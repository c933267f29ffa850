#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game::User {

// The player's four switches, all on for a new player.
struct SettingsData {
    bool Music = true;
    bool Effects = true;
    bool Notification = true;
    bool Vibration = true;

    // The stored form: compact JSON, the four members in this order.
    std::string ToJson() const;
    // Reads a stored text: members in any order, unknown ones ignored, a missing or mistyped one
    // stays on. Nothing for an empty text or one that is no JSON object.
    [[nodiscard]] static std::optional<SettingsData> FromJson(std::string_view text);

    friend bool operator==(const SettingsData&, const SettingsData&) = default;
};

}  // namespace Game::User
