#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/user/MapSaveData.h"

namespace Game::LeaderBoard {

// One row of the rank table: a generated competitor, or the player while the leaderboard is open.
struct LeaderBRankCreator {
    bool isYou = false;
    std::string names;
    int32_t totalDestinationCount = 0;
    // One or two map records for a competitor; empty for the player's row.
    std::vector<Helpers::User::MapSaveData> MapSaveDatas;

    bool operator==(const LeaderBRankCreator&) const = default;
};

}  // namespace Game::LeaderBoard
