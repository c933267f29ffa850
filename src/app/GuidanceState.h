#pragma once

#include "app/StateJson.h"

namespace App {

class GameSession;

// `guidance`: one member per piece of a new player's guidance, true while it shows: `airplane_arrow`,
// `merge_arrow`, `merge_camera` (merges shown large), `no_ad_alternative` (the first minutes
// without advertisement badges), `boost_popups` (per boost, its first popup still to come, its
// button hidden), `tap_to_speed_hint`, `leaderboard_hint`; and `hand`, the tutorial overlay
// (`shown`, `type`, `mirrored`). Null before the play scene.
class GuidanceState {
public:
    static void Write(GameSession& session, StateJson& state);
};

}  // namespace App
