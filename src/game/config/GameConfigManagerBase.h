#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/logging/LogManager.h"
#include "game/config/ConfigData.h"
#include "game/config/ConfigText.h"
#include "platform/resources/Resources.h"

namespace Game::Config {

// Loads the configuration once at boot from the game's own text "Config/config"; a subclass may
// complete it from elsewhere in ConfigLoaded. Main thread only; everything happens inside
// OnInitialize.
class GameConfigManagerBase {
public:
    static constexpr std::string_view kLocalConfigPath = "Config/config";

    explicit GameConfigManagerBase(Platform::Resources& resources);
    virtual ~GameConfigManagerBase() = default;
    GameConfigManagerBase(const GameConfigManagerBase&) = delete;
    GameConfigManagerBase& operator=(const GameConfigManagerBase&) = delete;

    // Loads the configuration; IsInitialized tells when it is complete. A missing or broken local
    // text is an error of the build: it is logged and the configuration stays incomplete.
    virtual void OnInitialize();
    // Reads "Config/config" into a new record; nothing (after an error line) when it cannot.
    [[nodiscard]] virtual std::optional<ConfigData> LoadLocalConfig();
    // Takes the loaded record: keeps it, marks the configuration complete and raises OnConfigLoaded.
    virtual void ConfigLoaded(ConfigData data);

    bool IsInitialized() const { return _isInitialized; }
    const ConfigData& GetConfig() const { return configData; }

    // Raised once the record is complete.
    std::function<void()> OnConfigLoaded;

protected:
    // The text resource at a path, read with `ConfigText`; nothing (after an error line) when it is
    // missing or no valid text for the record.
    template <class Record>
    [[nodiscard]] std::optional<Record> LoadLocalText(std::string_view path) {
        // LoadText writes its own error line for a missing resource.
        const std::optional<std::string> text = _resources.LoadText(path);
        if (!text) return std::nullopt;
        std::string problem;
        std::optional<Record> record = ConfigText::Read<Record>(*text, &problem);
        if (!record)
            Helpers::Logging::LogManager::Error("Configuration text \"" + std::string(path) +
                                                "\" cannot be read: " + problem);
        return record;
    }
    void MarkLoaded();

    Platform::Resources& _resources;
    ConfigData configData;
    bool _isInitialized = false;
};

}  // namespace Game::Config
