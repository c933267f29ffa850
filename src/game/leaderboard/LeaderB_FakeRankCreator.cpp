/*
 * Generates the table of made-up competitors and later ranks the player among them. Create walks
 * the shuffled names with destination and airplane counts that grow from one competitor to the
 * next, so the rows climb in strength until the sort turns them largest first. Once the count
 * reaches the limit for one map, the remaining competitors get a finished first map and a second
 * one that starts low. The generator fields carry this progress between loop turns, and the order
 * of random draws decides the table a seed gives.
 */
#include "game/leaderboard/LeaderB_FakeRankCreator.h"

#include <algorithm>
#include <utility>

#include "game/user/SaturatingMath.h"
#include "game/user/UserProgress.h"
#include "platform/random/Random.h"

namespace Game::LeaderBoard {

namespace {

using Helpers::User::AddSaturating;
using Helpers::User::MapSaveData;

// Competitors from this destination count on own the whole first map and race on the second.
constexpr int32_t kTwoMapsFrom = 40;
// The first map's count for a two-map competitor. With the cap below, Create makes no total above
// 39 + 65 = 104.
constexpr int32_t kFirstMapComplete = 39;
constexpr int32_t kSecondMapLast = 65;

}  // namespace

void LeaderB_FakeRankCreator::CacheNames(std::string_view namesText, Platform::Random& random) {
    _names.clear();
    // A text file's closing line feed ends its last line; it does not start another, empty name.
    if (!namesText.empty() && namesText.back() == '\n') namesText.remove_suffix(1);
    if (!namesText.empty()) {
        size_t start = 0;
        while (true) {
            // An empty line between two others still becomes an empty name, and a last line
            // without a line feed is taken up to the end of the text.
            const size_t end = namesText.find('\n', start);
            _names.emplace_back(namesText.substr(start, end == std::string_view::npos ? end : end - start));
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
    }
    // Fisher-Yates, from the last place down, on the seedable source.
    for (int32_t i = static_cast<int32_t>(_names.size()) - 1; i > 0; --i)
        std::swap(_names[static_cast<size_t>(i)], _names[static_cast<size_t>(random.Range(0, i + 1))]);
}

// After each purchase a draw from 0 to 99 decides on a merge: 60 as `mergeFrom` gives a 40 percent
// chance, 70 gives 30 percent, and MergeActive must agree as well.
void LeaderB_FakeRankCreator::BuyAirPlanes(MapSaveData& map, int32_t count, int32_t mergeFrom,
                                           Platform::Random& random) {
    for (int32_t i = 0; i < count; ++i) {
        map.BuyAirPlane();
        // The draw stands first in the condition, so each purchase uses up exactly one number
        // whether or not a merge is possible. Swapping the two tests would change the table for a
        // given seed.
        if (random.Range(0, 100) >= mergeFrom && map.MergeActive()) map.MergeMapAirPlane();
    }
}

void LeaderB_FakeRankCreator::MakeTwoMapCompetitor(Platform::Random& random, int32_t& lo, int32_t& hi) {
    isMap2 = true;
    map1Data.CurrentMapZoneID = 2;
    map1Data.PurchasedDestinationCount = kFirstMapComplete;
    BuyAirPlanes(map1Data, random.Range(100, 500), 60, random);
    if (isMap2Control) {
        if (startDestinationCount > 15) {
            map2Data.CurrentMapZoneID = 1;
            if (startDestinationCount > 38) map2Data.CurrentMapZoneID = 2;
        }
    } else {
        // The first two-map competitor starts the second map's counts afresh.
        minDestinationCount = 1;
        // Marks the restart as done, so later two-map competitors go on from the running counts
        // instead of from 2.
        isMap2Control = true;
        startDestinationCount = 2;
        startAirPlaneCount = minAirPlaneCount;
    }
    BuyAirPlanes(map2Data, startAirPlaneCount, 70, random);
    // Only the stored count is capped; the running count goes on rising, so late competitors can
    // share the same second map count.
    map2Data.PurchasedDestinationCount = std::min(startDestinationCount, kSecondMapLast);
    listMapSaveData = {map1Data, map2Data};
    // Whole-number division: with the default step of 3 the half is 1, so a start of 2 gives `lo`
    // 3 and `hi` 4, and the draw can only be 3.
    const int32_t half = increaseDestinationCount / 2;
    lo = AddSaturating(startDestinationCount, half);
    hi = AddSaturating(lo, half);
    startDestinationCount = lo;
    startAirPlaneCount = AddSaturating(startAirPlaneCount, increaseAirPlaneCount);
}

void LeaderB_FakeRankCreator::MakeOneMapCompetitor(Platform::Random& random, int32_t& lo, int32_t& hi) {
    // The zone follows the count: up to 6 the record's default stays, 7 to 17 gives zone 1, and 18
    // or more gives zone 2.
    if (startDestinationCount > 6) {
        map1Data.CurrentMapZoneID = 1;
        if (startDestinationCount > 17) map1Data.CurrentMapZoneID = 2;
    }
    BuyAirPlanes(map1Data, startAirPlaneCount, 70, random);
    map1Data.PurchasedDestinationCount = startDestinationCount;
    listMapSaveData = {map1Data};
    lo = AddSaturating(startDestinationCount, increaseDestinationCount);
    hi = AddSaturating(lo, increaseDestinationCount);
    startDestinationCount = lo;
    startAirPlaneCount = AddSaturating(startAirPlaneCount, increaseAirPlaneCount);
}

void LeaderB_FakeRankCreator::Create(Platform::Random& random) {
    rankCount = static_cast<int32_t>(_names.size());
    if (rankCount == 0) return;
    startDestinationCount = minDestinationCount;
    startAirPlaneCount = minAirPlaneCount;
    _LeaderBRankCreators.clear();
    isMap2 = isMap2Control = false;
    for (const std::string& name : _names) {
        listMapSaveData.clear();
        // Fresh records for each competitor, because BuyAirPlanes adds to what a record already
        // holds.
        map1Data = MapSaveData{};
        map1Data.MapID = 0;
        map2Data = MapSaveData{};
        map2Data.MapID = 1;
        // The flag is needed because the first two-map competitor sets the running count back to
        // 2; by the count alone the next one would fall back to a single map.
        const bool twoMaps = startDestinationCount >= kTwoMapsFrom || isMap2;
        int32_t lo = 0;
        int32_t hi = 0;
        if (twoMaps)
            MakeTwoMapCompetitor(random, lo, hi);
        else
            MakeOneMapCompetitor(random, lo, hi);
        // Replaces the `lo` left by the maker. With the default settings a start of 3 gives a draw
        // from 6 up to but not including 9.
        startDestinationCount = random.Range(lo, hi);
        startAirPlaneCount = random.Range(startAirPlaneCount, AddSaturating(startAirPlaneCount, increaseAirPlaneCount));

        LeaderBRankCreator row;
        row.names = name;
        row.totalDestinationCount = map1Data.PurchasedDestinationCount;
        if (twoMaps)
            row.totalDestinationCount = AddSaturating(row.totalDestinationCount, map2Data.PurchasedDestinationCount);
        row.MapSaveDatas = listMapSaveData;
        _LeaderBRankCreators.push_back(std::move(row));
    }
    SortByTotal(_LeaderBRankCreators);
    minDestinationCount = 3;
}

// Only the totals change, not the map records in the rows. The same step for all rows turns no
// pair around, so no new sort is needed.
void LeaderB_FakeRankCreator::Add1Destination() {
    for (LeaderBRankCreator& row : _LeaderBRankCreators)
        row.totalDestinationCount = AddSaturating(row.totalDestinationCount, 1);
}

void LeaderB_FakeRankCreator::InitializeLeader(int32_t destinationCount, const Helpers::User::UserProgress& progress) {
    // Starts from a copy, so the stored table never holds the player and a repeated call does not
    // add a second row. A player with 10 destinations and map ID 1 gets a total of 10 + 1 + 1 =
    // 12.
    _leaderBRankCreatorsUsage = _LeaderBRankCreators;
    LeaderBRankCreator you;
    you.isYou = true;
    you.names = progress.UserName;
    // One more destination per reached map than the records count.
    you.totalDestinationCount = AddSaturating(AddSaturating(destinationCount, progress.CurrentMapID), 1);
    // Added last on purpose: the stable sort keeps equal totals in their order, which puts the
    // player below them.
    _leaderBRankCreatorsUsage.push_back(std::move(you));
    SortByTotal(_leaderBRankCreatorsUsage);
}

// The pointer leads into the list that InitializeLeader rebuilds, so it must not be kept across
// another call.
const LeaderBRankCreator* LeaderB_FakeRankCreator::GetRankData(int32_t index) const {
    if (index < 0 || index >= RankCount()) return nullptr;
    return &_leaderBRankCreatorsUsage[static_cast<size_t>(index)];
}

void LeaderB_FakeRankCreator::SortByTotal(std::vector<LeaderBRankCreator>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const LeaderBRankCreator& a, const LeaderBRankCreator& b) {
        // Has to stay a strict comparison; with >= equal rows would each come before the other,
        // which std::stable_sort does not allow.
        return a.totalDestinationCount > b.totalDestinationCount;
    });
}

}  // namespace Game::LeaderBoard
