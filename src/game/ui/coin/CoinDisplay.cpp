#include "game/ui/coin/CoinDisplay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>

namespace Game::UI {

namespace {

constexpr size_t kSuffixCount = 57;

// "", "K", "M", "B", "T", then "aa" … "az" and "ba" … "bz".
const std::array<std::string, kSuffixCount>& Suffixes() {
    static const auto table = [] {
        std::array<std::string, kSuffixCount> names{"", "K", "M", "B", "T"};
        for (size_t i = 5; i < kSuffixCount; ++i) {
            const size_t code = i - 5;
            names[i] = {static_cast<char>('a' + code / 26), static_cast<char>('a' + code % 26)};
        }
        return names;
    }();
    return table;
}

}  // namespace

std::string CoinDisplay::ScoreShow(int64_t score) {
    float amount = static_cast<float>(score);
    size_t suffix = 0;
    while (suffix < kSuffixCount && amount > 999.0f) {
        amount = std::floor(amount / 100.0f) / 10.0f;
        ++suffix;
    }
    // fmt writes the invariant decimal point whatever the process locale.
    const bool fractional = amount != std::floor(amount);
    const std::string number = fractional ? fmt::format("{:.1f}", amount) : fmt::format("{:.0f}", amount);
    return "$" + number + Suffixes()[std::min(suffix, kSuffixCount - 1)];
}

}  // namespace Game::UI
