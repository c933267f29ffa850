#pragma once

#include <cstdint>
#include <string>

namespace Game {

// How the game writes an amount of coins wherever it shows one: the coin counter, the prices on
// buttons, locks and airplanes, the bot's report.
class MoneyText {
public:
    // "$" + the amount in steps of a thousand with the matching suffix ("", "K", "M", "B", "T",
    // "aa" … "bz"), one truncated decimal when there is one: 1250 -> "$1.2K", 999999 -> "$0.9M".
    // Worked in 32-bit floats, so amounts beyond 2^24 are shown as their nearest float.
    static std::string Of(int64_t amount);
};

}  // namespace Game
