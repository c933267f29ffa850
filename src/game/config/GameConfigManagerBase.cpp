/*
 * Runs the boot load: OnInitialize reads the local record and hands it to the virtual
 * ConfigLoaded, and an override of that has to call MarkLoaded itself to complete the
 * configuration.
 */
#include "game/config/GameConfigManagerBase.h"

#include <string>

#include "framework/logging/LogManager.h"
#include "platform/resources/Resources.h"

namespace Game::Config {

using Helpers::Logging::LogManager;

GameConfigManagerBase::GameConfigManagerBase(Platform::Resources& resources) : _resources(resources) {}

void GameConfigManagerBase::OnInitialize() {
    // Cleared first, so a repeated load that fails does not still count as complete.
    _isInitialized = false;
    std::optional<ConfigData> record = LoadLocalConfig();
    if (!record) {
        LogManager::Error("The configuration cannot be completed without \"" + std::string(kLocalConfigPath) + "\"");
        return;
    }
    ConfigLoaded(std::move(*record));
}

std::optional<ConfigData> GameConfigManagerBase::LoadLocalConfig() {
    LogManager::Info("Local Config Loaded!");
    return LoadLocalText<ConfigData>(kLocalConfigPath);
}

void GameConfigManagerBase::ConfigLoaded(ConfigData data) {
    configData = std::move(data);
    MarkLoaded();
}

void GameConfigManagerBase::MarkLoaded() {
    // Set before the callback, so a listener already sees IsInitialized as true.
    _isInitialized = true;
    if (OnConfigLoaded) OnConfigLoaded();
}

}  // namespace Game::Config
