#pragma once

#include "app/headless/StateJson.h"

namespace Helpers::UI {
class ButtonBase;
}
namespace Game::Map {
class ZoneLockButton;
}

namespace App {

class GameSession;

// The zones on sale: `unlock_zone`, the play screen's offer of the next zone (`shown`, `price`,
// `look`: `active`, `unaffordable` or `hidden`), and `zones`, per map the locks standing on it
// (`zone`, `locked`, `price`, `required` destination count, `takes_taps`). Left out until the play
// scene has them.
class ZoneState {
public:
    static void Write(GameSession& session, StateJson& state);
    // Whether a tap on the lock reaches its tap target now.
    static bool TakesTaps(const Game::Map::ZoneLockButton& lock);
    // Whether a tap on the button would raise its click now: switched on, enabled, and no group
    // above it keeping taps away.
    static bool TakesTaps(const Helpers::UI::ButtonBase& button);
};

}  // namespace App
