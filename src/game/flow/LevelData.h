#pragma once

#include <cstdint>

namespace Game::Config {
struct ConfigData;
}

namespace Game::Flow {

// What the play scene knows about the current level: the player's level counter and balance at the
// time it was made. A level is the progress counter that every bought destination raises, not a
// stage of play of its own.
struct LevelData {
    // The loaded configuration, kept for reference; null in a bare record.
    const Game::Config::ConfigData* Config = nullptr;
    int32_t Level = 0;
    // Coins granted when the level is completed.
    int32_t EarningsInLevel = 200;
    int64_t InitialCoinAmount = 0;
};

}  // namespace Game::Flow
