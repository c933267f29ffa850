#pragma once

#include <filesystem>
#include <string>

#include "app/ProgressReport.h"

namespace App {

// The bot's report as a picture: the coins earned per minute over the time played, with a mark at
// every destination, zone and map bought, axes, labels and a legend. Drawn on SDL's software
// surfaces, written as a PNG.
class ProgressReportChart {
public:
    static constexpr const char* kPngFileName = "report.png";
    static constexpr int kWidth = 1200;
    static constexpr int kHeight = 700;

    // Writes the chart to `png`; the labels use the fonts under `assetsFolder`/fonts (without
    // them the chart is drawn unlabelled, with a warning). False with `error` set when it cannot.
    static bool Write(const ProgressReport& report, const std::filesystem::path& png,
                      const std::filesystem::path& assetsFolder, std::string& error);
    // `report.png` beside the report's CSV; false, with the failure told on stderr, when it cannot.
    static bool WriteBeside(const ProgressReport& report, const std::filesystem::path& csvPath,
                            const std::filesystem::path& assetsFolder);
    // The bot run's chart step: `WriteBeside` with these fonts.
    static ReportChart Beside(std::filesystem::path assetsFolder);
};

}  // namespace App
