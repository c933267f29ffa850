#ifdef FLYWAYS_HAS_SDL

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "app/headless/GameSession.h"
#include "game/airplanes/AirPlane.h"
#include "game/config/ConstantHolders.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "support/TempFolder.h"

namespace {

using App::GameSession;

// Where the first airplane stands after a few seconds of play, and a few frames later.
struct Moved {
    glm::vec3 before{0.0f};
    glm::vec3 after{0.0f};
};

Moved FirstAirplane(GameSession::Drawing drawing) {
    Testing::TempFolder temp;
    Game::Flow::GameOptions options;
    options.dataFolder = temp.path() / "data";
    options.seed = 5;
    Moved moved;
    {
        GameSession session(options, drawing);
        session.Boot();
        session.Frames(120);
        auto* airPlane = session.engine().FindComponent<Game::AirPlanes::AirPlane>();
        EXPECT_NE(airPlane, nullptr);
        if (airPlane) {
            moved.before = airPlane->GetNode().Position();
            session.Frames(3);
            moved.after = airPlane->GetNode().Position();
        }
    }
    Game::Config::ResetAllHolders();
    return moved;
}

// A session draws unless its owner says nothing does (the screenshot pictures a session's game):
// airplanes fly from frame to frame on screen; with nothing drawn they wait where their flight
// began until something asks where they are.
TEST(GameSessionTest, AirplanesArePlacedEveryFrameUnlessTheOwnerSaysNothingIsDrawn) {
    const Moved drawn = FirstAirplane(GameSession::Drawing::Drawn);
    EXPECT_NE(drawn.before, drawn.after) << "flying on screen";
    const Moved hidden = FirstAirplane(GameSession::Drawing::NothingDrawn);
    EXPECT_EQ(hidden.before, hidden.after) << "left alone between landings";
}

}  // namespace

#endif
