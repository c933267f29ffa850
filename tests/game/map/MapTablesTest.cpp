// The tables behind the map: destination names, zone and map prices.
#include <gtest/gtest.h>

#include <string>

#include "game/map/MapDataNameCreator.h"
#include "game/map/ZonePriceData.h"
#include "support/EngineFixture.h"

namespace {

using Game::Config::MapZonePriceData;
using Game::Map::MapDataNameCreator;
using Game::Map::ZonePriceData;

class MapTablesTest : public Testing::EngineFixture {};

TEST_F(MapTablesTest, ShippedTablesAnswerTheGamesQuestions) {
    const ZonePriceData prices = ZonePriceData::Load(engine.resources());
    // Map 0 really costs 0, so a map price of 0 alone does not tell a free map from one the table
    // lacks; compare the lookup of map 2 below.
    EXPECT_EQ(prices.GetMapPrice(0), 0);
    EXPECT_EQ(prices.GetMapPrice(1), 25'000'000);
    // The count is 39 although map 0 holds 40 destinations, numbered 0 to 39, because the purchase
    // count kept in a record is one less than the number of destinations owned.
    EXPECT_EQ(prices.GetMaxDestinationCount(0), 39);
    EXPECT_EQ(prices.GetRequiredCount(1), 65);
    EXPECT_EQ(prices.GetRequiredCount(0, 1), 6);
    EXPECT_EQ(prices.GetRequiredCount(0, 2), 17);
    EXPECT_EQ(prices.GetPriceZone(0, 1), 1200);
    // What is not in the table: maps cost 0, zone lookups keep what the caller passed.
    EXPECT_EQ(prices.GetMapPrice(2), 0);
    EXPECT_EQ(prices.GetRequiredCount(2), 0);
    // The two results start at different negative numbers, so a lookup that wrote 0, or wrote one
    // value into both, would show. Map 0 has zones 0 to 2, which makes 3 the first that is
    // missing.
    int32_t required = -5;
    int32_t price = -7;
    prices.GetPriceRequiredCount(0, 3, required, price);
    EXPECT_EQ(required, -5);
    EXPECT_EQ(price, -7);

    const MapDataNameCreator names = MapDataNameCreator::Load(engine.resources());
    EXPECT_EQ(names.GetName(0, 0), "London");
    EXPECT_EQ(names.GetName(1, 0), "Berlin");
    // Both ways to miss give an empty name: here the map exists but its numbers end at 39, and on
    // the next line the map itself is absent.
    EXPECT_EQ(names.GetName(0, 40), "");
    EXPECT_EQ(names.GetName(2, 0), "");
}

TEST_F(MapTablesTest, ZoneLookupsTakeTheLastMatch) {
    const auto table = ZonePriceData::Parse(R"({"mapZonePriceData": [
        {"MapID": 0, "MapZonePrices": [{"ZoneID": 1, "ZonePrice": 10, "requiredDestinationCount": 3}]},
        {"MapID": 0, "MapPrice": 99, "MapZonePrices": [{"ZoneID": 1, "ZonePrice": 20, "requiredDestinationCount": 4}]}
    ]})");
    ASSERT_TRUE(table);
    // Map 0 is listed twice. The zone lookup goes on past the first entry and lets the later one
    // overwrite it, so the price goes from 10 to 20 and the count from 3 to 4.
    EXPECT_EQ(table->GetPriceZone(0, 1), 20);
    EXPECT_EQ(table->GetRequiredCount(0, 1), 4);
    // The first entry has no MapPrice and so reads as 0; a lookup that took the last entry would
    // answer 99.
    EXPECT_EQ(table->GetMapPrice(0), 0);  // the map lookups take the first
}

TEST_F(MapTablesTest, ConfiguredPricesMergeByPositionAndKeepTheShippedCounts) {
    ZonePriceData table = ZonePriceData::Load(engine.resources());
    std::vector<MapZonePriceData> configured(1);
    configured[0].MapID = 0;
    configured[0].MapPrice = 5;
    // Each row is zone, price, required count. Position 0 matches zone 0 and sets price 1.
    // Position 1 names zone 2 where the shipped table has zone 1, so 777 is dropped and 1200
    // stays. Position 2 matches and sets 3000. The configured count of 100 is not taken over: zone
    // 2 still requires 17.
    configured[0].MapZonePrices = {{0, 1, 100}, {2, 777, 100}, {2, 3000, 100}};
    // Shorter than the shipped table, with a zone numbered differently at position 1.
    table.FirstInitialize(configured);
    EXPECT_EQ(table.GetMapPrice(0), 5);
    EXPECT_EQ(table.GetPriceZone(0, 0), 1);
    EXPECT_EQ(table.GetPriceZone(0, 1), 1200);
    EXPECT_EQ(table.GetPriceZone(0, 2), 3000);
    EXPECT_EQ(table.GetRequiredCount(0, 2), 17);
    EXPECT_EQ(table.GetMapPrice(1), 25'000'000);

    // A configured map at the wrong position changes nothing.
    ZonePriceData other = ZonePriceData::Load(engine.resources());
    // The entry still stands at position 0, where the shipped table has map 0. The numbers differ,
    // so the price 5 reaches neither map 0 nor map 1.
    configured[0].MapID = 1;
    other.FirstInitialize(configured);
    EXPECT_EQ(other.GetMapPrice(0), 0);
    EXPECT_EQ(other.GetMapPrice(1), 25'000'000);
}

TEST_F(MapTablesTest, NameLookupsAndDamagedTexts) {
    // The second destination has no DestinationID and reads as 0, which is why looking up 0 finds
    // "B" before the renumbering.
    auto names = MapDataNameCreator::Parse(R"({"_allMapNames": [
        {"MapID": 3, "_mapNames": [{"DestinationID": 5, "StateName": "A"}, {"StateName": "B"}]},
        {"MapID": 3, "_mapNames": [{"DestinationID": 0, "StateName": "C"}]}
    ]})");
    ASSERT_TRUE(names);
    EXPECT_EQ(names->GetName(3, 5), "A");
    EXPECT_EQ(names->GetName(3, 0), "B");  // the first map entry wins, even without that name
    // Renumbering goes by position and overwrites what was there: "A" moves from 5 to 0, and "B"
    // from 0 to 1.
    names->_allMapNames[0].GenerateDestinationID();
    EXPECT_EQ(names->GetName(3, 0), "A");
    EXPECT_EQ(names->GetName(3, 1), "B");

    std::string problem;
    EXPECT_FALSE(MapDataNameCreator::Parse("[1, 2", &problem));
    EXPECT_FALSE(problem.empty());
    // The text is valid JSON but not an object, so Parse has to refuse it by its shape and not by
    // a syntax error.
    EXPECT_FALSE(ZonePriceData::Parse("42"));
    // The text takes the place of the shipped names under the same path. Load differs from Parse
    // here: it answers damaged text with an empty table instead of no table.
    engine.resources().AddText(std::string(MapDataNameCreator::kResourcePath), "not json");
    EXPECT_TRUE(MapDataNameCreator::Load(engine.resources())._allMapNames.empty());
}

}  // namespace
