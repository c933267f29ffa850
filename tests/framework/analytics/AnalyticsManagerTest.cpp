/*
 * Checks the facade that turns game calls into analytics records, with a sink that stores the
 * records instead of sending them. A call goes in on the manager, and the test reads back the
 * service, event name, level and parameters that reached the sink. Two pieces of state matter: the
 * current level given to SetLevel, which named events and advertisement calls carry, and the
 * static Instance pointer. Completed levels may add a second record for the attribution service,
 * chosen by a token table keyed by level.
 */
#include <gtest/gtest.h>

#include <functional>

#include "framework/analytics/AnalyticsEventNames.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/AnalyticsParameter.h"
#include "framework/analytics/AnalyticsTestSupport.h"

namespace {

using Helpers::Ads::AdResult;
using Helpers::Analytics::AnalyticsEventNames;
using Helpers::Analytics::AnalyticsManager;
using Helpers::Analytics::AnalyticsParameter;
using Json = nlohmann::ordered_json;

// Keys are level numbers and values the attribution event names. The milestone test repeats these
// pairs, so both must change together.
const std::map<int32_t, std::string> kTokens{
    {9, "k2n8qf"}, {19, "x7d4mw"}, {29, "p3r9tb"}, {39, "h5v1zc"}, {49, "a8j6sy"}};

class AnalyticsManagerTest : public ::testing::Test {
protected:
    Testing::RecordingSink sink;
    // Declared after sink because it is constructed from it, and it is destroyed first for the
    // same reason.
    AnalyticsManager analytics{sink, kTokens};
};

// Every call of the publisher's analytics and what it must carry: the event name, the level and
// the parameters, spelled as the outside services see them.
TEST_F(AnalyticsManagerTest, EveryCallSendsItsNameLevelAndParameters) {
    struct Case {
        // Takes the manager as an argument so that the table can be built without capturing the
        // fixture.
        std::function<void(AnalyticsManager&)> call;
        const char* event;
        // nullopt means the record must carry no level at all, which is different from level 0.
        std::optional<int32_t> level;
        Json parameters;
    };
    const Case cases[] = {
        {[](auto& a) { a.LevelStarted(4); }, "level_started", 4, {{"level_index", 4}}},
        {[](auto& a) { a.LevelCompleted(4); }, "level_completed", 4, {{"level_index", 4}}},
        {[](auto& a) { a.LevelFailed(4); }, "level_failed", 4, {{"level_index", 4}}},
        {[](auto& a) { a.AirPlanePurchased(12); }, "airPlane_amount", std::nullopt, {{"amount", 12}}},
        {[](auto& a) { a.DestinationPurchased(6); }, "destination_amount", std::nullopt, {{"amount", 6}}},
        {[](auto& a) { a.IncomePurchased(3); }, "income_amount", std::nullopt, {{"amount", 3}}},
        {[](auto& a) { a.MergePurchased(1); }, "merge_amount", std::nullopt, {{"amount", 1}}},
        {[](auto& a) { a.DarkModePurchased(); }, "darkMode", std::nullopt, {{"value", 1}}},
        {[](auto& a) { a.LightModePurchased(); }, "lightMode", std::nullopt, {{"value", 1}}},
        {[](auto& a) { a.InterstitialImpression(Helpers::Ads::InterstitialRequest{"level_view"}); },
         "inter_impression",
         7,
         {{"source", "level_view"}}},
        {[](auto& a) {
             a.RewardedImpression({"offer_popup", "X2IncomeOffer"});
         },
         "rewarded_impression",
         7,
         {{"source", "offer_popup"}, {"reward", "X2IncomeOffer"}}},
        {[](auto& a) {
             a.RewardedResult({"success_view", "claim_x3"}, AdResult::Completed);
         },
         "rewarded_completed",
         7,
         {{"source", "success_view"}, {"reward", "claim_x3"}}},
        {[](auto& a) {
             a.RewardedResult({"incremental_reward", "merge"}, AdResult::Skipped);
         },
         "rewarded_skipped",
         7,
         {{"source", "incremental_reward"}, {"reward", "merge"}}},
    };
    // Differs from the 4 passed to the level calls, so the table tells the two sources apart:
    // level calls report their own argument, advertisement calls the level set here. The level
    // calls run first and the later rows still expect 7, so they must not change the current
    // level.
    analytics.SetLevel(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        sink.records.clear();
        c.call(analytics);
        // Stops the test before records[0] is read from an empty sink. It also catches a call that
        // sends twice; level 4 has no token, so LevelCompleted(4) adds no attribution record.
        ASSERT_EQ(sink.records.size(), 1u);
        EXPECT_EQ(sink.records[0].Service, "publisher");
        EXPECT_EQ(sink.records[0].Event, c.event);
        EXPECT_EQ(sink.records[0].Level, c.level);
        EXPECT_EQ(sink.records[0].Parameters, c.parameters);
    }
}

// The game's named events, built by the names' helpers as the game's code will build them and sent
// through the facade with the current level.
TEST_F(AnalyticsManagerTest, TheGamesNamedEventsAreSpelledExactly) {
    using N = AnalyticsEventNames;
    // Left is the name as the helper builds it, right the literal spelling. For example
    // UnlockZone(1, 12) puts the map first and the zone second, and the bool of the rewarded
    // helpers selects the claimed or skipped ending.
    const std::pair<std::string, const char*> names[] = {
        {N::UnlockZone(0, 3), "UnlockZone_Map0_Zone3"},
        {N::UnlockZone(1, 12), "UnlockZone_Map1_Zone12"},
        {std::string(N::UnlockCanada), "UnlockCanada"},
        {N::IncrementalRewarded("airPlane", true), "airPlane_rw_button_claimed"},
        {N::IncrementalRewarded("destination", false), "destination_rw_button_skipped"},
        {N::IncrementalRewarded("income", true), "income_rw_button_claimed"},
        {N::IncrementalRewarded("merge", false), "merge_rw_button_skipped"},
        {N::OfferRewarded("X2SpeedOffer", true), "X2SpeedOffer_claimed"},
        {N::OfferRewarded("AutoClickSpeedOffer", false), "AutoClickSpeedOffer_skipped"},
        {N::OfferPopupRewarded("SpecialJetOffer", true), "SpecialJetOffer_popup_claimed"},
        {N::OfferPopupRewarded("UnlockNewPlaneOffer", false), "UnlockNewPlaneOffer_popup_skipped"},
        {N::OfferPopupNoThanks("X2IncomeOffer"), "X2IncomeOffer_popup_noThanks"},
        {N::OfferRewarded("AddMergeAfterNewPlane", true), "AddMergeAfterNewPlane_claimed"},
        {std::string(N::LeaderBoardButtonClick), "leaderBoard_button_click"},
        {std::string(N::LeaderBoardEditNameClick), "leaderBoard_edit_name_click"},
        {std::string(N::LeaderBoardEditNameCancel), "leaderBoard_edit_name_cancel"},
        {N::LeaderBoardChangedName(true), "leaderBoard_changed_name_completed"},
        {N::LeaderBoardChangedName(false), "leaderBoard_changed_name_skipped"},
    };
    analytics.SetLevel(23);
    for (const auto& [built, expected] : names) {
        sink.records.clear();
        analytics.Event(built);
        ASSERT_EQ(sink.records.size(), 1u);
        EXPECT_EQ(sink.records[0].Event, expected);
        // Named events take no level argument, so 23 can come only from SetLevel above.
        EXPECT_EQ(sink.records[0].Level, 23);
        EXPECT_TRUE(sink.records[0].Parameters.empty()) << expected;
    }
}

TEST_F(AnalyticsManagerTest, AnEventBeforeAnyLevelWasMadeCarriesLevelZero) {
    analytics.Event("leaderBoard_button_click");
    ASSERT_EQ(sink.records.size(), 1u);
    EXPECT_EQ(sink.records[0].Level, 0);
}

TEST_F(AnalyticsManagerTest, MilestoneLevelsAlsoSendTheirAttributionToken) {
    // A null token marks a level that must send nothing extra. 10 lies right after a milestone and
    // 59 continues the step of ten beyond the last key, so a lookup by range or by arithmetic
    // would fail; the level has to match a key exactly.
    const std::pair<int32_t, const char*> cases[] = {{9, "k2n8qf"},  {10, nullptr},  {19, "x7d4mw"}, {29, "p3r9tb"},
                                                     {39, "h5v1zc"}, {49, "a8j6sy"}, {59, nullptr},  {0, nullptr}};
    for (const auto& [level, token] : cases) {
        SCOPED_TRACE(level);
        sink.records.clear();
        analytics.LevelCompleted(level);
        // Names() keeps the order of sending, so the publisher record must come before the
        // attribution one. Level 9 gives "publisher/level_completed" and then
        // "attribution/k2n8qf", while level 10 gives the first alone.
        std::vector<std::string> expected{"publisher/level_completed"};
        if (token) expected.push_back(std::string("attribution/") + token);
        EXPECT_EQ(sink.Names(), expected);
    }
    // Started and failed levels are no milestones.
    sink.records.clear();
    // Level 9 has a token, so a lookup made in these two calls would show up as an attribution
    // record.
    analytics.LevelStarted(9);
    analytics.LevelFailed(9);
    EXPECT_EQ(sink.Names(), (std::vector<std::string>{"publisher/level_started", "publisher/level_failed"}));

    // Without tokens (attribution off) a milestone sends only the level call.
    Testing::RecordingSink quiet;
    AnalyticsManager withoutTokens(quiet, {});
    withoutTokens.LevelCompleted(9);
    EXPECT_EQ(quiet.Names(), (std::vector<std::string>{"publisher/level_completed"}));
}

TEST_F(AnalyticsManagerTest, FailedOrRefusedRewardedResultsAreNotReported) {
    // Neither outcome has a record of its own: of the results tried in these tests, Completed and
    // Skipped are reported, and these two must leave the sink untouched.
    analytics.RewardedResult({"offer_popup", "X2SpeedOffer"}, AdResult::DisplayFailed);
    analytics.RewardedResult({"offer_popup", "X2SpeedOffer"}, AdResult::TimerFail);
    EXPECT_TRUE(sink.records.empty());
}

TEST_F(AnalyticsManagerTest, LevelAndPurchaseCallsWriteTheirDiagnosticLine) {
    Testing::LogCapture log;
    analytics.LevelStarted(5);
    analytics.MergePurchased(1);
    analytics.Event("UnlockCanada");  // named events have no diagnostic line
    std::vector<std::string> lines;
    // Keeps the diagnostic lines alone, so other log output cannot disturb the exact comparison
    // below.
    for (const auto& line : log.lines)
        if (line.text.find("event sent!") != std::string::npos) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{" level_started event sent!\nWith parameters:\nlevel_index: 5\n",
                                               " merge_amount event sent!\nWith parameters:\namount: 1\n"}));
    // With an empty parameter list the text ends after the first sentence: no "With parameters:"
    // part follows, and there is no leading space as in the captured lines above.
    EXPECT_EQ(AnalyticsManager::LogEventText("darkMode", {}), "darkMode event sent!\n");
}

TEST_F(AnalyticsManagerTest, AParameterHoldsOneValueAndShowsTheFirstSet) {
    // A bool is stored as an integer, true as 1 and false as 0.
    EXPECT_EQ(AnalyticsParameter("flag", true).Integer, 1);
    EXPECT_EQ(AnalyticsParameter("flag", false).Integer, 0);
    EXPECT_EQ(AnalyticsParameter("n", int32_t{42}).ValueText(), "42");
    // 0.5 and 1.25 are exact in binary, so the expected text does not depend on rounding.
    EXPECT_EQ(AnalyticsParameter("f", 0.5f).ValueText(), "0.5");
    EXPECT_EQ(AnalyticsParameter("d", 1.25).ValueText(), "1.25");
    EXPECT_EQ(AnalyticsParameter("s", "text").ValueText(), "text");
    // Starts with a string and then gets a double and an integer as well. Object() must yield the
    // integer 3; std::get throws if the variant holds another type.
    AnalyticsParameter both("both", "ignored");
    both.Double = 2.0;
    both.Integer = 3;
    EXPECT_EQ(std::get<int32_t>(both.Object()), 3);
    EXPECT_EQ(AnalyticsParameter().ValueText(), "");
}

TEST_F(AnalyticsManagerTest, TheInstanceIsTheManagerMadeLastWhileItLives) {
    EXPECT_EQ(AnalyticsManager::Instance(), &analytics);
    {
        AnalyticsManager other(sink, {});
        EXPECT_EQ(AnalyticsManager::Instance(), &other);
    }
    // The older manager still lives but is not put back: once the newest one is gone, Instance()
    // is null. Callers must therefore be ready for null even while a manager exists.
    EXPECT_EQ(AnalyticsManager::Instance(), nullptr);
}

}  // namespace
