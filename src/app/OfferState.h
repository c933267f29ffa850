#pragma once

#include "app/StateJson.h"

namespace App {

class GameSession;

// The rewarded offers of the play screen: `offers`, keyed speed, autoclick, income, specialjet and
// addmerge, each with `shown` (its button is on screen), `dimmed` (shown at half strength, taps
// ignored), `running` (its boost runs) and `time_left` (seconds of a running timed boost, else
// null); and `offer_popup`: `open`, `offer` (the offer's member name while open, else null) and
// `nothanks_shown`. Left out outside the play scene.
class OfferState {
public:
    static void Write(GameSession& session, StateJson& state);
};

}  // namespace App
