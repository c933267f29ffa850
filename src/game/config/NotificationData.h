/*
 * Holds one notification from the configuration: its id and texts, a time unit and a delay number,
 * filled from JSON by Read.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Platform {
class JsonReader;
}

namespace Game::Config {

enum class FireTimeSettings : int32_t { Second = 0, Minute = 1, Hour = 2 };

// One local notification the configuration asks to schedule.
struct NotificationData {
    std::optional<std::string> NotificationId;
    std::optional<std::string> Title;
    std::optional<std::string> Body;
    // The member hides the enum of the same name inside the struct, so the type is written with
    // its namespace.
    Game::Config::FireTimeSettings FireTimeSettings = Game::Config::FireTimeSettings::Second;
    int32_t FireDelay = 0;

    void Read(Platform::JsonReader& in);
};

}  // namespace Game::Config
