#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "game/user/MoneyText.h"

namespace {

using Game::MoneyText;

TEST(MoneyTextTest, WritesAmountsInStepsOfAThousand) {
    const struct {
        int64_t score;
        const char* text;
    } cases[] = {
        {0, "$0"},
        {999, "$999"},
        {1000, "$1K"},
        {1099, "$1K"},  // the decimal is truncated, never rounded up
        {1100, "$1.1K"},
        {1250, "$1.2K"},
        {9999, "$9.9K"},
        {999000, "$999K"},  // 999.0 is not above 999
        {999999, "$0.9M"},  // 999.9 is, and steps on once more
        {1000000, "$1M"},
        {1234567, "$1.2M"},
        {999999999, "$1B"},  // the nearest float is 1e9
        {1000000000000, "$1T"},
        {1000000000000000, "$1aa"},
        {1000000000000000000, "$1ab"},
        {std::numeric_limits<int64_t>::max(), "$9.2ab"},
        {-5, "$-5"},
        {-1000, "$-1000"},            // negative amounts never step down
        {-123456789, "$-123456792"},  // the nearest float, written out whole
        {std::numeric_limits<int64_t>::min(), "$-9223372036854775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(MoneyText::Of(c.score), c.text) << c.score;
}

}  // namespace
