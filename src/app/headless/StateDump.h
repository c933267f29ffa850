#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/headless/StateJson.h"

namespace App {

class GameSession;

// The `state` line: one JSON object made of pieces, one per part of the game, in a fixed order.
// A feature adds its own piece here; a piece leaves out what its part does not have yet.
class StateDump {
public:
    using Piece = std::function<void(GameSession&, StateJson&)>;

    // The pieces of the game as it is now.
    StateDump();

    void Add(Piece piece) { _pieces.push_back(std::move(piece)); }
    StateJson Collect(GameSession& session) const;
    std::string Line(GameSession& session) const;

private:
    std::vector<Piece> _pieces;
};

}  // namespace App
