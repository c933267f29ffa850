// The whole game booted headless, its HUD driven by taps on the elements' names as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/ads/ScriptedAdProvider.h"
#include "game/config/AirPlaneConstants.h"
#include "game/config/IncrementalPrice.h"
#include "game/map/GameProgress.h"
#include "game/map/MapManager.h"
#include "game/user/MoneyText.h"
#include "scenarios/BootFixture.h"

namespace {

using Game::Map::GameProgress;

// Coins, level and airplane counts are read from the live record, and the shown texts from the
// same element names a tap uses. Flights go on paying while frames run, so the tests either read
// the balance just before a tap or compare it loosely.
class HudScenarioTest : public Testing::BootFixture {
protected:
    // A second call in the same test stands for a restart: the new run loads what the first one
    // saved. The fatal assertion needs a function returning void, which is why this isn't done in
    // a constructor.
    void BootToPlay() {
        Boot();
        ASSERT_TRUE(RunUntilPlayScene());
    }
    // Adding half a frame before the cast rounds to the nearest frame, so a product just under a
    // whole number doesn't lose one: 1.2 s gives 72 frames.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

TEST_F(HudScenarioTest, TappingTheAirplaneButtonBuysASecondAirplaneAndTheSaveShowsIt) {
    BootToPlay();
    const int64_t price = Game::Config::IncrementalPrice::AirPlane(0);
    ASSERT_GT(price, 0);
    // Every flight pays; a balance far above the price keeps them out of the sums.
    SetCoins(price + 1'000'000);
    Seconds(1.2);  // past the button's wait after the scene's start
    EXPECT_EQ(TextOf("button.airplane/PriceBg/Price"), Game::MoneyText::Of(price));
    EXPECT_EQ(TextOf("hud.airplanes"), "1");

    // Read after the wait, since flights may have paid during those 72 frames.
    const int64_t before = User().Progress.CoinAmount;
    Tap("button.airplane");
    EXPECT_EQ(GameProgress::GetMapAirPlaneAmount(User().Progress, 0), 2);
    EXPECT_EQ(before - User().Progress.CoinAmount, price) << "exactly the price was paid (flights aside)";
    EXPECT_EQ(TextOf("hud.airplanes"), "2");
    EXPECT_EQ(TextOf("button.airplane/PriceBg/Price"),
              Game::MoneyText::Of(Game::Config::IncrementalPrice::AirPlane(1)));
    ASSERT_NE(Game::Map::MapManager::Instance(), nullptr);
    EXPECT_EQ(Game::Map::MapManager::Instance()->GetAirPlaneParent()->ChildCount(), 2u) << "the map made the airplane";

    // No frames are stepped between the tap and this read, so the purchase itself has to have
    // written the save.
    const auto saved = Saved();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->AirPlaneButtonLevel, 1);
    EXPECT_EQ(GameProgress::GetMapAirPlaneAmount(*saved, 0), 2);

    // And a restarted game keeps it.
    BootToPlay();
    EXPECT_EQ(GameProgress::GetMapAirPlaneAmount(User().Progress, 0), 2);
    EXPECT_EQ(TextOf("hud.airplanes"), "2");
}

TEST_F(HudScenarioTest, ThePlayScreenShowsTheBalanceTheCountersAndEveryButtonByName) {
    BootToPlay();
    SetCoins(1234);
    Frames(1);
    EXPECT_EQ(TextOf("hud.coins"), "$1.2K");
    EXPECT_EQ(TextOf("hud.destinations"), "2") << "a new map starts with two destinations";
    for (const char* name : {"button.airplane", "button.destination", "button.income", "button.merge"})
        EXPECT_NE(engine().FindComponent<Platform::EventSystem>()->FindElement(name), nullptr) << name;
}

TEST_F(HudScenarioTest, AShortPlayerBuysWithACompletedAdvertisementAndKeepsTheCoins) {
    BootToPlay();
    // Unlocks the advertisement alternative by hand; otherwise it opens only after a stretch of
    // play time.
    User().Progress.IncrementalRewardedFirstLogin = true;
    SetCoins(0);
    Seconds(1.2);
    auto& ads = Service<Helpers::Ads::ScriptedAdProvider>();
    ads.SetRewardedAvailable(true);
    ads.SetAnswer(Helpers::Ads::ScriptedAdProvider::Answer::Complete);
    // The alternative is for a player who can't afford the price, so the test stops here if
    // flights have already brought enough.
    const int64_t coins = User().Progress.CoinAmount;  // what flights brought meanwhile, below the price
    ASSERT_LT(coins, Game::Config::IncrementalPrice::Income(0));

    Tap("button.income.reward");
    Frames(2);
    EXPECT_EQ(User().Progress.IncomeButtonLevel, 1);
    EXPECT_GE(User().Progress.CoinAmount, coins) << "nothing was paid";
    EXPECT_EQ(Saved()->IncomeButtonLevel, 1);

    // A skipped one buys nothing, and the buttons take taps again.
    ads.SetAnswer(Helpers::Ads::ScriptedAdProvider::Answer::Skip);
    SetCoins(0);
    Frames(1);
    // Counts afresh at each call from the provider's log, so the same lambda gives the number
    // before and after the taps.
    const auto shows = [&] {
        return std::count_if(ads.Calls().begin(), ads.Calls().end(),
                             [](const std::string& call) { return call.starts_with("show_rewarded"); });
    };
    const auto shownBefore = shows();
    // Each tap gets two frames to show its advertisement and take the skipped answer. If the first
    // skip left the button blocked, the count would rise by one instead of two.
    Tap("button.income.reward");
    Frames(2);
    Tap("button.income.reward");
    Frames(2);
    EXPECT_EQ(User().Progress.IncomeButtonLevel, 1);
    EXPECT_EQ(shows(), shownBefore + 2) << "a skipped advertisement leaves the alternative usable";
}

TEST_F(HudScenarioTest, AFullMapShowsMaxUntilADestinationIsBoughtAndTheDestinationButtonRestsFiveSeconds) {
    BootToPlay();
    ASSERT_GT(Game::Map::MapManager::Instance()->DestinationCap(), 2)
        << "the shipped first zone sells two destinations";
    SetCoins(100'000'000);
    Seconds(1.2);
    const int32_t limit = Game::Config::AirPlaneConstants::values.LimitPerDestination;
    ASSERT_GT(limit, 1);
    // A new map already has one airplane, so filling it takes one tap fewer than the limit: a
    // limit of 3 would need two.
    for (int32_t count = 1; count < limit; ++count) Tap("button.airplane");
    Frames(1);
    EXPECT_EQ(GameProgress::GetMapAirPlaneAmount(User().Progress, 0), limit);
    EXPECT_EQ(TextOf("button.airplane/PriceBg/Price"), "MAX");
    Tap("button.airplane");
    EXPECT_EQ(GameProgress::GetMapAirPlaneAmount(User().Progress, 0), limit) << "a full map buys nothing";

    Tap("button.destination");
    EXPECT_EQ(User().Progress.DestinationButtonLevel, 2);
    EXPECT_EQ(TextOf("hud.destinations"), "3");
    Frames(2);
    // Filling the map took limit - 1 purchases, and prices are counted by purchases made, so that
    // is the level of the next price. The refused tap on the full map must not have raised it.
    EXPECT_EQ(TextOf("button.airplane/PriceBg/Price"),
              Game::MoneyText::Of(Game::Config::IncrementalPrice::AirPlane(limit - 1)))
        << "room again, at the same price";
    Tap("button.airplane");
    EXPECT_EQ(GameProgress::GetMapAirPlaneAmount(User().Progress, 0), limit + 1);

    // The destination button rests 5 s after a purchase.
    Seconds(4.5);
    // Two frames and 4.5 s make about 4.53 s since the purchase, still inside the rest; the 0.6 s
    // below brings it to about 5.13 s, just past it.
    Tap("button.destination");
    EXPECT_EQ(User().Progress.DestinationButtonLevel, 2);
    Seconds(0.6);
    Tap("button.destination");
    EXPECT_EQ(User().Progress.DestinationButtonLevel, 3);
    EXPECT_EQ(Saved()->DestinationButtonLevel, 3);
}

}  // namespace
