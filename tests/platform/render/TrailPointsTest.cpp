#include <gtest/gtest.h>

#include "platform/render/TrailPoints.h"

namespace {

using Platform::TrailPoints;

TEST(TrailPointsTest, KeepsOrderWhileWrappingAndGrowing) {
    TrailPoints points;
    double next = 0.0;
    double oldest = 0.0;
    // A trail that keeps about 12 points, then about 40, then fewer again: the ring wraps round
    // many times and grows once with its points out of storage order.
    for (const size_t keep : {12u, 40u, 5u}) {
        for (int step = 0; step < 200; ++step) {
            points.push_back({{static_cast<float>(next), 0.0f}, next});
            next += 1.0;
            while (points.size() > keep) {
                points.pop_front();
                oldest += 1.0;
            }
            ASSERT_EQ(points.front().time, oldest);
            ASSERT_EQ(points.back().time, next - 1.0);
            for (size_t i = 1; i < points.size(); ++i) ASSERT_EQ(points[i].time, points[i - 1].time + 1.0);
        }
    }
    points.clear();
    EXPECT_TRUE(points.empty());
    points.pop_front();  // nothing to drop
    points.push_back({{1.0f, 2.0f}, 3.0});
    EXPECT_EQ(points.size(), 1u);
    EXPECT_EQ(points.front().position, glm::vec2(1.0f, 2.0f));
}

}  // namespace
