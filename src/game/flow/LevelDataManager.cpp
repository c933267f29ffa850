/*
 * Keeps a pointer to the manager's configuration, without owning it, and fills each level record
 * from that and the caller's level and coins.
 */
#include "game/flow/LevelDataManager.h"

#include "game/config/GameConfigManager.h"

namespace Game::Flow {

void LevelDataManager::OnInject(const Game::Config::GameConfigManager& gameConfigManager) {
    _configData = &gameConfigManager.GetConfig();
}

LevelData LevelDataManager::GetLevelDataFor(int32_t level, int64_t coinAmount) const {
    LevelData data;
    data.Config = _configData;
    data.Level = level;
    data.InitialCoinAmount = coinAmount;
    // Replaces the record's default of 200 with 2000.
    data.EarningsInLevel = kEarningsInLevel;
    return data;
}

}  // namespace Game::Flow
