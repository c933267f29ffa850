#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

#include "app/ProgressReport.h"

namespace App {

class GameSession;

// A keen player: taps the map every half second to keep the airplanes fast and, at each tap,
// buys whatever it can afford, the purchases that open the game up first (a new map, the next
// zone, the next destination), then the cheaper of an airplane and more income.
//
// A purchase goes through its button once the button is on screen. Until then the bot stands in
// for the button and calls the same player-data and map operations the button will call.
class AutoPlayer {
public:
    static constexpr int64_t kTapFrames = 30;
    static constexpr int64_t kMinuteFrames = 3600;
    // A tick buys at most this many things, so that a long stand-in streak still lets time pass.
    static constexpr int kPurchasesPerTick = 16;

    explicit AutoPlayer(GameSession& session) : _session(session) {}

    // Plays for that long (whole frames) and fills the report.
    void Play(double seconds);
    const ProgressReport& Report() const { return _report; }

private:
    // The next thing worth buying now, bought; false when nothing could be.
    bool BuySomething();
    bool BuyMap();
    bool BuyZone();
    bool BuyDestination();
    bool BuyAirPlaneOrIncome();
    // Taps the purchase's button when it is on screen; false when there is none.
    bool TapButton(std::string_view name);
    void Record(const char* kind, int32_t map, int32_t number, int64_t price);
    glm::vec2 MapPoint();
    double Now() const;

    GameSession& _session;
    ProgressReport _report;
    std::optional<glm::vec2> _mapPoint;
    int64_t _spentThisMinute = 0;
    // A button tap is on its way: its purchase is booked in the coming frames, not now.
    bool _tapQueued = false;
};

}  // namespace App
