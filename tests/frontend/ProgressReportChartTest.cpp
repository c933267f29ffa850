/*
 * Writes progress charts as PNG files into a temporary folder, reads them back and counts pixels
 * of exact colours to see what was drawn. Load turns a file into plain 24-bit colours, and an
 * unreadable one into an empty picture that the size checks catch before pixels are looked up. Two
 * tests fill or leave empty a report by hand; the last, built when FLYWAYS_APP is defined, runs
 * the app as a separate process.
 */
#ifdef FLYWAYS_HAS_SDL

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/headless/ProgressReport.h"
#include "app/window/ProgressReportChart.h"
#include "support/TempFolder.h"

namespace {

using App::ProgressReport;
using App::ProgressReportChart;

// The PNG's pixels as 0xRRGGBB, with its size; empty when it is not a PNG SDL_image can read.
struct Picture {
    int width = 0, height = 0;
    std::vector<Uint32> pixels;
    // Rows are stored top first, so y grows downwards; x and y are not checked and must lie inside
    // the picture.
    Uint32 At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

Picture Load(const std::filesystem::path& png) {
    Picture picture;
    std::ifstream file(png, std::ios::binary);
    char signature[8] = {};
    file.read(signature, 8);
    // IMG_Load reads other formats too, so the signature is what proves a PNG; a missing file
    // leaves the eight bytes zero and fails here as well.
    if (std::string(signature, 8) != "\x89PNG\r\n\x1a\n") return picture;
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) return picture;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return picture;
    picture.width = rgb->w;
    picture.height = rgb->h;
    // Rows are stepped by pitch, since a surface may pad them, and the mask clears the byte RGB888
    // leaves unused so that pixels compare equal to plain 0xRRGGBB values.
    for (int y = 0; y < rgb->h; ++y)
        for (int x = 0; x < rgb->w; ++x)
            picture.pixels.push_back(static_cast<const Uint32*>(rgb->pixels)[y * rgb->pitch / 4 + x] & 0xFFFFFFu);
    SDL_FreeSurface(rgb);
    return picture;
}

// Counts exact matches, so the blended pixels along smoothed edges are left out.
size_t CountOf(const Picture& picture, Uint32 colour) {
    return static_cast<size_t>(std::count(picture.pixels.begin(), picture.pixels.end(), colour));
}

TEST(ProgressReportChartTest, ShowsTheCoinsCurveThePurchasesTheAxesAndTheLabels) {
    Testing::TempFolder temp;
    ProgressReport report;
    // Coins grow with the square of the minute, 1000, 4000, 9000 and so on to 36000, so the curve
    // must end far above where it starts.
    for (int minute = 1; minute <= 6; ++minute) report.AddMinute(60.0 * minute, 1000 * minute * minute);
    report.AddPurchase({30.0, "airplane", 0, 1, 10});
    report.AddPurchase({95.0, "destination", 0, 2, 100});
    report.AddPurchase({200.0, "zone", 0, 1, 1000});
    report.AddPurchase({330.0, "map", 1, 1, 5000});
    report.SetPlayed(360.0);
    const auto png = temp.path() / ProgressReportChart::kPngFileName;
    std::string error;
    ASSERT_TRUE(ProgressReportChart::Write(report, png, FLYWAYS_ASSETS_DIR, error)) << error;

    const Picture picture = Load(png);
    ASSERT_EQ(picture.width, ProgressReportChart::kWidth) << "a PNG of the chart's size";
    ASSERT_EQ(picture.height, ProgressReportChart::kHeight);
    EXPECT_GT(CountOf(picture, 0x209678u), 300u) << "the coins curve and its legend";
    EXPECT_GT(CountOf(picture, 0x3465C8u), 100u) << "the destination mark";
    EXPECT_GT(CountOf(picture, 0xEB8C1Eu), 300u) << "the zone mark";
    EXPECT_GT(CountOf(picture, 0xCD2D3Cu), 300u) << "the map mark";
    EXPECT_GT(CountOf(picture, 0x282830u), 2000u) << "axes and text";
    // Text is smoothed: labels bring many shades between ink and paper.
    const std::set<Uint32> shades(picture.pixels.begin(), picture.pixels.end());
    EXPECT_GT(shades.size(), 50u);
    // The curve climbs: later minutes stand higher (smaller y) than earlier ones.
    const auto highestCoins = [&](int fromX, int toX) {
        // Going from the top row down makes the first hit the highest; a strip without the colour
        // gives the picture's height, which ranks as lowest.
        for (int y = 0; y < picture.height; ++y)
            for (int x = fromX; x < toX; ++x)
                if (picture.At(x, y) == 0x209678u) return y;
        return picture.height;
    };
    EXPECT_LT(highestCoins(800, 950), highestCoins(120, 300));
}

TEST(ProgressReportChartTest, AnEmptyReportStillGivesAChartAndABadPathAnError) {
    Testing::TempFolder temp;
    ProgressReport report;
    std::string error;
    ASSERT_TRUE(ProgressReportChart::Write(report, temp.path() / "empty.png", FLYWAYS_ASSETS_DIR, error)) << error;
    EXPECT_EQ(Load(temp.path() / "empty.png").width, ProgressReportChart::kWidth);

    EXPECT_FALSE(ProgressReportChart::Write(report, "/nonexistent-folder/report.png", FLYWAYS_ASSETS_DIR, error));
    EXPECT_NE(error.find("/nonexistent-folder/report.png"), std::string::npos) << error;
}

#ifdef FLYWAYS_APP
TEST(ProgressReportChartTest, TheBotsRunWritesTheChartBesideItsCsv) {
    Testing::TempFolder temp;
    // The single quotes keep paths with spaces whole in the shell, and both output streams go to a
    // file in the temporary folder.
    const std::string command = std::string("'") + FLYWAYS_APP + "' --headless --autoplay 150 --seed 3 --data-dir '" +
                                temp.path().string() + "' >'" + (temp.path() / "out.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(temp.path() / ProgressReport::kCsvFileName));
    const Picture picture = Load(temp.path() / ProgressReportChart::kPngFileName);
    ASSERT_EQ(picture.width, ProgressReportChart::kWidth);
    ASSERT_EQ(picture.height, ProgressReportChart::kHeight);
    EXPECT_GT(CountOf(picture, 0x209678u), 300u) << "two minutes of coins";
    EXPECT_GT(CountOf(picture, 0x3465C8u), 50u) << "the bot buys destinations within its first minutes";
}
#endif

}  // namespace

#endif
