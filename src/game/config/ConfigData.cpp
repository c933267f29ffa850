/*
 * Fills the base part of the configuration record from its JSON object.
 */
#include "game/config/ConfigData.h"

#include "platform/json/JsonReader.h"

namespace Game::Config {

void ConfigData::Read(Platform::JsonReader& in) {
    in.Read("version", ConfigVersion);
    // An explicit null clears the value; without the key this step leaves it alone.
    if (const nlohmann::ordered_json* latest = in.Find("latest_version"); latest && latest->is_null())
        LatestVersion.reset();
    in.ReadObject("latest_version", [this](Platform::JsonReader& nested) {
        // Starting from a fresh record keeps fields of an earlier one from surviving.
        LatestVersion.emplace();
        LatestVersion->Read(nested);
    });
    in.ReadArray("notification_data", NotificationDatas,
                 [](Platform::JsonReader& nested, NotificationData& data) { data.Read(nested); });
    in.Read("inter_timer", InterTimer);
    in.Read("rewarded_multiplier", RewardedMultiplier);
}

}  // namespace Game::Config
