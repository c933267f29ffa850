#pragma once

#include <cstdio>
#include <vector>

namespace App {

// Frame times of a window run, reported as one line per period: frames per second, and the mean,
// 95th and 99th percentiles and worst of the whole frame and of its drawing, in milliseconds.
class FrameStats {
public:
    static constexpr double kPeriodSeconds = 5.0;

    explicit FrameStats(std::FILE* out) : _out(out) {}

    // One frame: real seconds since the last one, and how long its drawing took. Prints a line
    // once a period is full.
    void Add(double frameSeconds, double renderSeconds);
    // The line of the frames since the last one; empty when there were none.
    void Report();

private:
    std::FILE* _out;
    std::vector<double> _frames;
    std::vector<double> _renders;
    double _elapsed = 0.0;
};

}  // namespace App
