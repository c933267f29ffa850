#pragma once

#include "app/StateJson.h"

namespace App {

class GameSession;

// The leaderboard: `leaderboard` (`shown` and `hint` of its button, `open`, `first_visit_text`,
// `tutorial` as saved, `rows` on screen each with `rank`, `name`, `total` and `is_you`, `editing`
// with the name field's `name_field`, and `star`, whether a star is flying), null without it; and
// `race`: `open`, then the visited `competitor`, `rank`, `dark`, per map its `map`, `destinations`
// bought, `locked_zones` and `airplanes`, and `airplanes_flying` in all.
class LeaderBoardState {
public:
    static void Write(GameSession& session, StateJson& state);
};

}  // namespace App
