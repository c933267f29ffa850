#pragma once

#include <filesystem>
#include <string>

#include "app/headless/ProgressReport.h"
#include "frontend/sdl/SdlLineChart.h"

namespace App {

// The bot's report as a picture: the coins earned per minute over the time played, with a mark at
// every destination, zone and map bought, axes, labels and a legend (drawn by the SDL back end's
// line chart, written as a PNG).
class ProgressReportChart {
public:
    static constexpr const char* kPngFileName = "report.png";
    static constexpr int kWidth = Frontend::Sdl::SdlLineChart::kWidth;
    static constexpr int kHeight = Frontend::Sdl::SdlLineChart::kHeight;

    // Writes the chart to `png`; the labels use the fonts under `assetsFolder`/fonts (without
    // them the chart is drawn unlabelled, with a warning). False with `error` set when it cannot.
    [[nodiscard]] static bool Write(const ProgressReport& report, const std::filesystem::path& png,
                                    const std::filesystem::path& assetsFolder, std::string& error);
    // `report.png` beside the report's CSV; false, with the failure told on stderr, when it cannot.
    [[nodiscard]] static bool WriteBeside(const ProgressReport& report, const std::filesystem::path& csvPath,
                                          const std::filesystem::path& assetsFolder);
    // The bot run's chart step: `WriteBeside` with these fonts.
    static ReportChart Beside(std::filesystem::path assetsFolder);
    // What the chart shows of a report.
    static Frontend::Sdl::LineChart ChartOf(const ProgressReport& report);
};

}  // namespace App
