#include "game/user/MoneyText.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cmath>

namespace Game {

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

std::string MoneyText::Of(int64_t amount) {
    float shown = static_cast<float>(amount);
    size_t suffix = 0;
    while (suffix < kSuffixCount && shown > 999.0f) {
        shown = std::floor(shown / 100.0f) / 10.0f;
        ++suffix;
    }
    // fmt writes the invariant decimal point whatever the process locale.
    const bool fractional = shown != std::floor(shown);
    const std::string number = fractional ? fmt::format("{:.1f}", shown) : fmt::format("{:.0f}", shown);
    return "$" + number + Suffixes()[std::min(suffix, kSuffixCount - 1)];
}

}  // namespace Game
