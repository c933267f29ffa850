/*
 * Builds the full state of a game by letting a fixed list of writers fill one JSON object. The
 * constructor registers them, Collect runs them over a session, and Line turns the result into
 * text.
 */
#include "app/StateDump.h"

#include "app/AdState.h"
#include "app/ButtonState.h"
#include "app/CameraState.h"
#include "app/FlowState.h"
#include "app/GuidanceState.h"
#include "app/InfoTextState.h"
#include "app/LeaderBoardState.h"
#include "app/MapState.h"
#include "app/NewMapState.h"
#include "app/OfferState.h"
#include "app/PlayerState.h"
#include "app/ScreensState.h"
#include "app/SpeedState.h"
#include "app/ZoneState.h"

namespace App {

StateDump::StateDump() {
    Add(FlowState::Write);
    Add(PlayerState::Write);
    Add(MapState::Write);
    Add(ButtonState::Write);
    Add(ZoneState::Write);
    Add(NewMapState::Write);
    Add(CameraState::Write);
    Add(SpeedState::Write);
    Add(OfferState::Write);
    Add(InfoTextState::Write);
    Add(AdState::Write);
    Add(ScreensState::Write);
    Add(LeaderBoardState::Write);
    Add(GuidanceState::Write);
}

StateJson StateDump::Collect(GameSession& session) const {
    StateJson state = StateJson::object();
    // All pieces share this object, so each needs top-level keys of its own; assigning a key twice
    // would lose the first value.
    for (const Piece& piece : _pieces) piece(session, state);
    return state;
}

// Without an indent argument, dump() puts everything on a single line.
std::string StateDump::Line(GameSession& session) const { return Collect(session).dump(); }

}  // namespace App
