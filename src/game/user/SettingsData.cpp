/*
 * Turns the switches into JSON text and back. ToJson and FromJson spell the member names
 * separately, so a name changed in one must change in the other, or the stored switch is no longer
 * found and falls back to on.
 */
#include "game/user/SettingsData.h"

#include "platform/json/JsonReader.h"
#include "platform/json/JsonText.h"
#include "platform/json/JsonWriter.h"

namespace Game::User {

std::string SettingsData::ToJson() const {
    Platform::JsonWriter out;
    out.Write("music_state", Music)
        .Write("effects_state", Effects)
        .Write("notification_state", Notification)
        .Write("vibration_state", Vibration);
    return out.ToText();
}

std::optional<SettingsData> SettingsData::FromJson(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::optional<nlohmann::ordered_json> value = Platform::JsonText::Parse(text);
    if (!value || !value->is_object()) return std::nullopt;
    Platform::JsonReader in(*value);
    // Starting from the struct's defaults is what leaves a switch on when its member cannot be
    // read.
    SettingsData settings;
    in.Read("music_state", settings.Music);
    in.Read("effects_state", settings.Effects);
    in.Read("notification_state", settings.Notification);
    in.Read("vibration_state", settings.Vibration);
    return settings;
}

}  // namespace Game::User
