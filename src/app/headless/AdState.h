#pragma once

#include "app/headless/StateJson.h"

namespace App {

class GameSession;

// The scripted advertisements: `ad` with the pending advertisement (`None`, `Interstitial`,
// `Rewarded`), how many wait, the set answer and its timing, and availability.
class AdState {
public:
    static void Write(GameSession& session, StateJson& state);
};

}  // namespace App
