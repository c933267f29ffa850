/*
 * Fills the newest-version record from JSON, with a version text and a status number for each
 * store.
 */
#include "game/config/LatestVersionData.h"

#include "platform/json/JsonReader.h"

namespace Game::Config {

void LatestVersionData::Read(Platform::JsonReader& in) {
    in.Read("android_version", AndroidVersion);
    in.Read("android_status", AndroidStatus);
    in.Read("ios_version", IosVersion);
    in.Read("ios_status", IosStatus);
}

}  // namespace Game::Config
