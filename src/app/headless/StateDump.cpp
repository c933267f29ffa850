/*
 * Builds the state line by letting each registered piece write into one shared JSON object. The
 * constructor registers the pieces, Collect runs them in that order, and Line turns the result
 * into text.
 */
#include "app/headless/StateDump.h"

#include "app/headless/AdState.h"
#include "app/headless/ButtonState.h"
#include "app/headless/CameraState.h"
#include "app/headless/FlowState.h"
#include "app/headless/GuidanceState.h"
#include "app/headless/InfoTextState.h"
#include "app/headless/LeaderBoardState.h"
#include "app/headless/MapState.h"
#include "app/headless/NewMapState.h"
#include "app/headless/OfferState.h"
#include "app/headless/PlayerState.h"
#include "app/headless/ScreensState.h"
#include "app/headless/SpeedState.h"
#include "app/headless/ZoneState.h"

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
    // All pieces share one object, so a key set by two of them keeps the later value; new pieces
    // need key names of their own.
    for (const Piece& piece : _pieces) piece(session, state);
    return state;
}

// dump without an indent gives a single line, and the runner adds the line break.
std::string StateDump::Line(GameSession& session) const { return Collect(session).dump(); }

}  // namespace App
