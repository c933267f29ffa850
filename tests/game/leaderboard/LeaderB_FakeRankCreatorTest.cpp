/*
 * Builds tables of made-up competitors from a seeded random source and checks their growth, their
 * text form and the player's place among them. Generate caches shuffled names and then creates the
 * rows, and the tests read the rows back in making order. Early competitors own one map and grow
 * by small random steps, while later ones own a finished first map and advance on the second. The
 * ranking test skips the generator and fills the table by hand, so that the expected places can be
 * counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/leaderboard/LeaderBFakeDataJson.h"
#include "game/leaderboard/LeaderB_FakeRankCreator.h"
#include "game/user/UserProgress.h"
#include "platform/random/Random.h"

namespace {

using Game::LeaderBoard::LeaderB_FakeRankCreator;
using Game::LeaderBoard::LeaderBFakeDataJson;
using Game::LeaderBoard::LeaderBRankCreator;
using Helpers::User::MapSaveData;

// Every name ends with a line break, the last one too. Names(10) still yields ten competitors, so
// the final break adds no blank name.
std::string Names(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "Pilot" + std::to_string(i) + "\n";
    return text;
}

// One random source serves both the shuffle and the rows, so the seed fixes the whole table.
// CacheNames has to come first, because Create makes its rows from the cached names.
LeaderB_FakeRankCreator Generate(int names, uint64_t seed, int increaseDestinationCount = 3) {
    LeaderB_FakeRankCreator table;
    table.increaseDestinationCount = increaseDestinationCount;
    Platform::Random random(seed);
    table.CacheNames(Names(names), random);
    table.Create(random);
    return table;
}

// Each merge turns three airplanes into one of the next level, so counting an airplane of level L
// as 3^L undoes the merges; the first purchase on a fresh record also brings its starting airplane.
int32_t Purchases(const MapSaveData& map) {
    // Three airplanes of level 0 and one of level 1 weigh 3 + 3 = 6, which is 5 purchases once the
    // starting airplane is taken off. A single airplane's weight fits in 32 bits up to level 19.
    int32_t weighted = 0;
    for (const auto& plane : map.AirPlanes) {
        int32_t weight = 1;
        for (int32_t level = 0; level < plane.AirPlaneLevel; ++level) weight *= 3;
        weighted += plane.AirPlaneCount * weight;
    }
    // A map without airplanes gives 0 rather than -1, since no starting airplane came with it.
    return map.AirPlanes.empty() ? 0 : weighted - 1;
}

// The competitors in the order they were made: the table is sorted largest first and stable, and
// the totals only grow from one competitor to the next.
std::vector<LeaderBRankCreator> InMakingOrder(const LeaderB_FakeRankCreator& table) {
    // The rows are copied, so callers may pass a temporary table and keep the result after it is
    // gone.
    std::vector<LeaderBRankCreator> rows(table._LeaderBRankCreators.rbegin(), table._LeaderBRankCreators.rend());
    return rows;
}

TEST(LeaderB_FakeRankCreatorTest, AnEmptyNamesTextLeavesTheStoredTableAsItWas) {
    LeaderB_FakeRankCreator table = Generate(5, 1);
    const std::vector<LeaderBRankCreator> stored = table._LeaderBRankCreators;
    // An empty text and a lone line break both count as no names. The rows from the earlier names
    // must then survive Create, even with another seed.
    for (const char* empty : {"", "\n"}) {
        Platform::Random random(2);
        table.CacheNames(empty, random);
        table.Create(random);
        EXPECT_EQ(table._LeaderBRankCreators, stored) << '"' << empty << '"';
    }
}

TEST(LeaderB_FakeRankCreatorTest, NamesAreOneALineShuffledWithBlankLinesKept) {
    LeaderB_FakeRankCreator table;
    Platform::Random random(3);
    table.CacheNames("Ann\nBo\n\nCy\r\nDee", random);
    // Sorting a copy removes the shuffle from the comparison. The blank line stays as an empty
    // name, and only the line feed splits, so "Cy" keeps its carriage return.
    std::vector<std::string> names = table._names;
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"", "Ann", "Bo", "Cy\r", "Dee"}));
}

TEST(LeaderB_FakeRankCreatorTest, OneMapCompetitorsStartAtThreeAndStepThreeToFive) {
    const auto rows = InMakingOrder(Generate(10, 7));
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0].totalDestinationCount, 3);
    EXPECT_EQ(Purchases(rows[0].MapSaveDatas.at(0)), 3);
    for (size_t i = 1; i < rows.size(); ++i) {
        // Ten competitors can outgrow the first map: nine steps of 5 from 3 reach 48, past the 40
        // where the second map begins. The step rules below hold for one-map rows only.
        if (rows[i].MapSaveDatas.size() != 1) break;
        const int32_t destinationStep = rows[i].totalDestinationCount - rows[i - 1].totalDestinationCount;
        const int32_t airplaneStep = Purchases(rows[i].MapSaveDatas[0]) - Purchases(rows[i - 1].MapSaveDatas[0]);
        EXPECT_TRUE(destinationStep >= 3 && destinationStep <= 5) << i << ": " << destinationStep;
        EXPECT_TRUE(airplaneStep >= 3 && airplaneStep <= 5) << i << ": " << airplaneStep;
        const int32_t zone = rows[i].MapSaveDatas[0].CurrentMapZoneID;
        const int32_t count = rows[i].totalDestinationCount;
        // Zone 0 lasts to 6 destinations, zone 1 runs from 7 to 17, and zone 2 starts at 18.
        EXPECT_EQ(zone, count > 17 ? 2 : count > 6 ? 1 : 0) << i;
    }
}

TEST(LeaderB_FakeRankCreatorTest, FromFortyDestinationsEveryCompetitorOwnsTheFirstMapAndRacesOnTheSecond) {
    // Ninety rows are enough for any seed. At the smallest step of 3, index 12 has 39 destinations
    // and index 13 is the first with two maps. The second map then needs 64 rows to go from 2 to
    // 65, which ends at index 76.
    const auto rows = InMakingOrder(Generate(90, 11));
    const auto first =
        std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.MapSaveDatas.size() == 2; });
    ASSERT_NE(first, rows.end());
    ASSERT_NE(first, rows.begin());
    EXPECT_GE((first - 1)->totalDestinationCount + 5, 40) << "the last one-map competitor comes within a step of 40";
    // Starting at 1 makes the loop expect 2 from the first two-map competitor, then 3, 4 and so on
    // up to 65.
    int32_t previousSecond = 1;
    for (auto row = first; row != rows.end(); ++row) {
        ASSERT_EQ(row->MapSaveDatas.size(), 2u);
        const MapSaveData& map1 = row->MapSaveDatas[0];
        const MapSaveData& map2 = row->MapSaveDatas[1];
        EXPECT_EQ(map1.PurchasedDestinationCount, 39);
        EXPECT_EQ(map1.CurrentMapZoneID, 2);
        EXPECT_TRUE(Purchases(map1) >= 100 && Purchases(map1) < 500) << Purchases(map1);
        EXPECT_EQ(map2.MapID, 1);
        EXPECT_EQ(map2.PurchasedDestinationCount, std::min(previousSecond + 1, 65));
        // The total leaves out nothing but the maps' own numbering: the first two-map row has 39 +
        // 2 = 41, and a capped one has 39 + 65 = 104.
        EXPECT_EQ(row->totalDestinationCount, 39 + map2.PurchasedDestinationCount);
        previousSecond = map2.PurchasedDestinationCount;
    }
    EXPECT_EQ(first->MapSaveDatas[1].PurchasedDestinationCount, 2);
    EXPECT_EQ(rows.back().MapSaveDatas[1].PurchasedDestinationCount, 65) << "capped";
}

TEST(LeaderB_FakeRankCreatorTest, AStepOfOneGivesEveryTwoMapCompetitorTheSameSecondMapCount) {
    const auto table = Generate(60, 5, 1);
    std::vector<int32_t> seconds;
    for (const auto& row : table._LeaderBRankCreators)
        if (row.MapSaveDatas.size() == 2) seconds.push_back(row.MapSaveDatas[1].PurchasedDestinationCount);
    // all_of is true for an empty list, so without this check the next line could pass with
    // nothing compared.
    ASSERT_GT(seconds.size(), 2u);
    EXPECT_TRUE(std::all_of(seconds.begin(), seconds.end(), [&](int32_t count) { return count == seconds[0]; }));
    EXPECT_EQ(table.minDestinationCount, 3) << "the generator puts its start back";
}

TEST(LeaderB_FakeRankCreatorTest, TheSameSeedGivesTheSameTableByteForByte) {
    // Comparing the text covers every field that is written out. A neighbouring seed must differ,
    // which shows that the seed really reaches the rows, and reading the text and writing it again
    // must lose nothing.
    const std::string once = LeaderBFakeDataJson::ToText(Generate(90, 2026));
    EXPECT_EQ(once, LeaderBFakeDataJson::ToText(Generate(90, 2026)));
    EXPECT_NE(once, LeaderBFakeDataJson::ToText(Generate(90, 2027)));
    const auto read = LeaderBFakeDataJson::FromText(once);
    ASSERT_TRUE(read);
    EXPECT_EQ(LeaderBFakeDataJson::ToText(*read), once);
}

TEST(LeaderB_FakeRankCreatorTest, AddOneDestinationRaisesEveryStoredTotal) {
    LeaderB_FakeRankCreator table = Generate(8, 4);
    const auto before = table._LeaderBRankCreators;
    table.Add1Destination();
    // Rows can be compared by index, because adding one to every total leaves their order
    // unchanged.
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(table._LeaderBRankCreators[i].totalDestinationCount, before[i].totalDestinationCount + 1);
}

TEST(LeaderB_FakeRankCreatorTest, ThePlayerRanksByTheirDestinationsAndAMapMore) {
    LeaderB_FakeRankCreator table;
    // The rows go in largest first, the order the generator also leaves them in, and without map
    // records, since only the totals matter here.
    for (int32_t total : {30, 20, 20, 10})
        table._LeaderBRankCreators.push_back({false, "c" + std::to_string(total), total, {}});
    Helpers::User::UserProgress progress;
    progress.UserName = "Me";
    struct Case {
        int32_t destinations;
        int32_t currentMapID;
        int32_t expectedIndex;
    };
    // With 19 destinations on map 0 the player stands behind 30, 20 and 20 but ahead of 10, which
    // is index 3. With 40 they lead at index 0, and with 9 they come last at index 4.
    for (const Case& c : {Case{19, 0, 3}, Case{18, 1, 3}, Case{40, 0, 0}, Case{1, 0, 4}, Case{9, 0, 4}}) {
        progress.CurrentMapID = c.currentMapID;
        table.InitializeLeader(c.destinations, progress);
        // The table is reused for all the cases, so the count of 5 also shows that each call
        // replaces the player's row instead of adding another to the four competitors.
        ASSERT_EQ(table.RankCount(), 5);
        const LeaderBRankCreator* you = table.GetRankData(c.expectedIndex);
        ASSERT_NE(you, nullptr);
        EXPECT_TRUE(you->isYou) << c.destinations << " on map " << c.currentMapID;
        EXPECT_EQ(you->names, "Me");
    }
    // Five rows make 0 to 4 the valid indexes; either side of that range gives null.
    EXPECT_EQ(table.GetRankData(5), nullptr);
    EXPECT_EQ(table.GetRankData(-1), nullptr);
}

}  // namespace
