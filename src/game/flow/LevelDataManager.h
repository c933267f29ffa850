#pragma once

#include <cstdint>

#include "game/flow/LevelData.h"

namespace Game::Config {
class GameConfigManager;
struct ConfigData;
}  // namespace Game::Config

namespace Game::Flow {

// Makes the level records of the play scene. One per play scene.
class LevelDataManager {
public:
    static constexpr int32_t kEarningsInLevel = 2000;

    // Takes the configuration record from the configuration manager.
    void OnInject(const Game::Config::GameConfigManager& gameConfigManager);

    LevelData GetLevelDataFor(int32_t level, int64_t coinAmount) const;

private:
    const Game::Config::ConfigData* _configData = nullptr;
};

}  // namespace Game::Flow
