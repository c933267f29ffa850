#pragma once

#include "app/StateJson.h"

namespace App {

class GameSession;

// The screens: `view` (the visible view's name, null when none), `popup` (`open`, the popup shown
// or closing, null when none, and `queue`, the requests waiting), `settings` (the four switches as
// stored: `music`, `sound`, `vibration`, `notification`) and `dark_mode`.
class ScreensState {
public:
    static void Write(GameSession& session, StateJson& state);
};

}  // namespace App
