#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/leaderboard/LeaderBRankCreator.h"
#include "game/user/MapSaveData.h"

namespace Platform {
class Random;
}

namespace Helpers::User {
struct UserProgress;
}

namespace Game::LeaderBoard {

// The leaderboard's table of generated competitors. The table is authored once with `CacheNames`
// and `Create` (the flyways-leaderboard tool) and shipped in the assets; at run time the game only
// inserts the player (`InitializeLeader`) and reads rows (`GetRankData`).
class LeaderB_FakeRankCreator {
public:
    // Authoring: the names text, one per line, split and shuffled into `_names`.
    void CacheNames(std::string_view namesText, Platform::Random& random);
    // Authoring: makes the table from `_names` and the four count settings; no names, no change.
    void Create(Platform::Random& random);
    // Authoring: one more destination for every stored competitor.
    void Add1Destination();

    // The stored table with the player's row, largest total first; a competitor with the same
    // total as the player ranks above them.
    void InitializeLeader(int32_t destinationCount, const Helpers::User::UserProgress& progress);
    // The row at a 0-based index of the list built by `InitializeLeader` (rank = index + 1); null
    // past its end.
    const LeaderBRankCreator* GetRankData(int32_t index) const;
    int32_t RankCount() const { return static_cast<int32_t>(_leaderBRankCreatorsUsage.size()); }

    std::vector<std::string> _names;
    int32_t rankCount = 0;
    int32_t minDestinationCount = 3;
    int32_t increaseDestinationCount = 3;
    int32_t minAirPlaneCount = 3;
    int32_t increaseAirPlaneCount = 3;
    std::vector<LeaderBRankCreator> _LeaderBRankCreators;
    std::vector<LeaderBRankCreator> _leaderBRankCreatorsUsage;

private:
    static void SortByTotal(std::vector<LeaderBRankCreator>& rows);
    // The maps of the next competitor; `lo` and `hi` bound the draw of the next destination count.
    void MakeTwoMapCompetitor(Platform::Random& random, int32_t& lo, int32_t& hi);
    void MakeOneMapCompetitor(Platform::Random& random, int32_t& lo, int32_t& hi);
    static void BuyAirPlanes(Helpers::User::MapSaveData& map, int32_t count, int32_t mergeFrom,
                             Platform::Random& random);

    // Generator state of the competitor being made.
    int32_t startDestinationCount = 0;
    int32_t startAirPlaneCount = 0;
    bool isMap2 = false;
    bool isMap2Control = false;
    Helpers::User::MapSaveData map1Data;
    Helpers::User::MapSaveData map2Data;
    std::vector<Helpers::User::MapSaveData> listMapSaveData;
};

}  // namespace Game::LeaderBoard
