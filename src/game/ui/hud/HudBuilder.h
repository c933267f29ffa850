#pragma once

#include "game/ui/hud/Hud.h"
#include "game/ui/incremental/IncrementalButtonBase.h"

namespace Game::UI {

// Makes the play screen's HUD on the 1080 x 1920 reference canvas. The elements that a player
// taps carry stable names: "button.airplane", "button.destination", "button.income",
// "button.merge", each with its advertisement alternative "<name>.reward"; the zone offer
// "button.unlockzone", the new map's "button.newmap" and, once that map is owned, "button.nextmap";
// the texts are "hud.coins", "hud.airplanes" and "hud.destinations".
class HudBuilder {
public:
    static constexpr int kSortOrder = 100;
    // The coin display's x from the screen's left edge: centred, and left of centre once the
    // leaderboard button stands beside it.
    static constexpr float kCoinDisplayCentredX = 540.0f;
    static constexpr float kCoinDisplayBesideLeaderboardX = 430.0f;

    static Hud Build(Platform::Engine& engine);
    // Hands the HUD its services; runs before its components wake.
    static void Wire(const Hud& hud, const IncrementalButtonBase::Services& services);
};

}  // namespace Game::UI
