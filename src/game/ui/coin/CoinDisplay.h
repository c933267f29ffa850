#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"

namespace Game::UI {

// The coin counter. It also owns the money text that every coin amount of the game is shown with.
class CoinDisplay : public Platform::Component {
public:
    // "$" + the amount in steps of a thousand with the matching suffix ("", "K", "M", "B", "T",
    // "aa" … "bz"), one truncated decimal when there is one: 1250 -> "$1.2K", 999999 -> "$0.9M".
    // Worked in 32-bit floats, so amounts beyond 2^24 are shown as their nearest float.
    static std::string ScoreShow(int64_t score);
};

}  // namespace Game::UI
