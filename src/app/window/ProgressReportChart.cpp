/*
 * Turns a bot's report into chart data and the data into a PNG. ChartOf does the conversion from
 * seconds to minutes, Write draws the result, and WriteBeside chooses the file and prints the
 * failure. Beside packs that last step with its assets folder into a callable for the headless
 * run.
 */
#include "app/window/ProgressReportChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "game/user/MoneyText.h"

namespace App {

namespace {

// The purchases shown on the chart; the others (airplanes, income, merges) only stretch its time.
struct MarkedKind {
    const char* kind;
    Frontend::Sdl::LineChart::MarkKind look;
};
// A mark names its kind by its position in this table, and ChartOf copies the looks in the same
// order. Reordering the rows is harmless as long as both loops keep reading from here.
const MarkedKind kMarked[] = {
    {"destination", {"destination bought", 0x3465C8, 1}},
    {"zone", {"zone unlocked", 0xEB8C1E, 3}},
    {"map", {"map bought", 0xCD2D3C, 3}},
};

}  // namespace

Frontend::Sdl::LineChart ProgressReportChart::ChartOf(const ProgressReport& report) {
    Frontend::Sdl::LineChart chart;
    chart.title = "Coins per minute while the bot plays";
    chart.xAxis = "time played (minutes)";
    chart.yAxis = "coins earned per minute";
    chart.seriesLabel = "coins per minute";
    chart.noPoints = "no whole minute played";
    chart.yLabel = [](double coins) { return Game::MoneyText::Of(static_cast<int64_t>(std::llround(coins))); };
    for (const MarkedKind& marked : kMarked) chart.markKinds.push_back(marked.look);

    // Minutes on the x axis.
    double end = report.Played();
    for (const auto& minute : report.Minutes()) {
        chart.points.push_back({minute.time / 60.0, static_cast<double>(minute.earned)});
        // The axis starts from the time played and grows to the latest minute or purchase, so
        // nothing falls beyond its right edge.
        end = std::max(end, minute.time);
    }
    for (const auto& purchase : report.Purchases()) {
        end = std::max(end, purchase.time);
        // The position in kMarked becomes the mark's kind: a zone bought at 90 s is marked at 1.5
        // minutes with kind 1. A purchase that matches no row adds no mark.
        for (size_t kind = 0; kind < std::size(kMarked); ++kind)
            if (purchase.kind == kMarked[kind].kind) chart.marks.push_back({purchase.time / 60.0, kind});
    }
    // Times stay in seconds until here: 120 s played with a last purchase at 150 s ends the axis
    // at 2.5.
    chart.xEnd = end / 60.0;
    return chart;
}

bool ProgressReportChart::Write(const ProgressReport& report, const std::filesystem::path& png,
                                const std::filesystem::path& assetsFolder, std::string& error) {
    return Frontend::Sdl::SdlLineChart::WritePng(ChartOf(report), png, assetsFolder / "fonts", error);
}

bool ProgressReportChart::WriteBeside(const ProgressReport& report, const std::filesystem::path& csvPath,
                                      const std::filesystem::path& assetsFolder) {
    std::string error;
    // A bare CSV file name has an empty parent path, so the picture then goes to the working
    // directory.
    const std::filesystem::path png = csvPath.parent_path() / kPngFileName;
    if (Write(report, png, assetsFolder, error)) return true;
    std::fprintf(stderr, "flyways: no chart: %s\n", error.c_str());
    return false;
}

ReportChart ProgressReportChart::Beside(std::filesystem::path assetsFolder) {
    // The callable owns its copy of the folder, so it may outlive the path it was made from.
    return
        [assetsFolder = std::move(assetsFolder)](const ProgressReport& report, const std::filesystem::path& csvPath) {
            return WriteBeside(report, csvPath, assetsFolder);
        };
}

}  // namespace App
