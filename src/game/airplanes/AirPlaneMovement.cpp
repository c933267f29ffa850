/*
 * Keeps an airplane in flight for as long as its map offers somewhere to go. FirstMovement stores
 * the two ends and calls SetTarget, which picks the destination, works out duration and path, has
 * Move start the tween and then has the route drawn; when that tween completes, OnFlightComplete
 * pays for the flight and calls SetTarget again. The special jet runs a similar cycle of its own
 * over a shrinking list of stops. Both cycles share the start, end, type, path and duration
 * fields, so a landing is paid before the next flight overwrites them. Initialize has to come
 * first, as it supplies the airplane and its line.
 */
#include "game/airplanes/AirPlaneMovement.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "framework/haptics/HapticManager.h"
#include "framework/pooling/PoolManager.h"
#include "game/airplanes/AirPlane.h"
#include "game/airplanes/AirPlaneDrawLine.h"
#include "game/airplanes/AirPlaneServices.h"
#include "game/airplanes/CalculatePath.h"
#include "game/airplanes/FlightRules.h"
#include "game/airplanes/PriceTexts.h"
#include "game/config/AirPlaneConstants.h"
#include "game/config/IncrementalConstants.h"
#include "game/config/RewardedConstants.h"
#include "game/map/Destination.h"
#include "game/map/GameProgress.h"
#include "game/map/MapColors.h"
#include "game/map/MapManager.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/TextLabel.h"

namespace Game::AirPlanes {

namespace {

using Game::Config::AirPlaneConstants;
using Helpers::Pooling::PoolManager;
using Helpers::Pooling::PoolManagerObjects;

}  // namespace

// The pointers are borrowed. The airplane and the line are set together, so a check of _airPlane
// elsewhere covers _drawLine too; the user data may be null and is checked on its own.
void AirPlaneMovement::Initialize(AirPlane& airPlane, AirPlaneDrawLine& drawLine, Helpers::User::UserDataManager* udm) {
    _airPlane = &airPlane;
    _drawLine = &drawLine;
    _udm = udm;
    _airPlanePos = airPlane.GetNode().Handle();
}

// Only a loop is sure to use poses[1] as its far end: for a one-way type SetTarget asks the map
// for a destination, and poses[1] stays behind as the partner of a later loop.
void AirPlaneMovement::FirstMovement(const std::array<Platform::Node*, 2>& poses) {
    if (!_airPlane || !poses[0] || !poses[1]) return;
    _isFirstMovement = true;
    _startPosition = _tempStartPosition = poses[0]->Handle();
    _endPosition = _tempEndPosition = poses[1]->Handle();
    _movementType = RandomType();
    SetTarget();
    Platform::TweenEngine& tweens = _airPlane->GetEngine().tweens();
    // Move hands the pace of the previous tween to the new one, so a first flight is put back to
    // the normal pace afterwards.
    if (tweens.IsActive(_airPlane->TweenerMovement())) tweens.SetTimeScale(_airPlane->TweenerMovement(), 1.0f);
}

MovementType AirPlaneMovement::RandomType() {
    // The cast ties this range to the numeric values of MovementType; a change to the enum has to
    // be matched here.
    return static_cast<MovementType>(_airPlane->GetEngine().random().Range(0, 3));
}

// Looks only among the destinations of the airplane's MapID, so that must be set before the first
// flight. Null, here also the answer without a map manager, means there is nowhere to go.
Platform::Node* AirPlaneMovement::OtherDestination(const Platform::Node& pos) const {
    Game::Map::MapManager* maps = _airPlane->Services().Maps();
    return maps ? maps->GetAirPlanePosition(pos, _airPlane->MapID) : nullptr;
}

void AirPlaneMovement::SetTarget() {
    if (!_airPlane) return;
    // With only the first two destinations there is nowhere else to go but there and back.
    if (_udm && _udm->Progress.DestinationButtonLevel == 1) _movementType = MovementType::Loop;
    _startPosition = _tempStartPosition;
    Platform::Node* start = _startPosition.Get();
    if (!start) return;

    Platform::Node* end = nullptr;
    if (_movementType != MovementType::Loop) {
        end = OtherDestination(*start);
    } else {
        Platform::Node* kept = _tempEndPosition.Get();
        // One-way flights leave the kept end alone, so the airplane may by now stand on it. After
        // a loop from A round B and a one-way flight to B, both start and kept end are B, and
        // another destination is needed to avoid a route of no length.
        end = kept && kept != start ? kept : OtherDestination(*start);
    }
    // A map that has lost its other destinations leaves the airplane standing where it landed.
    if (!end) return;
    _endPosition = end->Handle();

    // The order matters: Move starts a tween from the duration and path prepared here, and SetLine
    // then reads its pace from that new tween.
    SetMovementDuration();
    CalculatePath();
    Move();
    _drawLine->SetLine(_movementPath, _movementType,
                       _airPlane->GetEngine().tweens().TimeScale(_airPlane->TweenerMovement()));
}

void AirPlaneMovement::SetMovementDuration() {
    Platform::Node* start = _startPosition.Get();
    Platform::Node* end = _endPosition.Get();
    const float distance = start && end ? CalculateDistance(*start, *end) : 0.0f;
    if (_isFirstMovement) {
        // Cleared on use, so the random spread applies to a single flight.
        _isFirstMovement = false;
        const float spread = _airPlane->GetEngine().random().Range(kFirstMovementSpreadMin, kFirstMovementSpreadMax);
        _movementDuration = FlightRules::FirstMovementDuration(distance, spread, _movementType);
        return;
    }
    // The level is read once per flight, so a level gained in the air changes the duration only
    // from the next flight on.
    _movementDuration = FlightRules::MovementDuration(
        distance, _airPlane->Level, AirPlaneConstants::values.LevelIncreaseSpeedAmount, _movementType);
}

void AirPlaneMovement::CalculatePath() {
    // Cleared rather than made anew: the tween copies the points, so the storage can serve every flight.
    _movementPath.clear();
    // With an end gone the path stays empty: SetLine then returns at once and StartPathTween logs
    // its warning.
    Platform::Node* start = _startPosition.Get();
    Platform::Node* end = _endPosition.Get();
    if (!start || !end) return;
    // Fully qualified because inside this class the plain name finds the method, not the helper.
    Game::AirPlanes::CalculatePath::Create(start->Position(), end->Position(), _movementPath, _movementType);
}

// The straight distance between the ends, not the length of the curve: (0,0,0) to (3,4,0) counts
// as 5 for every movement type. Both duration and pay start from it.
float AirPlaneMovement::CalculateDistance(const Platform::Node& start, const Platform::Node& end) {
    return glm::distance(start.Position(), end.Position());
}

void AirPlaneMovement::ReplaceTrailTarget() { _drawLine->RestartTrailTarget(); }

void AirPlaneMovement::StartPathTween(bool closed, bool specialJetLeg) {
    Platform::Node* node = _airPlanePos.Get();
    if (!node) return;
    // Flown in the map's own frame: the same curve as in the world, but every step writes the
    // position and facing as they are, with no inverse of the parent's placement per frame.
    std::span<const glm::vec3> points = _movementPath;
    if (Platform::Node* parent = node->Parent()) {
        const glm::mat4 toLocal = glm::inverse(parent->LocalToWorld());
        _localPath.clear();
        // The 1 in w makes the parent's offset count: under an unturned, unscaled parent at
        // (10,0,0), the world point (12,3,0) becomes (2,3,0).
        for (const glm::vec3& point : _movementPath) _localPath.push_back(glm::vec3(toLocal * glm::vec4(point, 1.0f)));
        // Taken after the loop, since push_back may move the storage a span points to.
        points = _localPath;
    }
    if (points.size() < 2)
        Platform::Log::Write(Platform::LogLevel::Warning,
                             "path tween: a path needs at least two points; the node stays put");
    // The flight loop moves the airplane along the path; the tween keeps its time.
    Platform::TweenClock& clock = _airPlane->Services().flights.Begin(_airPlane->Flight(), points, closed,
                                                                      Game::Config::GameConstants::PathResolution);
    // The airplane stops it as it goes (AirPlane::OnDestroy), so it has no target or link for
    // every step to check.
    Platform::Tween tween = _airPlane->GetEngine().tweens().Clock(clock, _movementDuration);
    tween.SetEase(_tweenerEase);
    // Both callbacks capture a bare this, so the tween must not outlast the airplane. That is why
    // its handle goes into TweenerMovement below, the one AirPlane kills on its way out.
    if (specialJetLeg) {
        tween.OnComplete([this] { OnSpecialJetLegComplete(); });
    } else {
        tween.OnComplete([this] { OnFlightComplete(); });
    }
    _airPlane->SetTweenerMovement(tween.Handle());
}

void AirPlaneMovement::Move() {
    Platform::Node* node = _airPlanePos.Get();
    Platform::Node* start = _startPosition.Get();
    if (!node || !start) return;
    if (Helpers::Haptic::HapticManager* haptics = _airPlane->Services().hapticManager.Get())
        haptics->Play(Platform::HapticTypes::LightImpact);

    Platform::TweenEngine& tweens = _airPlane->GetEngine().tweens();
    // Read before the kill drops the tween that holds it. A rate of 0 counts as no pace to pass
    // on.
    const float rate = tweens.TimeScale(_airPlane->TweenerMovement());
    tweens.Kill(_airPlane->TweenerMovement());
    _airPlane->SettleFlight();
    node->SetPosition(start->Position());
    ReplaceTrailTarget();
    StartPathTween(_movementType == MovementType::Loop, false);

    // Prepares the next flight. A loop ends where it began and keeps both ends; a one-way flight
    // makes its end the next start. After a loop from A round B and a one-way flight to C, a loop
    // from C goes round B again.
    if (_movementType == MovementType::Loop) {
        _tempStartPosition = _startPosition;
        _tempEndPosition = _endPosition;
    } else {
        _tempStartPosition = _endPosition;
    }
    // The new flight keeps the pace tap-to-speed gave the last one.
    if (rate != 0.0f) tweens.SetTimeScale(_airPlane->TweenerMovement(), rate);
}

void AirPlaneMovement::OnFlightComplete() {
    // Where the flight ended, for whatever the landing looks at.
    _airPlane->SettleFlight();
    if (_movementType == MovementType::Loop) {
        SetPrice(_startPosition.Get(), true);
    } else {
        SetPrice(_endPosition.Get(), false);
    }
    // Drawn only after SetPrice, whose report still needs the type of the flight that has just
    // landed.
    _movementType = RandomType();
    SetTarget();
}

void AirPlaneMovement::SetPrice(Platform::Node* priceTextSpawnPos, bool isLoop) {
    Platform::Node* start = _startPosition.Get();
    Platform::Node* end = _endPosition.Get();
    if (!_airPlane || !start || !end) return;
    const float distance = CalculateDistance(*start, *end);
    // Without user data the income level counts as 0 and no coins are credited, though the price
    // text and the report still go out.
    const int32_t incomeLevel = _udm ? _udm->Progress.IncomeButtonLevel : 0;
    const float earning = _airPlane->Services().earnings.Of(
        distance, _airPlane->Level, isLoop, incomeLevel, AirPlaneConstants::values.MultiplyCapacity,
        AirPlaneConstants::values.UnitDistanceRevenue, Game::Config::IncrementalConstants::values.IncomeIncreaseAmount);
    const int32_t paid = FlightRules::TruncateToInt32(earning);
    if (_udm) _udm->CoinEarnedAirPlane(paid);

    // Income2X is a callback that may be unset, which counts as no doubling. The doubling here
    // touches the shown figure only; CoinEarnedAirPlane was given the plain amount.
    const bool income2X = _udm && _udm->Income2X && _udm->Income2X();
    float shown = income2X ? earning + earning : earning;
    AirPlaneServices& services = _airPlane->Services();
    if (_isSpecialJet) {
        // The jet's multiplier shows on its panel only; the coins above were paid without it.
        shown = shown * Game::Config::RewardedConstants::values.SpecialJetOfferIncomeMultiplier;
        if (services.specialJetEarned) services.specialJetEarned(FlightRules::TruncateToInt32(shown));
    }
    // Truncated from the float, not from the paid amount: an earning of 10.6 pays 10 but shows 21
    // when doubled, not 20.
    const int32_t shownAmount = FlightRules::TruncateToInt32(shown);
    PriceTextAnimation(shownAmount, priceTextSpawnPos);

    services.FlightCompleted.SafeInvoke(
        FlightReport{_airPlane, start, end, _movementType, distance, _airPlane->Level, paid, shownAmount});
}

void AirPlaneMovement::PriceTextAnimation(int32_t priceAmount, Platform::Node* priceTextSpawnPos) {
    if (!_airPlane || !priceTextSpawnPos) return;
    AirPlaneServices& services = _airPlane->Services();
    PriceTexts& prices = services.prices;
    Platform::Engine& engine = _airPlane->GetEngine();
    // The look is fetched once and then shared through the services. If that fails, this price is
    // not shown and the next landing tries again.
    if (!prices.HasLook() && !TakePriceTextLook(engine, priceTextSpawnPos, prices)) return;
    // Placed in the price container when there is one, else where it rises from.
    const Platform::Node* container = services.priceEmptyPos.Get();
    const float scale = PriceTexts::kScale * (container ? *container : *priceTextSpawnPos).LossyScale().y;
    // In the map's present mode.
    const Platform::Color face =
        Game::Map::MapColors::ModeColor(&Game::Map::MapPalette::PriceText, prices.GetLook().face).WithAlpha(1.0f);
    prices.Add(priceAmount, priceTextSpawnPos->Position(), scale, face, engine.time().time);
}

// Borrows a pooled text object just to copy its style, then gives it back; the prices themselves
// are entries in PriceTexts, not nodes.
bool AirPlaneMovement::TakePriceTextLook(Platform::Engine& engine, Platform::Node* parent, PriceTexts& prices) {
    Platform::Node* text = PoolManager::GetPoolObject(engine, PoolManagerObjects::PriceText, parent, false);
    if (!text) return false;
    if (const auto* label = text->GetComponentInChildren<Platform::TextLabel>(true)) {
        PriceTexts::Look look{label->Look(), label->color};
        // A label below the object's root keeps its own scale.
        const float root = text->LossyScale().y;
        // Scales the size by the label's scale relative to the root: label 3 under root 2 turns
        // size 4 into 6. A root scale of 0 would divide by zero, so the size is then left as it
        // is.
        if (root != 0.0f) look.text.size *= label->GetNode().LossyScale().y / root;
        prices.SetLook(look);
    }
    PoolManager::SetPoolObject(PoolManagerObjects::PriceText, text);
    return prices.HasLook();
}

// Sets a fixed pace rather than adding to it, so repeated calls do not build up. It acts on
// whatever TweenerMovement holds, including a consumed airplane's merge move, and leaves the route
// line's drawing pace alone.
void AirPlaneMovement::SpeedIncrease() {
    if (!_airPlane) return;
    Platform::TweenEngine& tweens = _airPlane->GetEngine().tweens();
    if (tweens.IsActive(_airPlane->TweenerMovement()))
        tweens.SetTimeScale(_airPlane->TweenerMovement(), AirPlaneConstants::values.MaxSpeedAmount);
}

void AirPlaneMovement::SpeedDecrease() {
    if (!_airPlane) return;
    Platform::TweenEngine& tweens = _airPlane->GetEngine().tweens();
    if (tweens.IsActive(_airPlane->TweenerMovement()))
        tweens.SetTimeScale(_airPlane->TweenerMovement(), AirPlaneConstants::values.MinSpeedAmount);
}

Platform::Routine AirPlaneMovement::SpecialJetInitialize() {
    _isSpecialJet = true;
    co_await Platform::WaitSeconds{kSpecialJetStepWait};
    if (!_airPlane) co_return;
    // Without a map manager the list stays empty, and SpecialJetMovement then removes the jet.
    if (Game::Map::MapManager* maps = _airPlane->Services().Maps())
        for (Game::Map::Destination* destination : maps->GetPurchasedDestinations())
            if (destination) _specialJetTargetPos.push_back(destination->GetNode().Handle());
    co_await Platform::WaitSeconds{kSpecialJetStepWait};
    // Only the number changes, for duration and pay; the jet keeps its own visual.
    _airPlane->SetLevelForce(_udm ? Game::Map::GameProgress::GetAirPlaneHigherLevel(_udm->Progress) : 0);
    SpecialJetMovement();
}

void AirPlaneMovement::SpecialJetMovement() {
    if (!_airPlane) return;
    Platform::TweenEngine& tweens = _airPlane->GetEngine().tweens();
    // A leg needs two stops, so the tour ends with one left: A, B, C gives the legs A to B and B
    // to C.
    if (_specialJetTargetPos.size() < 2) {
        tweens.Kill(_airPlane->TweenerMovement());
        _drawLine->DestroyLine();
        _drawLine->DestroyTrailTargetPath();
        AirPlaneServices& services = _airPlane->Services();
        if (services.destroySpecialJet) {
            services.destroySpecialJet(*_airPlane);
        } else {
            _airPlane->GetNode().Destroy();
        }
        return;
    }
    _movementType = _airPlane->GetEngine().random().Range(0, 2) == 0 ? MovementType::Left : MovementType::Right;
    _startPosition = _specialJetTargetPos[0];
    _endPosition = _specialJetTempPos = _specialJetTargetPos[1];
    // Only the first stop goes, as the second is the next leg's start. Removing it before the
    // check below means each recursive call has a shorter list, so the recursion ends.
    _specialJetTargetPos.erase(_specialJetTargetPos.begin());
    // A stop that has gone with its map is passed over.
    if (!_startPosition || !_endPosition) return SpecialJetMovement();

    SetMovementDuration();
    CalculatePath();
    _drawLine->SetLine(_movementPath, _movementType, 1.0f);
    ReplaceTrailTarget();
    tweens.Kill(_airPlane->TweenerMovement());
    _airPlane->SettleFlight();
    if (Platform::Node* node = _airPlanePos.Get()) node->SetPosition(_startPosition->Position());
    _tempStartPosition = _endPosition;
    StartPathTween(false, true);
}

void AirPlaneMovement::OnSpecialJetLegComplete() {
    _airPlane->SettleFlight();
    // Paid first, because SpecialJetMovement overwrites both ends or, after the last leg, has the
    // jet removed.
    SetPrice(_endPosition.Get(), false);
    SpecialJetMovement();
}

}  // namespace Game::AirPlanes
