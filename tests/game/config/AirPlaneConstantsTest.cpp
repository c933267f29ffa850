#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/config/AirPlaneConstants.h"

namespace {

using Game::Config::AirPlaneConstants;

TEST(AirPlaneConstantsTest, LimitPerDestinationControl) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    const struct {
        int32_t limit, airPlanes, destinationLevel;
        bool full;
    } cases[] = {
        // Three per destination level: at level 2 the sixth airplane fills the map.
        {3, 5, 2, false},
        {3, 6, 2, true},
        {3, 7, 2, true},
        {3, 2, 1, false},
        {3, 3, 1, true},
        // No limit configured: every map is full at once.
        {0, 0, 1, true},
        // A limit beyond 32 bits of product must not wrap into a small cap.
        {kMax, kMax, 2, false},
        {kMax, kMax, 1, true},
        {2, 0, 0, true},
    };
    for (const auto& c : cases) {
        AirPlaneConstants::values.LimitPerDestination = c.limit;
        EXPECT_EQ(AirPlaneConstants::LimitPerDestinationControl(c.airPlanes, c.destinationLevel), c.full)
            << c.airPlanes << " airplanes at level " << c.destinationLevel << ", limit " << c.limit;
    }
    AirPlaneConstants::Reset();
}

}  // namespace
