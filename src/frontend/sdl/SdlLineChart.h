#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Frontend::Sdl {

// What a line chart shows: one series of points from the origin on, vertical marks of a few kinds
// behind it, the axes' titles and a legend. Colours are 0xRRGGBB.
struct LineChart {
    struct Point {
        double x = 0.0;
        double y = 0.0;
    };
    struct MarkKind {
        std::string label;
        uint32_t color = 0;
        int width = 1;
    };
    struct Mark {
        double x = 0.0;
        size_t kind = 0;  // into `markKinds`
    };

    std::string title;
    std::string xAxis;
    std::string yAxis;
    std::string seriesLabel;
    std::string noPoints;  // written across the plot when there are no points
    std::vector<Point> points;
    std::vector<MarkKind> markKinds;
    std::vector<Mark> marks;
    double xEnd = 0.0;                          // the x axis reaches at least this far
    std::function<std::string(double)> yLabel;  // the y ticks' text; plain numbers without it
};

// Draws a line chart on SDL's software surfaces (no video subsystem needed) and writes it as a PNG.
class SdlLineChart {
public:
    static constexpr int kWidth = 1200;
    static constexpr int kHeight = 700;

    // The labels use DejaVuSans(-Bold).ttf under `fontsFolder`; without them the chart is drawn
    // unlabelled, with a warning. False with `error` set when it cannot be written.
    [[nodiscard]] static bool WritePng(const LineChart& chart, const std::filesystem::path& png,
                                       const std::filesystem::path& fontsFolder, std::string& error);
};

}  // namespace Frontend::Sdl
