/*
 * Reads one notification's id, texts, time unit and delay from JSON.
 */
#include "game/config/NotificationData.h"

#include "platform/json/JsonReader.h"

namespace Game::Config {

namespace {

// The spelled names a configuration may use for the unit; a new FireTimeSettings value needs an
// entry here to be readable by name.
constexpr Platform::JsonEnumName<FireTimeSettings> kFireTimeNames[] = {
    {"Second", FireTimeSettings::Second},
    {"Minute", FireTimeSettings::Minute},
    {"Hour", FireTimeSettings::Hour},
};

}  // namespace

void NotificationData::Read(Platform::JsonReader& in) {
    in.Read("notification_id", NotificationId);
    in.Read("title", Title);
    in.Read("text", Body);
    in.ReadEnum("fire_time_type", FireTimeSettings, kFireTimeNames);
    in.Read("fire_delay", FireDelay);
}

}  // namespace Game::Config
