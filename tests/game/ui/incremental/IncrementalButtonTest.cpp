// The purchase buttons and the coin counter on a HUD of their own, over a new player's record.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/ui/ButtonBase.h"
#include "framework/ui/ButtonLook.h"
#include "game/config/AirPlaneConstants.h"
#include "game/config/ConstantHolders.h"
#include "game/config/IncrementalConstants.h"
#include "game/map/GameProgress.h"
#include "game/ui/coin/CoinDisplay.h"
#include "game/ui/hud/HudBuilder.h"
#include "game/ui/incremental/Button_AirPlane.h"
#include "game/ui/incremental/Button_Income.h"
#include "game/ui/incremental/Button_Merge.h"
#include "game/user/MoneyText.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using Game::Config::AirPlaneConstants;
using Game::Config::IncrementalConstants;
using Game::UI::IncrementalButtonBase;

// Prices and limits are set here to small round numbers instead of the shipped ones, so the
// expected sums can be worked out by hand. Tests may change the record or the constants before
// BuildHud to choose the state in which the components start.
class IncrementalButtonTest : public Testing::EngineFixture {
protected:
    // The HUD is wired with a plain pointer to this manager, so it has to exist before BuildHud
    // and stay alive while the engine still runs the HUD.
    std::unique_ptr<Helpers::User::UserDataManager> udm;
    Game::UI::Hud hud;

    void SetUp() override {
        // StartPrice 100, Value 50, Multiply 10 for every purchase: 100, 160, 230, 310, 400, ...
        IncrementalConstants::values.AirPlaneStartPrice = IncrementalConstants::values.IncomeStartPrice =
            IncrementalConstants::values.MergeStartPrice = 100;
        IncrementalConstants::values.AirPlaneValue = IncrementalConstants::values.IncomeValue =
            IncrementalConstants::values.MergeValue = 50;
        IncrementalConstants::values.AirPlaneMultiply = IncrementalConstants::values.IncomeMultiply =
            IncrementalConstants::values.MergeMultiply = 10.0f;
        // Two minutes is longer than the tests run, which keeps the advertisement unlock out of
        // them; the badge test lowers it.
        IncrementalConstants::values.RewardedFirstLoginTimerLimit = 120;
        AirPlaneConstants::values.LimitPerDestination = 3;
        udm = std::make_unique<Helpers::User::UserDataManager>(engine);
        udm->Initialize();
    }
    // The constants are shared by the whole process, so they are put back for the tests that
    // follow, and only after the engine fixture has been taken down.
    void TearDown() override {
        EngineFixture::TearDown();
        Game::Config::ResetAllHolders();
    }
    // The HUD is made and wired in one build, so its components wake wired.
    void BuildHud() {
        engine.BeginBuild();
        hud = Game::UI::HudBuilder::Build(engine);
        // Only the user data manager is given; the other fields of the wiring keep their defaults.
        Game::UI::HudBuilder::Wire(hud, {.udm = udm.get()});
        engine.EndBuild();
    }
    // Writing the balance alone tells nobody. The notification is what lets the coin counter show
    // the new amount without a frame in between.
    void SetCoins(int64_t coins) {
        udm->Progress.CoinAmount = coins;
        udm->ChangedCoinAmount();
    }
    static std::string PriceText(const IncrementalButtonBase& button) { return button._priceText->String(); }
    static bool LooksActive(const IncrementalButtonBase& button) {
        return button.GetNode().GetComponent<Helpers::UI::ButtonLook>()->State() ==
               Helpers::UI::ButtonLookState::Active;
    }
    // Clicks the button component directly, without going through the event system, so a refusal
    // comes from the button's own rules and not from a missed touch.
    static void Tap(IncrementalButtonBase& button) {
        button.GetNode().GetComponent<Helpers::UI::ButtonBase>()->Click();
    }
};

TEST_F(IncrementalButtonTest, PricesFollowTheRuleAndAreAffordableAtExactlyThePrice) {
    BuildHud();
    Frames(1);
    // After n purchases the price is 100 + 50 × n + 10 × n(n + 1) / 2. For n = 3 that is 100 + 150
    // + 60 = 310.
    const struct {
        int32_t level;
        const char* text;
        int64_t price;
    } cases[] = {
        {0, "$100", 100},
        {1, "$160", 160},
        {2, "$230", 230},
        {3, "$310", 310},
        {4, "$400", 400},
        // The triangular term is 10 × 450015000, beyond a 32-bit price: it stops at the top.
        {30'000, "$2.1B", 2'147'483'647},
    };
    for (const auto& c : cases) {
        udm->Progress.IncomeButtonLevel = c.level;
        // The level was written straight into the record, with no purchase to refresh the button,
        // so the price and its text are worked out again here.
        hud.income->PriceBaseControl();
        EXPECT_EQ(hud.income->ButtonPrice(), c.price) << c.level;
        EXPECT_EQ(PriceText(*hud.income), c.text) << c.level;

        // One coin short and then the exact price pin the comparison to "at least". The frame
        // after each change lets the look catch up.
        SetCoins(c.price - 1);
        Frames(1);
        EXPECT_FALSE(LooksActive(*hud.income)) << c.level;
        SetCoins(c.price);
        Frames(1);
        EXPECT_TRUE(LooksActive(*hud.income)) << "affordable at exactly the price, level " << c.level;
    }
}

TEST_F(IncrementalButtonTest, TapsWithinTheWaitAreRefusedAndAPurchasePaysExactlyThePrice) {
    BuildHud();
    SetCoins(10'000);
    Seconds(1.0);
    Tap(*hud.income);
    EXPECT_EQ(udm->Progress.IncomeButtonLevel, 0) << "1.0 s after the start is inside the 1.1 s wait";
    // Brings the time since the start to 1.15 s, just past the 1.1 s wait.
    Seconds(0.15);
    Tap(*hud.income);
    EXPECT_EQ(udm->Progress.IncomeButtonLevel, 1);
    EXPECT_EQ(udm->Progress.CoinAmount, 10'000 - 100);
    // The income button's timer is never reset: the next tap goes through at once.
    Tap(*hud.income);
    EXPECT_EQ(udm->Progress.IncomeButtonLevel, 2);
    EXPECT_EQ(udm->Progress.CoinAmount, 10'000 - 100 - 160);
    EXPECT_EQ(PriceText(*hud.income), "$230");
    // Unaffordable: nothing happens.
    SetCoins(229);
    Tap(*hud.income);
    EXPECT_EQ(udm->Progress.IncomeButtonLevel, 2);
    EXPECT_EQ(udm->Progress.CoinAmount, 229);
}

TEST_F(IncrementalButtonTest, TheAirplaneButtonTurnsToMaxAtTheLimitPerDestinationLevel) {
    // Set before the HUD is built, so the button starts with a limit of 3 × 2 = 6. The new
    // player's one airplane and five purchases reach it exactly, at 100 + 160 + 230 + 310 + 400 =
    // 1200 coins.
    udm->Progress.DestinationButtonLevel = 2;
    BuildHud();
    SetCoins(100'000);
    Seconds(1.2);
    for (int bought = 1; bought <= 5; ++bought) {
        EXPECT_NE(PriceText(*hud.airPlane), "MAX") << bought;
        Tap(*hud.airPlane);
        Frames(1);
    }
    EXPECT_EQ(Game::Map::GameProgress::GetMapAirPlaneAmount(udm->Progress, 0), 6);
    EXPECT_EQ(PriceText(*hud.airPlane), "MAX") << "3 per destination level × 2";
    EXPECT_FALSE(LooksActive(*hud.airPlane));
    EXPECT_FALSE(hud.airPlane->GetNode().GetComponent<Helpers::UI::ButtonBase>()->isEnabled);
    Tap(*hud.airPlane);
    EXPECT_EQ(Game::Map::GameProgress::GetMapAirPlaneAmount(udm->Progress, 0), 6) << "a full map buys nothing";

    // Another destination level makes room, at the same price.
    udm->Progress.DestinationButtonLevel = 3;
    // The look follows the limit seen on the frame before.
    Frames(2);
    EXPECT_EQ(PriceText(*hud.airPlane), Game::MoneyText::Of(hud.airPlane->ButtonPrice()));
    // Five purchases have been made, so the triangular part is 10 × (1 + 2 + 3 + 4 + 5) = 150 and
    // the price comes to 500.
    EXPECT_EQ(hud.airPlane->ButtonPrice(), 100 + 50 * 5 + 10 * 15);
    EXPECT_TRUE(LooksActive(*hud.airPlane));
}

TEST_F(IncrementalButtonTest, TheMergeButtonShowsOnlyWithThreeAirplanesOfALevelAndRestsAfterAMerge) {
    BuildHud();
    SetCoins(100'000);
    Frames(1);
    // The button is hidden through its canvas group: fully transparent and letting touches
    // through.
    auto* group = hud.merge->GetNode().GetComponent<Platform::CanvasGroup>();
    EXPECT_EQ(group->Alpha(), 0.0f) << "one airplane: no merge, no button";
    EXPECT_FALSE(group->BlocksRaycasts());

    // Bought on the record and not through the airplane button, so no coins are spent and the
    // merge price below is the only change to the balance.
    for (int i = 0; i < 5; ++i) udm->Progress.CurrentMapData()->BuyAirPlane();
    Frames(1);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(LooksActive(*hud.merge)) << "the start's 1 s wait is long over";

    Tap(*hud.merge);
    EXPECT_EQ(udm->Progress.MergeButtonLevel, 1);
    EXPECT_EQ(udm->Progress.CoinAmount, 100'000 - 100);
    EXPECT_EQ(hud.merge->MergeAfterOfferLevel(), 1);
    // 2.4 s falls inside the 2.5 s rest and the 0.2 s further down ends it. The tap in between
    // must be refused although coins and airplanes would allow it.
    Seconds(2.4);
    EXPECT_FALSE(LooksActive(*hud.merge)) << "a merge rests 2.5 s";
    Tap(*hud.merge);
    EXPECT_EQ(udm->Progress.MergeButtonLevel, 1);
    Seconds(0.2);
    EXPECT_TRUE(LooksActive(*hud.merge));
}

TEST_F(IncrementalButtonTest, TheMergeButtonWaitsStrictlyMoreThanASecondAfterTheStart) {
    // Two more beside the new player's one make the three a merge needs. They and the coins are
    // there before the HUD is built, so on the first frame only the timer could hold the button
    // back.
    for (int i = 0; i < 2; ++i) udm->Progress.CurrentMapData()->BuyAirPlane();
    SetCoins(100'000);
    BuildHud();
    Frames(1);
    // Start sets the timer to 1 and the wait to 1; the first frame's step makes it 1 + 1/60.
    EXPECT_TRUE(LooksActive(*hud.merge));
    EXPECT_GT(hud.merge->ButtonClickTimer(), hud.merge->ClickButtonWaitTime());
}

TEST_F(IncrementalButtonTest, TheAdvertisementBadgeAppearsOnlyAfterTheFirstPlayTime) {
    // Has to come before the build and the first frames, so that the whole play time is measured
    // against 2 s: 1.9 s stays below it, and 0.2 s more passes it.
    IncrementalConstants::values.RewardedFirstLoginTimerLimit = 2;
    BuildHud();
    SetCoins(0);
    Frames(1);
    Platform::Node& badge = *hud.income->_rewardedObj;
    EXPECT_FALSE(badge.ActiveSelf());
    hud.income->RewardControl();  // nothing without the unlock, and no advertisement manager is asked
    Seconds(1.9);
    EXPECT_FALSE(badge.ActiveSelf());
    EXPECT_FALSE(udm->Progress.IncrementalRewardedFirstLogin);
    Seconds(0.2);
    EXPECT_TRUE(udm->Progress.IncrementalRewardedFirstLogin);
    EXPECT_TRUE(badge.ActiveSelf());
    // Exactly the first price, which is enough to make the advertisement unnecessary.
    SetCoins(100);
    Frames(1);
    EXPECT_FALSE(badge.ActiveSelf()) << "affordable again: no badge";
}

TEST_F(IncrementalButtonTest, TheCoinCounterFollowsTheBalanceAndCountsUp) {
    BuildHud();
    Frames(1);
    const struct {
        int64_t coins;
        const char* text;
    } balances[] = {{1234, "$1.2K"}, {1299, "$1.2K"}, {1300, "$1.3K"}};
    for (const auto& b : balances) {
        // No frame is stepped before the check, so the text has to change with the notification
        // itself. 1299 shows that amounts are cut and not rounded: it stays at $1.2K.
        SetCoins(b.coins);
        EXPECT_EQ(hud.coins->_coinText->String(), b.text) << b.coins;
    }

    hud.coins->SetCoinText(100);
    bool done = false;
    // The first argument is an amount to add, not a target: from 100 the counter climbs to 1100.
    // At 0.35 s half of the 1000 has been added, which gives 600.
    hud.coins->AnimateText(1000, [&] { done = true; });
    Seconds(0.35);
    EXPECT_EQ(hud.coins->_coinText->String(), "$600");
    EXPECT_FALSE(done);
    Seconds(0.4);
    EXPECT_EQ(hud.coins->_coinText->String(), "$1.1K");
    EXPECT_EQ(hud.coins->CurrentAmount(), 1100);
    EXPECT_TRUE(done);

    // No duration: done on the first step.
    hud.coins->_animDuration = 0.0f;
    // Adds to the 1100 reached above, and leaves out the callback, which is optional.
    hud.coins->AnimateText(5);
    Frames(1);
    EXPECT_EQ(hud.coins->CurrentAmount(), 1105);
}

}  // namespace
