/*
 * Flies airplanes over small fixed maps in a running engine and checks where the flights go, how
 * long they last, what they pay and what is drawn for them. A test builds a map with a saved
 * record, lets simulated time pass until enough flights have landed, then compares the reports
 * gathered in flights with sums worked out by hand. Build has to come first, because it puts in
 * place the airplanes and destinations that the other helpers look up. The special jet's tour and
 * the clean-up after destroyed airplanes are checked in the same way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <set>

#include "AirPlaneFixture.h"
#include "game/airplanes/AirPlanePrefabs.h"
#include "game/airplanes/FlightRules.h"
#include "game/airplanes/PriceTextRuns.h"
#include "platform/render/DrawContext.h"
#include "platform/render/Trail.h"

namespace {

using Game::AirPlanes::AirPlane;
using Game::AirPlanes::FlightReport;
using Game::AirPlanes::MovementType;
using Platform::Node;

class AirPlaneMovementTest : public Testing::AirPlaneFixture {};

// Two bought destinations 10 apart: a new player's map.
const std::vector<glm::vec3> kPair{{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, {0.0f, 8.0f, 0.0f}};
// A wider map for one-way flights.
const std::vector<glm::vec3> kFour{{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, {0.0f, 8.0f, 0.0f}, {-6.0f, -4.0f, 0.0f}};

TEST_F(AirPlaneMovementTest, ANewPlayersAirplaneLoopsBetweenTheFirstTwoDestinationsAndIsPaidTwiceTheWayOut) {
    // One purchase makes two destinations usable, so of the three places in kPair only the first
    // two are flown to, and the single level in the list gives one airplane.
    Build(kPair, Record(1, {0}));
    AirPlane& airPlane = OnlyAirPlane();
    const float first = airPlane.Movement().Duration();
    EXPECT_EQ(airPlane.Movement().Type(), MovementType::Loop);
    EXPECT_GE(first, 10.0f * 0.25f * 2.0f) << "the first flight is spread over a quarter to three quarters";
    EXPECT_LE(first, 10.0f * 0.75f * 2.0f);
    EXPECT_FLOAT_EQ(Rate(airPlane), 1.0f);

    UntilFlights(6);
    ASSERT_EQ(flights.size(), 6u);
    const std::set<const Node*> pair{&DestinationNode(0), &DestinationNode(1)};
    for (const FlightReport& flight : flights) {
        EXPECT_EQ(flight.type, MovementType::Loop);
        EXPECT_TRUE(pair.contains(flight.start) && pair.contains(flight.end) && flight.start != flight.end);
        EXPECT_FLOAT_EQ(flight.distance, 10.0f);
        // 10 x (2 x 2^0 x 2 for the way back) x 0.5
        EXPECT_EQ(flight.paid, 20);
    }
    EXPECT_FLOAT_EQ(airPlane.Movement().Duration(), 10.0f) << "later loops: half the distance per leg, two legs";
    EXPECT_EQ(udm.Progress.CoinAmount, 6 * 20);
}

TEST_F(AirPlaneMovementTest, OneWayFlightsStartWhereTheLastEndedAndLoopsComeHome) {
    Build(kFour, Record(3, {0, 2}));
    UntilFlights(80);
    std::set<MovementType> kinds;
    // The flights of both airplanes are mixed in one list, so the previous landing is kept per
    // airplane. The stored pointers lead into flights, which must not grow while this loop runs.
    std::map<const AirPlane*, const FlightReport*> last;
    for (const FlightReport& flight : flights) {
        kinds.insert(flight.type);
        EXPECT_NE(flight.start, flight.end);
        if (auto previous = last.find(flight.airPlane); previous != last.end()) {
            const FlightReport& before = *previous->second;
            // A loop from A via B lands at A; a one-way flight from A to B lands at B.
            const Node* landed = before.type == MovementType::Loop ? before.start : before.end;
            EXPECT_EQ(flight.start, landed);
            if (before.type == MovementType::Loop && flight.type == MovementType::Loop) {
                EXPECT_EQ(flight.end, before.end) << "a loop after a loop goes round the same far point";
            }
        }
        // Has to follow the check above; stored any earlier, the flight would be compared with
        // itself.
        last[flight.airPlane] = &flight;
    }
    EXPECT_EQ(kinds, (std::set<MovementType>{MovementType::Loop, MovementType::Left, MovementType::Right}));
}

TEST_F(AirPlaneMovementTest, LoopsOnlyWhileTheDestinationButtonIsAtLevelOne) {
    // Four destinations bought, but the button still at level 1: nothing but loops.
    Build(kFour, Record(3, {0, 0, 0}, 1));
    UntilFlights(30);
    for (const FlightReport& flight : flights) EXPECT_EQ(flight.type, MovementType::Loop);
    // Changed in the live record without building the map again, so flights planned from here on
    // must go by the current value.
    udm.Progress.DestinationButtonLevel = 2;
    flights.clear();
    UntilFlights(40);
    EXPECT_TRUE(std::any_of(flights.begin(), flights.end(),
                            [](const FlightReport& f) { return f.type != MovementType::Loop; }));
}

TEST_F(AirPlaneMovementTest, EachFlightPaysByDistanceLevelAndIncomeAndTheLevelShortensIt) {
    Build(kFour, [](Helpers::User::UserProgress& progress) {
        Record(3, {3})(progress);
        progress.IncomeButtonLevel = 2;
    });
    UntilFlights(30);
    for (const FlightReport& flight : flights) {
        // 2^3 = 8, c = 16 (32 for a loop), times 0.5, then +10 % twice.
        const double capacity = flight.type == MovementType::Loop ? 32.0 : 16.0;
        // For a distance of 10, one way gives 10 x 16 x 0.5 x 1.21 = 96.8 and a loop 193.6, paid
        // as 96 and 193. However short the flight, at least 1 coin is expected.
        const double expected = std::max(1.0, flight.distance * capacity * 0.5 * 1.1 * 1.1);
        // The allowance of 1 covers a product so close to a whole number that rounding puts it on
        // the other side before the fraction is cut off.
        EXPECT_NEAR(flight.paid, std::trunc(expected), 1.0) << flight.distance;
        EXPECT_EQ(flight.shown, flight.paid);
    }
    // The flight now under way: level 3 takes 30 % off half the distance, never under 2 s a leg.
    const AirPlane& airPlane = OnlyAirPlane();
    const float distance =
        glm::distance(airPlane.Movement().StartPosition()->Position(), airPlane.Movement().EndPosition()->Position());
    // A distance of 10 gives 10 x 0.5 x 0.7 = 3.5 s a leg, so 7 s for a loop; the 2 s floor takes
    // over below a distance of about 5.7.
    const float leg = std::max(2.0f, distance * 0.5f * 0.7f);
    EXPECT_NEAR(airPlane.Movement().Duration(), airPlane.Movement().Type() == MovementType::Loop ? 2 * leg : leg,
                1e-4f);
}

TEST_F(AirPlaneMovementTest, TapSpeedSticksToTheNextFlightsAndTheRouteLineDrawsAtMostThreeTimesFaster) {
    Build(kPair, Record(1, {0}));
    Control().SetEnabled(false);  // no idle slow-down in between
    AirPlane& airPlane = OnlyAirPlane();
    // Must be set before the tap, because the event takes the rate straight to this maximum.
    Game::Config::AirPlaneConstants::values.MaxSpeedAmount = 5.0f;
    Control().MovementSpeedIncrease.SafeInvoke();
    EXPECT_FLOAT_EQ(Rate(airPlane), 5.0f);
    UntilFlights(2);
    EXPECT_FLOAT_EQ(Rate(airPlane), 5.0f) << "the next flight keeps the pace";
    // The line follows the airplane's rate only up to 3: a rate of 5 is cut to 3, while the rate
    // of 1 further down passes unchanged.
    EXPECT_FLOAT_EQ(airPlane.DrawLine().DrawRate(), 3.0f);
    Control().MovementSpeedDecrease.SafeInvoke();
    EXPECT_FLOAT_EQ(Rate(airPlane), 1.0f);
    UntilFlights(1);
    EXPECT_FLOAT_EQ(Rate(airPlane), 1.0f);
    EXPECT_FLOAT_EQ(airPlane.DrawLine().DrawRate(), 1.0f);
}

TEST_F(AirPlaneMovementTest, ARouteLineAndATrailPerAirplaneReplacedAtEveryFlight) {
    Build(kFour, Record(3, {0, 1}));
    for (int round = 0; round < 3; ++round) {
        UntilFlights(2);
        // The trail of the flight that has just begun starts at its start.
        const FlightReport& landed = flights.back();
        const Node* landedAt = landed.type == MovementType::Loop ? landed.start : landed.end;
        const auto* landedPlane = static_cast<const AirPlane*>(landed.airPlane);
        const auto& trail = landedPlane->Services().flights.TrailOf(landedPlane->Flight());
        ASSERT_GT(trail.count, 0u);
        EXPECT_LT(glm::distance(trail.At(0).position, glm::vec2(landedAt->Position())), 0.5f);
        Frames(1);
        EXPECT_EQ(services->routes.Count(), 2u) << "one route line per airplane";
        for (AirPlane* airPlane : AirPlanes()) {
            EXPECT_TRUE(airPlane->DrawLine().HasTrail());
            EXPECT_TRUE(airPlane->DrawLine().HasLine());
        }
        EXPECT_EQ(trails->ChildCount(), 0u) << "no drawing objects";
    }
    // The new flight's route draws itself in 1.5 s and then stays whole (no flight is that short).
    UntilFlights(1);
    const auto& airPlane = *static_cast<const AirPlane*>(flights.back().airPlane);
    // The checks below wait 0.75 + 0.8 = 1.55 s in all; a shorter flight would land in between and
    // start a new route that is not yet drawn.
    ASSERT_GT(airPlane.Movement().Duration(), 1.6f);
    const float rate = airPlane.DrawLine().DrawRate();
    EXPECT_LT(airPlane.DrawLine().DrawnFraction(), 0.05f);
    Seconds(0.75);
    // Half of the 1.5 s has gone by, so half the route shows at rate 1; a faster airplane has
    // drawn more in proportion, up to the whole.
    EXPECT_NEAR(airPlane.DrawLine().DrawnFraction(), std::min(1.0f, 0.5f * rate), 0.05f);
    Seconds(0.8);
    EXPECT_FLOAT_EQ(airPlane.DrawLine().DrawnFraction(), 1.0f);
    EXPECT_FALSE(services->routes.IsDrawing(airPlane.Flight(), engine.time().time));
    // A destroyed airplane takes its route line with it.
    AirPlanes().front()->GetNode().Destroy();
    Frames(2);
    EXPECT_EQ(services->routes.Count(), 1u);
}

TEST_F(AirPlaneMovementTest, TheFlightEndsOnItsDestinationAndThePriceRisesFromItAndFades) {
    Build(kPair, Record(1, {0}));
    UntilFlights(1);
    const FlightReport flight = flights.back();
    const glm::vec3 from = flight.start->Position();  // a loop lands where it began
    EXPECT_LT(glm::distance(OnlyAirPlane().GetNode().Position(), from), 0.2f);
    const auto& runs = *Control().GetNode().GetComponent<Game::AirPlanes::PriceTextRuns>();
    EXPECT_EQ(runs.sorting, Game::AirPlanes::AirPlanePrefabs::kPriceTextSorting);
    // Drawn on a view 100 pixels to the unit centred on the place it rises from.
    const Platform::View view{{from.x, from.y}, 5.0f, {1000.0f, 1000.0f}};
    Platform::DrawList list;
    Platform::DrawContext::Scratch scratch;
    // Draws the price texts afresh and returns how many there are. The list is cleared first, so
    // list.texts[0] belongs to the latest call, and a run needed later has to be copied out.
    const auto draw = [&] {
        list.Clear();
        Platform::DrawContext context(list, view, scratch, true);
        runs.Draw(context);
        return list.texts.size();
    };
    ASSERT_EQ(draw(), 1u);
    const Platform::TextRun first = list.texts[0];
    EXPECT_EQ(list.TextOf(first), "$20");
    EXPECT_LT(glm::distance(first.position, glm::vec2(500.0f)), 0.01f);
    EXPECT_FLOAT_EQ(first.pixelSize, 1.25f * services->prices.GetLook().text.size * 100.0f);
    EXPECT_FLOAT_EQ(first.color.a, 1.0f);

    Seconds(0.65);  // half the rise, eased out: three quarters of the way up
    ASSERT_EQ(draw(), 1u);
    // At half the time, easing out gives 1 - 0.5 x 0.5 = 0.75 of a rise of 5 units, which is 375
    // pixels; the allowance leaves room for time moving in whole frames.
    EXPECT_NEAR(list.texts[0].position.y - first.position.y, 0.75f * 5.0f * 100.0f, 10.0f);
    // The fade takes 1.2 s, a little less than the rise, so 0.65 s leaves an opacity of about
    // 0.46.
    EXPECT_NEAR(list.texts[0].color.a, 1.0f - 0.65f / 1.2f, 0.02f);
    EXPECT_NEAR(list.texts[0].outline.a, first.outline.a * list.texts[0].color.a, 1e-4f) << "the halo fades too";
    Seconds(0.7);  // past 1.3 s: gone
    EXPECT_EQ(draw(), 0u);
    EXPECT_EQ(services->prices.Count(engine.time().time), 0u);
    EXPECT_EQ(prices->ChildCount(), 0u) << "a text is no scene object";
}

TEST_F(AirPlaneMovementTest, TheDoubleIncomeOfferDoublesCoinsAndText) {
    Build(kPair, Record(1, {0}));
    // Set when the first flight is already under way and still expected to count for it, so the
    // offer must not be settled at take-off.
    udm.Income2X = [] { return true; };
    UntilFlights(1);
    EXPECT_EQ(flights.back().paid, 20);
    EXPECT_EQ(flights.back().shown, 40);
    EXPECT_EQ(udm.Progress.CoinAmount, 40);
    const auto& texts = services->prices;
    ASSERT_EQ(texts.Size(), 1u);
    EXPECT_EQ(texts.At(0).Words(), "$40");
}

// Flies a special jet over a map with `bought` + 1 destinations during the double-income offer and
// checks its tour: `bought` legs in purchase order, each paid like a one-way flight of the highest
// saved level, shown tripled on the panel but not paid tripled.
class SpecialJetTest : public Testing::AirPlaneFixture {
protected:
    // Flies one tour over bought + 1 places. The saved levels 4 and 0 differ, so a jet that took
    // its level from the wrong entry would fail.
    void FlyTour(int32_t bought) {
        Build(kFour, Record(bought, {4, 0}));
        udm.Income2X = [] { return true; };
        std::vector<int32_t> panel;
        int ended = 0;
        services->specialJetEarned = [&](int32_t amount) { panel.push_back(amount); };
        // This hook is what removes the jet: destroying the node here clears the handle that the
        // flying loop below waits for.
        services->destroySpecialJet = [&](AirPlane& jet) {
            ++ended;
            jet.GetNode().Destroy();
        };
        Node* node = engine.resources().Instantiate("Game/AirPlane/AirPlaneSpecial", map->AirPlaneParent());
        AirPlane& jet = *node->GetComponent<AirPlane>();
        // The node is gone when the tour ends and a plain pointer would not show it, whereas the
        // handle then turns false.
        const Platform::Ref<Node> handle = node->Handle();
        jet.SpecialJet();
        Seconds(0.3);
        EXPECT_EQ(jet.Movement().SpecialJetStopsLeft(), static_cast<size_t>(bought + 1));
        Seconds(0.2);
        EXPECT_EQ(jet.Level, 4) << "the highest level saved for the map";
        const size_t before = flights.size();
        // Stops after 7200 frames, so a tour that never ends fails the next check instead of
        // hanging the test.
        for (int frame = 0; frame < 60 * 120 && handle; ++frame) Frames(1);
        ASSERT_FALSE(handle) << "the tour ended";
        EXPECT_EQ(ended, 1);

        // The jet is already destroyed at this point; its address only serves to pick out its
        // reports, and nothing may be read through it.
        std::vector<FlightReport> legs;
        for (size_t i = before; i < flights.size(); ++i)
            if (flights[i].airPlane == &jet) legs.push_back(flights[i]);
        ASSERT_EQ(legs.size(), static_cast<size_t>(bought));
        ASSERT_EQ(panel.size(), legs.size());
        int64_t jetPaid = 0;
        for (size_t i = 0; i < legs.size(); ++i) {
            EXPECT_EQ(legs[i].start, &DestinationNode(i)) << "in purchase order";
            EXPECT_EQ(legs[i].end, &DestinationNode(i + 1));
            EXPECT_NE(legs[i].type, MovementType::Loop);
            EXPECT_EQ(legs[i].level, 4);
            const double oneWay = legs[i].distance * 32.0 * 0.5;
            EXPECT_NEAR(legs[i].paid, std::trunc(oneWay), 1.0);
            // Both factors apply before the fraction is cut off. The leg from the second to the
            // third destination, about 12.81 long, is worth 204.9: it pays 204 but shows 1229, not
            // 6 x 204 = 1224.
            EXPECT_EQ(legs[i].shown, Game::AirPlanes::FlightRules::TruncateToInt32(oneWay * 2.0 * 3.0))
                << "doubled by the offer, tripled by the jet";
            EXPECT_EQ(panel[i], legs[i].shown);
            jetPaid += 2 * legs[i].paid;
        }
        int64_t paid = 0;
        // The map's ordinary airplanes can land during the tour and the offer doubles them too, so
        // the sum runs over all flights. The doubling comes after the fraction is cut off: 2 x 204
        // = 408.
        for (const FlightReport& flight : flights) paid += 2 * flight.paid;
        EXPECT_EQ(udm.Progress.CoinAmount, paid) << "the jet's multiplier is not paid";
        EXPECT_GT(jetPaid, 0);
    }
};

TEST_F(SpecialJetTest, ToursEveryBoughtDestinationInOrderAndThenGoes) { FlyTour(3); }

TEST_F(SpecialJetTest, WithTwoDestinationsFliesOneLeg) { FlyTour(1); }

TEST_F(AirPlaneMovementTest, AnAirplaneNeverInitialisedStillLetsGoOfTheTapEvents) {
    Build(kPair, Record(1, {0}));
    // Counted after Build, so the map's own airplane is part of the baseline and only the
    // additional one shows up as + 1.
    const size_t listening = Control().MovementSpeedIncrease.ListenerCount();
    // Creating the airplane already subscribes it, before it has a level or a path, so letting go
    // must not depend on any later set-up.
    Node* node = engine.resources().Instantiate("Game/AirPlane/AirPlane");
    EXPECT_EQ(Control().MovementSpeedIncrease.ListenerCount(), listening + 1);
    EXPECT_EQ(Control().MovementSpeedDecrease.ListenerCount(), listening + 1);
    node->Destroy();
    Frames(1);
    EXPECT_EQ(Control().MovementSpeedIncrease.ListenerCount(), listening);
    EXPECT_EQ(Control().MovementSpeedDecrease.ListenerCount(), listening);
    Control().MovementSpeedIncrease.SafeInvoke();  // reaches nothing that is gone
}

TEST_F(AirPlaneMovementTest, AnAirplaneThatGoesTakesItsFlightWithIt) {
    Build(kPair, Record(1, {0}));
    AirPlane& airPlane = OnlyAirPlane();
    const Platform::TweenHandle flight = airPlane.TweenerMovement();
    ASSERT_TRUE(engine.tweens().IsPlaying(flight));
    const size_t paid = flights.size();
    airPlane.GetNode().Destroy();
    Frames(1);
    EXPECT_FALSE(engine.tweens().IsActive(flight)) << "its clock stops with it";
    EXPECT_EQ(services->flights.Count(), 0u);
    // At 60 frames a second this is 20 s, longer than the 15 s a first flight can last on this
    // map, so a clock left running would have landed by then.
    Frames(20 * 60);
    EXPECT_EQ(flights.size(), paid) << "and never lands";
}

TEST_F(AirPlaneMovementTest, AnAirplaneThatNeverWokeStillTakesItsFlightWithIt) {
    Build(kPair, Record(1, {0}));
    Node& hidden = engine.CreateNode("hidden");
    // Has to be off before the airplane is created beneath it, or the airplane would wake.
    hidden.SetActive(false);
    Node* node = engine.resources().Instantiate("Game/AirPlane/AirPlane", &hidden);
    ASSERT_NE(node, nullptr);
    auto* airPlane = node->GetComponent<AirPlane>();
    // Gives the airplane a flight although it never woke, so that there is a running clock to
    // clean up.
    airPlane->SetTargetPath({&DestinationNode(0), &DestinationNode(1)});
    const Platform::TweenHandle flight = airPlane->TweenerMovement();
    ASSERT_TRUE(engine.tweens().IsActive(flight));
    node->Destroy();
    Frames(20 * 60);  // longer than its flight: nothing of it may land
    EXPECT_FALSE(engine.tweens().IsActive(flight));
    EXPECT_EQ(services->flights.Count(), 1u) << "the map's own airplane only";
}

}  // namespace
