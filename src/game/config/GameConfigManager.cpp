/*
 * Completes the base configuration with remote values and five sections, then publishes the
 * result. The base class's OnInitialize passes the local record to ConfigLoaded, which takes the
 * pacing values from the remote configuration and gets each section through LoadConfig. The
 * constant holders are written when all five sections are present, and the configuration is then
 * marked as loaded. The update check works on the finished record and compares versions by their
 * parts.
 */
#include "game/config/GameConfigManager.h"

#include <string>

#include "framework/config/IRemoteConfig.h"
#include "framework/logging/LogManager.h"
#include "game/config/AppVersion.h"
#include "platform/core/Engine.h"

namespace Game::Config {

using Helpers::Logging::LogManager;

GameConfigManager::GameConfigManager(Platform::Engine& engine, const Helpers::Config::IRemoteConfig& remoteConfig)
    : GameConfigManagerBase(engine.resources()), _engine(engine), _remoteConfig(remoteConfig) {}

template <class Section>
std::optional<Section> GameConfigManager::LoadConfig(std::string_view key) {
    // A remote text that is missing, empty or null falls back to the local one, silently: the remote
    // service is allowed to hold nothing. One that holds something unreadable (a number the section
    // cannot take, say) falls back too, with the reason in the log.
    if (const std::optional<std::string> remote = _remoteConfig.GetStringValue(key)) {
        std::string problem;
        if (std::optional<Section> section = ConfigText::Read<Section>(*remote, &problem)) return section;
        if (!remote->empty() && *remote != "null")
            LogManager::Warning("Remote configuration: \"" + std::string(key) + "\" is refused (" + problem +
                                "); the local one is used");
    }
    // The key "game_airplane_config", for example, leads to the local text
    // "Config/game_airplane_config".
    return LoadLocalText<Section>("Config/" + std::string(key));
}

// Does not call the base method, which would mark the configuration as loaded before the sections
// are in.
void GameConfigManager::ConfigLoaded(ConfigData data) {
    configData = std::move(data);
    // The remote values (or their defaults) always replace what the local text held.
    configData.InterTimer = _remoteConfig.GetIntValue("inter_timer", kDefaultInterTimer);
    configData.RewardedMultiplier = _remoteConfig.GetFloatValue("rewarded_multiplier", kDefaultRewardedMultiplier);
    // Has to follow the remote read, as that may deliver the 0: 0 becomes 30, while 90 stays 90.
    if (configData.InterTimer == 0) configData.InterTimer = kZeroInterTimerReplacement;

    // All five are loaded before the check below, so one run logs the problems of every section,
    // not just the first.
    configData.ConstantsConfigData = LoadConfig<ConstantsConfigData>(ConstantsConfigData::kKey);
    configData.IncrementalConfigData = LoadConfig<IncrementalConfigData>(IncrementalConfigData::kKey);
    configData.RewardedConfigData = LoadConfig<RewardedConfigData>(RewardedConfigData::kKey);
    configData.MapZonePriceConfigData = LoadConfig<MapZonePriceConfigData>(MapZonePriceConfigData::kKey);
    configData.AirPlaneConfigData = LoadConfig<AirPlaneConfigData>(AirPlaneConfigData::kKey);
    // Leaving here keeps the constant holders as they were and OnConfigLoaded unraised, although
    // configData already holds the new record.
    if (!configData.ConstantsConfigData || !configData.IncrementalConfigData || !configData.RewardedConfigData ||
        !configData.MapZonePriceConfigData || !configData.AirPlaneConfigData) {
        LogManager::Error("The configuration cannot be completed: a section has no readable text");
        return;
    }

    configData.ConstantsConfigData->SetConstants();
    configData.IncrementalConfigData->SetConstants();
    configData.RewardedConfigData->SetConstants();
    configData.MapZonePriceConfigData->SetConstants();
    configData.AirPlaneConfigData->SetConstants();
    // Comes last because it raises OnConfigLoaded, and a listener may read the constant holders at
    // once.
    MarkLoaded();
}

UpdateAvailability GameConfigManager::IsUpdateAvailable() const {
    // The platform has no iPhone build, so the Android fields always count.
    return IsUpdateAvailable(configData, _engine.device().Version(), false);
}

UpdateAvailability GameConfigManager::IsUpdateAvailable(const ConfigData& config, std::string_view applicationVersion,
                                                        bool isIphone) {
    UpdateAvailability result;
    const std::optional<AppVersion> running = AppVersion::Parse(applicationVersion);
    if (!running || !config.LatestVersion) return result;

    const LatestVersionData& latest = *config.LatestVersion;
    const std::optional<std::string>& target = isIphone ? latest.IosVersion : latest.AndroidVersion;
    const int32_t status = isIphone ? latest.IosStatus : latest.AndroidStatus;
    if (!target) return result;
    // Set before the target is parsed, so the caller gets the text even if it is no version or no
    // update is due.
    result.targetVersion = *target;

    const std::optional<AppVersion> newest = AppVersion::Parse(*target);
    if (!newest) return result;
    // Strictly older only: 1.9 against a target of 1.10 has an update, 1.10 against 1.10.0 has
    // none. The status counts only inside this branch, so an up-to-date game is never told that an
    // update is required.
    if (*running < *newest) {
        result.updateAvailable = true;
        result.updateNecessary = status == LatestVersionData::kUpdateRequired;
    }
    return result;
}

}  // namespace Game::Config
