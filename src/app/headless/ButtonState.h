#pragma once

#include "app/headless/StateJson.h"

namespace App {

class GameSession;

// The four purchase buttons of the play screen: `buttons`, keyed airplane, destination, income and
// merge, each with its saved `level`, its current `price`, the `text` it shows and its `look`
// (`active`, `unaffordable`, `disabled` or `hidden`). Left out outside the play scene.
class ButtonState {
public:
    static void Write(GameSession& session, StateJson& state);
};

}  // namespace App
