#pragma once

#include "app/headless/StateJson.h"

namespace App {

class GameSession;

// The offer of the next map: `new_map` with the `map` it sells, whether its node is `shown`, its
// `alpha` (it stays see-through until a second airplane is bought), its `price` and whether the
// `lock` icon still says the previous map is not complete. Left out until the play scene has it.
class NewMapState {
public:
    static void Write(GameSession& session, StateJson& state);
};

}  // namespace App
