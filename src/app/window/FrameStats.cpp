/*
 * Collects the times of each frame and turns them into one line of statistics per period. Add
 * fills both lists together, so they stay equally long, and calls Report when the period is full.
 * Report empties everything, so a frame counts in one line only.
 */
#include "app/window/FrameStats.h"

#include <algorithm>
#include <numeric>

namespace App {

namespace {

struct Spread {
    double mean = 0.0;
    double p95 = 0.0;
    double p99 = 0.0;
    double worst = 0.0;
};

// Takes a copy, so sorting leaves the caller's list as it was. The list must not be empty, which
// Report checks before calling.
Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    Spread spread;
    spread.mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
    // With 300 values p95 is at index 285 and p99 at 297; with 10, both land on index 9, the
    // worst.
    spread.p95 = values[std::min(values.size() - 1, values.size() * 95 / 100)];
    spread.p99 = values[std::min(values.size() - 1, values.size() * 99 / 100)];
    spread.worst = values.back();
    return spread;
}

}  // namespace

void FrameStats::Add(double frameSeconds, double renderSeconds) {
    _frames.push_back(frameSeconds);
    _renders.push_back(renderSeconds);
    _elapsed += frameSeconds;
    if (_elapsed >= kPeriodSeconds) Report();
}

void FrameStats::Report() {
    if (_frames.empty()) return;
    const Spread frame = SpreadOf(_frames);
    const Spread render = SpreadOf(_renders);
    const double fps = _elapsed > 0.0 ? static_cast<double>(_frames.size()) / _elapsed : 0.0;
    std::fprintf(
        _out,
        "frames %zu, %.1f fps; frame ms mean %.2f p95 %.2f p99 %.2f max %.2f; draw ms mean %.2f p95 %.2f p99 %.2f "
        "max %.2f\n",
        _frames.size(), fps, frame.mean * 1e3, frame.p95 * 1e3, frame.p99 * 1e3, frame.worst * 1e3, render.mean * 1e3,
        render.p95 * 1e3, render.p99 * 1e3, render.worst * 1e3);
    std::fflush(_out);
    _frames.clear();
    _renders.clear();
    _elapsed = 0.0;
}

}  // namespace App
