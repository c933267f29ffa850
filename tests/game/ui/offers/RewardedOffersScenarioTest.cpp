// The rewarded offers of the whole game booted headless, driven through their buttons and the
// offer popup as a player would, with advertisements answered by script.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/ads/EditorAds.h"
#include "framework/ads/ScriptedAdProvider.h"
#include "framework/notifications/InfoText.h"
#include "framework/ui/ButtonBase.h"
#include "game/airplanes/AirPlane.h"
#include "game/airplanes/AirPlaneServices.h"
#include "game/airplanes/FlightReport.h"
#include "game/config/AirPlaneConstants.h"
#include "game/config/RewardedConstants.h"
#include "game/leaderboard/LeaderB_Popup.h"
#include "game/map/Destination.h"
#include "game/map/GameProgress.h"
#include "game/map/MapManager.h"
#include "game/ui/incremental/Button_Merge.h"
#include "game/ui/offers/ButtonRewarded_AddMergeAfterNewPlane.h"
#include "game/ui/offers/ButtonRewarded_AutoClickSpeed.h"
#include "game/ui/offers/ButtonRewarded_IncomeOffer.h"
#include "game/ui/offers/ButtonRewarded_SpecialJetOffer.h"
#include "game/ui/offers/ButtonRewarded_SpeedOffer.h"
#include "game/ui/offers/RewardedOfferPopup.h"
#include "game/ui/offers/RewardedOfferTimer.h"
#include "game/ui/offers/SpecialJetOfferEarnedPanel.h"
#include "game/ui/popups/system/PopupController.h"
#include "game/ui/popups/system/PopupRequest.h"
#include "platform/core/Node.h"
#include "scenarios/BootFixture.h"

namespace {

using Game::Config::AirPlaneConstants;
using Game::Config::RewardedConstants;
using Game::Map::GameProgress;
using Game::UI::OfferType;
using Game::UI::RewardedOfferButtonBase;
using Game::UI::RewardedOfferPopup;
using Helpers::Ads::ScriptedAdProvider;

// Seconds are cut down, not rounded, so 59.6 reads 00:59. Minutes run past 59 instead of turning
// into hours: 6000 s is 100:00.
TEST(RewardedOfferTimerTest, CountdownShowsWholeMinutesAndSeconds) {
    const struct {
        float left;
        const char* text;
    } cases[] = {
        {90.0f, "01:30"},
        {59.6f, "00:59"},
        {5.0f, "00:05"},
        {0.4f, "00:00"},
        // The last frame of a boost overshoots a little; it never reads as a negative time.
        {-0.016f, "00:00"},
        {3599.9f, "59:59"},
        {6000.0f, "100:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(Game::UI::RewardedOfferTimer::CountdownText(c.left), c.text) << c.left;
}

// Tests set the answer of the scripted advertisement, tap the offers and move time on in frames.
// Speeds and limits are read from the shared constants, so a test sees what a running boost has
// changed in them.
class RewardedOffersScenarioTest : public Testing::BootFixture {
protected:
    ScriptedAdProvider& Ads() { return Service<ScriptedAdProvider>(); }
    // At 60 frames a second, with the half added so that the cast rounds to the nearest frame:
    // 1.95 s is 117 frames even if the product comes out slightly below 117.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    RewardedOfferPopup& Popup() { return *RewardedOfferPopup::Instance(); }
    template <class Offer>
    Offer& Find() {
        auto* offer = engine().FindComponent<Offer>();
        EXPECT_NE(offer, nullptr);
        return *offer;
    }

    // A player who has seen every boost's first popup, so that their buttons show from the first
    // frame; `change` may edit the record further.
    void BootSeen(const std::function<void(Helpers::User::UserProgress&)>& change = {}) {
        BootWith([&change](Helpers::User::UserProgress& progress) {
            progress.SpeedOfferFirstLoginShowPopup = true;
            progress.SpecialJetOfferFirstLoginShowPopup = true;
            progress.IncomeOfferFirstLoginShowPopup = true;
            progress.AutoClickSpeedOfferFirstLoginShowPopup = true;
            progress.IncrementalRewardedFirstLogin = true;
            // Runs after the flags are set, so a test can take one back, as the special jet test
            // does with its own.
            if (change) change(progress);
        });
    }
    // Counts the recorded calls that begin with "show_rewarded"; rfind from position 0 matches at
    // the start of the string and nowhere else. Comparing two counts shows whether a step asked
    // for an advertisement.
    size_t RewardedShows() {
        size_t shows = 0;
        for (const std::string& call : Ads().Calls()) shows += call.rfind("show_rewarded", 0) == 0;
        return shows;
    }
    std::vector<Game::AirPlanes::AirPlane*> AirPlanes() {
        std::vector<Game::AirPlanes::AirPlane*> planes;
        Game::Map::MapManager::Instance()->GetAirPlaneParent()->GetComponentsInChildren(planes, true);
        return planes;
    }
    bool InfoTextShowing() {
        auto* info = Helpers::Notifications::InfoText::Instance();
        // The type is checked too, so some other message on screen does not pass for the one about
        // a missing advertisement.
        return info && info->IsShowing() && info->PrevType() == Helpers::Notifications::InfoText::Type::NoRewarded;
    }
};

TEST_F(RewardedOffersScenarioTest, TheTwoSpeedOffersNeverRunTogether) {
    BootSeen();
    auto& speed = Find<Game::UI::ButtonRewarded_SpeedOffer>();
    auto& autoClick = Find<Game::UI::ButtonRewarded_AutoClickSpeed>();
    ASSERT_TRUE(speed.IsShown() && autoClick.IsShown());
    // The speeds expected below come from these two: the boost lifts the minimum to the old
    // maximum, 2.5, and doubles the maximum, 2 x 2.5 = 5.
    ASSERT_EQ(AirPlaneConstants::values.MinSpeedAmount, 1.0f);
    ASSERT_EQ(AirPlaneConstants::values.MaxSpeedAmount, 2.5f);

    Tap("offer.speed");
    ASSERT_TRUE(speed.IsRewarded());
    EXPECT_EQ(AirPlaneConstants::values.MinSpeedAmount, 2.5f) << "idle airplanes fly at the old tapping speed";
    EXPECT_EQ(AirPlaneConstants::values.MaxSpeedAmount, 5.0f) << "and tapping doubles it";
    EXPECT_TRUE(autoClick.IsDimmed());
    EXPECT_TRUE(Journaled("X2SpeedOffer_claimed"));

    // The dimmed offer takes no tap, and its popup waits while the other boost runs.
    const size_t shows = RewardedShows();
    Tap("offer.autoclick");
    // Called directly, because a tap on a dimmed button would not show whether the popup route is
    // closed as well.
    autoClick.ShowPopup();
    EXPECT_EQ(RewardedShows(), shows);
    EXPECT_FALSE(autoClick.IsRewarded());
    EXPECT_FALSE(Popup().IsOpen());

    // The countdown runs down on the button and the boost ends by itself.
    Seconds(0.5);
    // Half a second of the 60 has gone, and the 59.5 s left are cut to 00:59.
    EXPECT_EQ(TextOf("offer.speed.timer"), "00:59");
    // A full limit on top of the half second already run, so the check falls about half a second
    // after the end of the boost.
    Seconds(RewardedConstants::values.SpeedOfferTimerLimit);
    EXPECT_FALSE(speed.IsRewarded());
    EXPECT_EQ(AirPlaneConstants::values.MinSpeedAmount, 1.0f);
    EXPECT_EQ(AirPlaneConstants::values.MaxSpeedAmount, 2.5f);
    EXPECT_FALSE(autoClick.IsDimmed());

    Tap("offer.autoclick");
    ASSERT_TRUE(autoClick.IsRewarded());
    EXPECT_EQ(AirPlaneConstants::values.MinSpeedAmount, 2.5f);
    // Both boosts raise the minimum to the same 2.5, but this one takes its maximum from its own
    // setting. That tells them apart in the check after the refused tap.
    EXPECT_EQ(AirPlaneConstants::values.MaxSpeedAmount, AirPlaneConstants::values.AutoClickMaxSpeedAmount);
    EXPECT_TRUE(speed.IsDimmed());
    Tap("offer.speed");
    EXPECT_FALSE(speed.IsRewarded());
    EXPECT_EQ(AirPlaneConstants::values.MaxSpeedAmount, AirPlaneConstants::values.AutoClickMaxSpeedAmount);
}

TEST_F(RewardedOffersScenarioTest, WithoutTheRepeatDelayASeenOfferNeverPopsUpAgain) {
    // The shipped waits, but offers once seen are not proposed again.
    const auto noRepeat = [](Game::Flow::GameOptions& options) {
        // The first key switches the repeat off. The waits of 90, 150 and 300 s are the ones that
        // the seconds expected below are worked out from.
        options.remoteConfigText = R"({"game_rewarded_config": {"isAllOfferDelay": false, "allOfferDelayLimit": 180.0,
            "speedOfferFirstLoginWaitTimerLimit": 90.0, "speedOfferTimerLimit": 60.0,
            "specialJetOfferFirstLoginTimerLimit": 240.0, "specialJetOfferIncomeMultiplier": 3.0,
            "specialJetShowPopupDestinationLimit": 5, "incomeOfferFirstLoginTimerLimit": 150.0,
            "incomeJetOfferTimerLimit": 90.0, "autoClickSpeedOfferFirstLoginTimerLimit": 300.0,
            "autoClickSpeedOfferTimerLimit": 60.0, "addMergeAfterNewPlaneButtonHide": true}})";
    };
    // A new player meets each popup once, at its wait, and declines it.
    Boot(std::nullopt, noRepeat);
    ASSERT_TRUE(RunUntilPlayScene());
    // Makes sure the configuration text was taken; with the repeat still on, the rest of the test
    // would check something else.
    ASSERT_FALSE(RewardedConstants::values.IsAllOfferDelay);
    std::map<OfferType, std::vector<int>> openedAt;
    // The check comes after the second has run, so index 91 stands for 92 s of play: the speed
    // offer's wait of 90 s and 2 s more until its no-thanks shows. In the same way 150 gives 151
    // and 300 gives 301.
    for (int second = 0; second < 600; ++second) {
        Seconds(1.0);
        // A popup without its no-thanks cannot be declined yet, so it is left for a later round of
        // the loop.
        if (!Popup().IsOpen() || !Popup().IsNoThanksShown()) continue;
        // The seconds are collected in a list, so an offer that came twice would have two entries
        // and fail the comparison with a single one.
        openedAt[Popup().ShownOffer()].push_back(second);
        Tap("popup.nothanks");
    }
    // Each comes 2 s after it opened, when its no-thanks appears; the special jet waits for its
    // destination level, which this idle player never reaches.
    EXPECT_EQ(openedAt[OfferType::X2SpeedOffer], std::vector<int>{91});
    EXPECT_EQ(openedAt[OfferType::X2IncomeOffer], std::vector<int>{151});
    EXPECT_EQ(openedAt[OfferType::AutoClickSpeedOffer], std::vector<int>{301});
    // Indexing the map creates an empty list for an offer that was not recorded, so the check
    // works without a lookup first.
    EXPECT_TRUE(openedAt[OfferType::SpecialJetOffer].empty());
    ASSERT_TRUE(Saved().has_value());
    EXPECT_TRUE(Saved()->SpeedOfferFirstLoginShowPopup && Saved()->IncomeOfferFirstLoginShowPopup &&
                Saved()->AutoClickSpeedOfferFirstLoginShowPopup);

    // At every later start their buttons show from the first frame, and no popup comes back.
    Boot(std::nullopt, noRepeat);
    // This boot carries on from the record saved by the first one. The options are passed again
    // because they are an argument of the boot and not part of that record.
    ASSERT_TRUE(RunUntilPlayScene());
    EXPECT_TRUE(Find<Game::UI::ButtonRewarded_SpeedOffer>().IsShown());
    EXPECT_TRUE(Find<Game::UI::ButtonRewarded_IncomeOffer>().IsShown());
    EXPECT_TRUE(Find<Game::UI::ButtonRewarded_AutoClickSpeed>().IsShown());
    EXPECT_FALSE(Find<Game::UI::ButtonRewarded_SpecialJetOffer>().IsShown()) << "never proposed yet";
    // Ten minutes is longer than the first waits and the 180 s repeat limit, so a popup due by
    // either would turn up here.
    for (int second = 0; second < 600; ++second) {
        Seconds(1.0);
        // ADD_FAILURE does not stop the loop, so one run reports each second at which a popup was
        // open.
        if (Popup().IsOpen()) ADD_FAILURE() << "a popup at " << second << " s";
    }
}

TEST_F(RewardedOffersScenarioTest, DoubleIncomeDoublesThePayAndPriceTextOfEveryFlightUntilItsCountdownEnds) {
    BootSeen([](Helpers::User::UserProgress& progress) {
        for (int i = 0; i < 3; ++i) progress.MapSaveDatas[0].BuyCustomLevelAirPlane(2);
    });
    std::vector<Game::AirPlanes::FlightReport> flights;
    auto& services = AirPlanes().front()->Services();
    // One airplane's services are enough to listen to. The sum in flyFor matches the balance only
    // if this subscription hears the flights of the other airplanes too.
    services.FlightCompleted += [&flights](const Game::AirPlanes::FlightReport& f) { flights.push_back(f); };
    // Flies for a while and compares three amounts: what the reports call paid, what their text
    // shows and what the balance gained. The multiplier `pay` is 2 under the offer and 1 without
    // it.
    const auto flyFor = [&](double seconds, int pay) {
        SCOPED_TRACE(pay == 2 ? "with the offer" : "without it");
        // Flights from before the window are dropped here, because the starting balance taken next
        // already contains their pay.
        flights.clear();
        const int64_t before = User().Progress.CoinAmount;
        Seconds(seconds);
        ASSERT_FALSE(flights.empty());
        int64_t paid = 0;
        for (const auto& flight : flights) {
            paid += flight.paid;
            // Together the two bounds allow pay - 1 coins of rounding. With pay 2 and 7 paid, the
            // text may show 14 or 15; with pay 1 it must match exactly.
            EXPECT_GE(flight.shown, pay * flight.paid);
            EXPECT_LE(flight.shown, pay * flight.paid + pay - 1) << "the text shows what was paid";
        }
        // The reports carry the undoubled amount, so the doubling must show in the balance:
        // flights that paid 10 and 12 add 44 under the offer.
        EXPECT_EQ(User().Progress.CoinAmount - before, pay * paid);
    };
    const auto goldPins = [] {
        int shown = 0;
        // A destination without a gold pin adds 0, and a pin counts only if its parents are active
        // as well.
        for (auto* destination : Game::Map::MapManager::Instance()->GetPurchasedDestinations())
            shown += destination->_goldPin && destination->_goldPin->ActiveInHierarchy();
        return shown;
    };

    auto& income = Find<Game::UI::ButtonRewarded_IncomeOffer>();
    Tap("offer.income");
    ASSERT_TRUE(income.Income2X());
    EXPECT_EQ(goldPins(), 2) << "every bought destination wears its gold pin";
    // Stops one second short of the limit, so that the flights compared were flown under the
    // offer. Less than a second is then left, which the countdown cuts to 00:00.
    flyFor(RewardedConstants::values.IncomeOfferTimerLimit - 1.0, 2);
    EXPECT_EQ(TextOf("offer.income.timer"), "00:00");
    // A tenth of a second more than the remaining second, to be past the end whatever the frame
    // rounding.
    Seconds(1.1);
    EXPECT_FALSE(income.Income2X());
    EXPECT_EQ(goldPins(), 0);
    flyFor(30.0, 1);
}

TEST_F(RewardedOffersScenarioTest, TwoAddAPlaneCompletionsInARowEachAddOneAirplaneOfTheHighestLevel) {
    BootSeen([](Helpers::User::UserProgress& progress) {
        progress.MergeButtonLevel = 2;
        // Pairs of level and count: one airplane of level 0 and one of level 3. The total of 2 set
        // below has to agree with them, and level 3 is the highest, which the offer should add to.
        progress.MapSaveDatas[0].AirPlanes = {{0, 1}, {1, 0}, {2, 0}, {3, 1}};
        progress.MapSaveDatas[0].MapTotalAirPlanesCount = 2;
        // This flag is what brings the button up at the start; claiming the offer clears it.
        progress.IsMergeAfterNoThanks = true;
    });
    auto& addMerge = Find<Game::UI::ButtonRewarded_AddMergeAfterNewPlane>();
    ASSERT_TRUE(RewardedConstants::values.AddMergeAfterNewPlaneButtonHide);
    ASSERT_TRUE(addMerge.IsShown()) << "the player declined the merge's free airplane";
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        Tap("offer.addmerge");
        // Looked up again after each tap, so that the counts are read from the current map record.
        const auto* map = User().Progress.CurrentMapData();
        EXPECT_EQ(GameProgress::GetMapAirPlaneAmount(User().Progress, 0), 2 + round);
        EXPECT_EQ(map->AirPlanes.back().AirPlaneLevel, 3);
        EXPECT_EQ(map->AirPlanes.back().AirPlaneCount, 1 + round);
        EXPECT_EQ(Saved()->MapSaveDatas[0].MapTotalAirPlanesCount, 2 + round) << "written at once";
        // The record changes within the tap, while the airplanes in the scene are counted after
        // one more frame.
        Frames(1);
        EXPECT_EQ(AirPlanes().size(), static_cast<size_t>(2 + round));
        EXPECT_FALSE(addMerge.IsShown()) << "hidden again until the next no thanks";
        EXPECT_FALSE(User().Progress.IsMergeAfterNoThanks);
        // Stands in for declining the merge popup: it brings the button back for the second round
        // without needing a real merge.
        Find<Game::UI::Button_Merge>().MergeAfterOfferIsNoThanks();
        EXPECT_TRUE(addMerge.IsShown());
    }
}

TEST_F(RewardedOffersScenarioTest, ASkippedFailedOrUnavailableAdvertisementGrantsNothingAndLeavesTheOfferUsable) {
    BootSeen();
    auto& income = Find<Game::UI::ButtonRewarded_IncomeOffer>();
    // The unavailable case keeps the answer Complete, so that nothing but the missing
    // advertisement can hold back the reward.
    const struct {
        const char* what;
        ScriptedAdProvider::Answer answer;
        bool available;
    } cases[] = {
        {"skipped", ScriptedAdProvider::Answer::Skip, true},
        {"failed", ScriptedAdProvider::Answer::Fail, true},
        {"unavailable", ScriptedAdProvider::Answer::Complete, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Ads().SetAnswer(c.answer);
        Ads().SetRewardedAvailable(c.available);
        Seconds(2.0);  // the last info text has gone

        Tap("offer.income");
        EXPECT_FALSE(income.IsRewarded());
        EXPECT_TRUE(income._rewardButton->isEnabled) << "the button takes the next tap";
        // The message belongs to a missing advertisement. One that was skipped or failed brings no
        // info text.
        EXPECT_EQ(InfoTextShowing(), !c.available);

        // The second way to the same reward. The button asks for the advertisement itself; here
        // the popup's claim does.
        income.ShowPopup();
        ASSERT_TRUE(Popup().IsOpen());
        Tap("popup.claim");
        EXPECT_FALSE(income.IsRewarded());
        if (c.available) {
            EXPECT_FALSE(Popup().IsOpen()) << "counts as no thanks";
        } else {
            EXPECT_TRUE(Popup().IsOpen()) << "no thanks is the way out";
            EXPECT_TRUE(InfoTextShowing());
            // The no-thanks appears 2 s after the popup opened, so an earlier tap would have
            // nothing to hit.
            Seconds(2.0);
            Tap("popup.nothanks");
            EXPECT_FALSE(Popup().IsOpen());
        }
    }
    // The journal keeps the ways apart: a skip from the button, a skip from the popup's claim, and
    // the no-thanks that closed the popup when no advertisement was available.
    EXPECT_TRUE(Journaled("X2IncomeOffer_skipped"));
    EXPECT_TRUE(Journaled("X2IncomeOffer_popup_skipped"));
    EXPECT_TRUE(Journaled("X2IncomeOffer_popup_noThanks"));

    // After three refusals the same button must still grant the boost once an advertisement is
    // there and watched to the end.
    Ads().SetAnswer(ScriptedAdProvider::Answer::Complete);
    Ads().SetRewardedAvailable(true);
    Tap("offer.income");
    EXPECT_TRUE(income.IsRewarded());
}

TEST_F(RewardedOffersScenarioTest, ARunningBoostIsNotSavedAndEndsAtARestartWithTheConfiguredSpeedsBack) {
    BootSeen();
    Tap("offer.speed");
    Tap("offer.income");
    ASSERT_EQ(AirPlaneConstants::values.MaxSpeedAmount, 5.0f);
    // Saved on purpose while both boosts run, so that one that found its way into the record would
    // come back after the restart.
    User().Save();
    Boot();
    ASSERT_TRUE(RunUntilPlayScene());
    Frames(1);
    EXPECT_FALSE(Find<Game::UI::ButtonRewarded_SpeedOffer>().IsRewarded());
    EXPECT_FALSE(Find<Game::UI::ButtonRewarded_IncomeOffer>().Income2X());
    EXPECT_FALSE(User().Income2X());
    // These values are static and outlive a single boot, so the raised speeds would carry over
    // into the next game if nothing put them back.
    EXPECT_EQ(AirPlaneConstants::values.MinSpeedAmount, 1.0f);
    EXPECT_EQ(AirPlaneConstants::values.MaxSpeedAmount, 2.5f);
    EXPECT_TRUE(Find<Game::UI::ButtonRewarded_SpeedOffer>().IsShown()) << "what was saved is the first popup";
}

TEST_F(RewardedOffersScenarioTest, ThePopupTakesOneOfferAtATimeWaitsForTheCameraAndOtherPopupsAndGoesBackAsNoThanks) {
    BootSeen([](Helpers::User::UserProgress& progress) { progress.CoinAmount = 100'000; });
    RewardedOfferPopup& popup = Popup();
    bool wait = false;
    // OnShow reports through its last argument: false when the popup took the offer, true when the
    // offer has to wait and ask again.
    popup.OnShow(true, OfferType::X2IncomeOffer, wait);
    ASSERT_FALSE(wait);
    popup.OnShow(true, OfferType::X2SpeedOffer, wait);
    EXPECT_TRUE(wait) << "the second offer of the frame waits";
    EXPECT_EQ(popup.ShownOffer(), OfferType::X2IncomeOffer);
    EXPECT_EQ(TextOf("popup.title"), "X2 INCOME");
    EXPECT_TRUE(popup._containers[3]->ActiveInHierarchy()) << "the double income's picture";
    EXPECT_FALSE(popup._containers[2]->ActiveInHierarchy());
    // 117 frames after opening, three short of the 120 that make 2 s.
    Seconds(1.95);
    EXPECT_FALSE(popup.IsNoThanksShown()) << "no way out for the first 2 s";
    // Going back is taken, so the game does not close behind the popup, and is its no thanks once
    // that is shown.
    engine().input().SetBackRequested(true);
    Frames(1);
    // The request is used up even though the popup stays open. Left standing, it would reach
    // whatever handles going back next.
    EXPECT_FALSE(engine().input().BackRequested());
    EXPECT_TRUE(popup.IsOpen());
    // Counted from the opening, 117 + 1 + 6 = 124 frames have run, just past the 2 s.
    Seconds(0.1);
    EXPECT_TRUE(popup.IsNoThanksShown());
    engine().input().SetBackRequested(true);
    Frames(1);
    ASSERT_FALSE(popup.IsOpen());
    EXPECT_TRUE(Journaled("X2IncomeOffer_popup_noThanks"));

    // A destination bought sends the camera after it: no popup until it is back.
    Tap("button.destination");
    // Reset before the call, so that a true left over from an earlier refusal cannot pass for a
    // new one.
    wait = false;
    popup.OnShow(true, OfferType::X2SpeedOffer, wait);
    EXPECT_TRUE(wait);
    EXPECT_EQ(popup.RefusalReason(), "camera");
    Seconds(8.0);
    // No OnShow came in between, so the reason describes the present moment and not the last
    // refusal. It is empty once nothing stands in the way.
    EXPECT_EQ(popup.RefusalReason(), "");

    // Nor while the settings popup is shown.
    auto& controller = *engine().FindComponent<Game::PopupSystem::PopupController>();
    // The test keeps the request, because it is closed through the request's own Dismiss further
    // down.
    auto settings = std::make_shared<Game::PopupSystem::PopupRequest>(Game::PopupSystem::PopupType::Settings);
    controller.Present(settings, false);
    ASSERT_TRUE(controller.IsPopupOpen());
    wait = false;
    popup.OnShow(true, OfferType::X2SpeedOffer, wait);
    EXPECT_TRUE(wait);
    EXPECT_EQ(popup.RefusalReason(), "popup");
    Seconds(1.0);  // fully open: a close while opening is ignored
    settings->Dismiss().SafeInvoke();
    // Closing takes some time as well, and the leaderboard check needs the settings popup gone or
    // the reason would be the wrong one.
    Seconds(1.0);
    ASSERT_FALSE(controller.IsPopupOpen());

    // Nor while the leaderboard is open.
    auto* leaderBoard = Game::LeaderBoard::LeaderB_Popup::Instance();
    ASSERT_NE(leaderBoard, nullptr);
    leaderBoard->ShowPopup();
    EXPECT_EQ(popup.RefusalReason(), "leaderboard");
    leaderBoard->HidePopup();
}

TEST_F(RewardedOffersScenarioTest, TheSpecialJetToursOnceWithItsPanelAndIsProposedAfterItsDestinationLevel) {
    constexpr int32_t limit = 5;
    BootSeen([](Helpers::User::UserProgress& progress) {
        progress.SpecialJetOfferFirstLoginShowPopup = false;
        progress.CoinAmount = 1'000'000;
        // One short of the limit, so a single purchase reaches it. The check after the boot makes
        // sure the configured limit is still this number.
        progress.DestinationButtonLevel = limit - 1;
        progress.MapSaveDatas[0].PurchasedDestinationCount = limit - 1;
    });
    ASSERT_EQ(RewardedConstants::values.SpecialJetShowPopupDestinationLimit, limit);
    auto& jet = Find<Game::UI::ButtonRewarded_SpecialJetOffer>();
    auto& panel = *Game::UI::SpecialJetOfferEarnedPanel::Instance();
    EXPECT_FALSE(jet.IsShown()) << "not proposed yet";
    EXPECT_FALSE(panel.IsShown());

    // The destination that reaches the limit brings its popup 5 s later.
    Seconds(5.0);
    Tap("button.destination");
    // Has to cover both the 5 s wait of the offer and the camera's trip, during which popups are
    // refused.
    Seconds(10.0);  // the camera follows the new destination first
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_EQ(Popup().ShownOffer(), OfferType::SpecialJetOffer);
    EXPECT_EQ(TextOf("popup.title"), "STAR PILOT");
    EXPECT_TRUE(jet.IsShown());
    EXPECT_TRUE(User().Progress.SpecialJetOfferFirstLoginShowPopup);

    Tap("popup.claim");
    ASSERT_TRUE(jet.IsRewarded());
    EXPECT_TRUE(jet.IsDimmed());
    ASSERT_NE(jet.SpecialJetAirPlane(), nullptr);
    EXPECT_TRUE(panel.IsShown());
    EXPECT_EQ(TextOf("offer.specialjet.earned"), "$0");
    // The handle turns false when the jet's node is gone, which a plain pointer could not tell.
    // The loop and the check after it depend on that.
    const Platform::Ref<Platform::Node> flying = jet.SpecialJetAirPlane()->Handle();
    int32_t earned = 0;
    // At most 10,800 frames, three minutes of flight. A jet that did not finish its tour would
    // fail the check below instead of hanging the test.
    for (int frame = 0; frame < 60 * 180 && flying; ++frame) {
        Frames(1);
        // The highest amount is kept, because the panel is back at $0 by the time the tour has
        // ended.
        earned = std::max(earned, panel.PriceAmount());
    }
    ASSERT_FALSE(flying) << "the tour ended";
    EXPECT_GT(earned, 0);
    EXPECT_FALSE(jet.IsRewarded());
    EXPECT_FALSE(jet.IsDimmed());
    EXPECT_FALSE(panel.IsShown());
    EXPECT_EQ(TextOf("offer.specialjet.earned"), "$0");
    EXPECT_EQ(AirPlanes().size(), 1u) << "the jet was no airplane of the map";
}

TEST_F(RewardedOffersScenarioTest, TheMergeOfferClaimedAddsItsAirplaneAndDeclinedShowsTheAddAPlaneButton) {
    BootSeen([](Helpers::User::UserProgress& progress) {
        progress.MergeButtonLevel = 1;
        progress.CoinAmount = 1'000'000;
        // Five bought on top of the one the map starts with make six of level 0, enough for two
        // merges of three.
        for (int i = 0; i < 5; ++i) progress.MapSaveDatas[0].BuyCustomLevelAirPlane(0);
    });
    auto& addMerge = Find<Game::UI::ButtonRewarded_AddMergeAfterNewPlane>();
    // One merge from the tap to its offer. A failed ASSERT in here leaves the lambda alone, and
    // the test goes on after the call.
    const auto mergeAndWait = [&] {
        Seconds(2.6);
        Tap("button.merge");
        Seconds(3.1);
        ASSERT_TRUE(Popup().IsOpen());
        EXPECT_EQ(Popup().ShownOffer(), OfferType::UnlockNewPlaneOffer);
        EXPECT_EQ(TextOf("popup.title"), "UNLOCK NEW PLANE");
    };
    // Six of level 0: the merge makes the first of level 1; claimed, a second one comes with it.
    mergeAndWait();
    Tap("popup.claim");
    EXPECT_FALSE(Popup().IsOpen());
    // Three of the six went into the merge, which made one of level 1; the claimed offer added the
    // second.
    EXPECT_EQ(User().Progress.CurrentMapData()->AirPlanes[1].AirPlaneCount, 2);
    EXPECT_FALSE(addMerge.IsShown());

    // Three of level 0 and two of level 1 left: the next merge makes a third of level 1, no new
    // top level, so no offer; the one after makes the first of level 2.
    Seconds(2.6);
    Tap("button.merge");
    Seconds(3.1);
    EXPECT_FALSE(Popup().IsOpen());
    // The merge before it left three of level 1 and none of level 0. These three become the first
    // of level 2, a new top level, so the offer comes again.
    mergeAndWait();
    Seconds(2.0);
    Tap("popup.nothanks");
    EXPECT_TRUE(User().Progress.IsMergeAfterNoThanks);
    ASSERT_TRUE(addMerge.IsShown());
    Tap("offer.addmerge");
    EXPECT_EQ(User().Progress.CurrentMapData()->AirPlanes[2].AirPlaneCount, 2) << "a second of level 2";
    EXPECT_FALSE(addMerge.IsShown());
}

// The desktop's simulated advertisement answers the offers as the window shows it: Complete grants
// the boost, Skip grants nothing and leaves the offer usable.
TEST_F(RewardedOffersScenarioTest, TheDesktopAdvertisementAnswersTheOffers) {
    // Replaces the scripted provider for this boot. The advertisement now stays on screen until
    // one of its own buttons is tapped, so each answer below is a separate tap.
    Boot(std::nullopt, [](Game::Flow::GameOptions& options) {
        options.adProvider = Game::Flow::GameOptions::AdProviderKind::Simulated;
    });
    ASSERT_TRUE(RunUntilPlayScene());
    auto* ads = engine().FindComponent<Helpers::Ads::EditorAds>();
    ASSERT_NE(ads, nullptr);
    auto& speed = Find<Game::UI::ButtonRewarded_SpeedOffer>();
    Seconds(RewardedConstants::values.SpeedOfferFirstLoginWaitTimerLimit);
    ASSERT_TRUE(Popup().IsOpen());
    // The play screen's interstitial of the same minute and a half comes first.
    if (ads->IsShowingInterstitial()) Tap("Complete");

    Tap("popup.claim");
    ASSERT_TRUE(ads->IsShowingRewarded()) << "the simulated advertisement is on screen";
    Tap("Complete");
    EXPECT_FALSE(ads->IsShowingRewarded());
    EXPECT_TRUE(speed.IsRewarded());
    EXPECT_FALSE(Popup().IsOpen());

    // 90 s of waiting and 60.5 s of boost make 150.5 s of play, just past the 150 s after which
    // the double income is first proposed.
    Seconds(RewardedConstants::values.SpeedOfferTimerLimit + 0.5);
    ASSERT_FALSE(speed.IsRewarded());
    // The double income's popup has come meanwhile; declined, it leaves the buttons free.
    ASSERT_TRUE(Popup().IsOpen());
    // Gives the popup time to show its no-thanks, which the next tap needs.
    Seconds(2.0);
    Tap("popup.nothanks");
    ASSERT_FALSE(ads->IsShowingInterstitial());
    Tap("offer.speed");
    ASSERT_TRUE(ads->IsShowingRewarded());
    Tap("Skip");
    EXPECT_FALSE(speed.IsRewarded());
    EXPECT_TRUE(speed._rewardButton->isEnabled);
    // A skipped advertisement must not use up the offer: the same button asks again, and this time
    // the reward is granted.
    Tap("offer.speed");
    Tap("Complete");
    EXPECT_TRUE(speed.IsRewarded());
}

}  // namespace
