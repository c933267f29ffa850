#pragma once

#include "app/StateJson.h"

namespace App {

class GameSession;

// `info_text`: the words of the short message over the game while it shows (such as the one for
// an advertisement that cannot be shown), null when none shows.
class InfoTextState {
public:
    static void Write(GameSession& session, StateJson& state);
};

}  // namespace App
