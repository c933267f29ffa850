#if defined(FLYWAYS_HAS_SDL) && defined(FLYWAYS_APP)

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TempFolder.h"

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

Rgb PaletteColour(const nlohmann::json& palette, const std::string& key) {
    const std::string hex = palette.at(key).get<std::string>();
    return {std::stoi(hex.substr(1, 2), nullptr, 16), std::stoi(hex.substr(3, 2), nullptr, 16),
            std::stoi(hex.substr(5, 2), nullptr, 16)};
}

// A colour with its alpha (the palette's #RRGGBBAA) laid over another.
Rgb Over(const nlohmann::json& palette, const std::string& key, Rgb below) {
    const std::string hex = palette.at(key).get<std::string>();
    const double alpha = std::stoi(hex.substr(7, 2), nullptr, 16) / 255.0;
    const Rgb top = PaletteColour(palette, key);
    const auto mix = [alpha](int a, int b) { return static_cast<int>(a * alpha + b * (1.0 - alpha) + 0.5); };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b)};
}

// Shares of the picture in the ocean's colour and in the land's (the land beyond the map, the
// map's land, its bought zones and its locked zones under their veil), of the light or the dark
// palette, whichever covers more.
struct MapShares {
    double ocean = 0.0;
    double land = 0.0;
    long seeThrough = 0;  // pixels not wholly opaque
};

MapShares SharesOf(const std::filesystem::path& png) {
    std::ifstream file(std::filesystem::path(FLYWAYS_ASSETS_DIR) / "palettes" / "MapColors.json");
    const auto palette = nlohmann::json::parse(file);
    struct Mode {
        Rgb ocean;
        std::array<Rgb, 4> land;
    };
    std::array<Mode, 2> modes;
    for (size_t i = 0; i < 2; ++i) {
        const std::string mode = i == 0 ? "_sun_" : "_night_";
        const Rgb land = PaletteColour(palette, mode + "destinationLockColor");
        modes[i] = {PaletteColour(palette, mode + "oceanColor"),
                    {PaletteColour(palette, mode + "landsGrey"), land,
                     PaletteColour(palette, mode + "destinationUnlockColor"),
                     Over(palette, mode + "zoneLockColor", land)}};
    }
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) return {};
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!picture) return {};
    // Smoothed edges and the drawing's rounding stay within a few steps of the colour.
    const auto near = [](const Uint8* pixel, const Rgb& colour) {
        return std::abs(pixel[0] - colour.r) <= 6 && std::abs(pixel[1] - colour.g) <= 6 &&
               std::abs(pixel[2] - colour.b) <= 6;
    };
    std::array<std::array<long, 2>, 2> counts{};  // per mode: ocean, land
    long seeThrough = 0;
    for (int y = 0; y < picture->h; ++y) {
        const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
        for (int x = 0; x < picture->w; ++x) {
            const Uint8* pixel = row + x * 4;
            seeThrough += pixel[3] != 255;
            for (size_t mode = 0; mode < 2; ++mode) {
                counts[mode][0] += near(pixel, modes[mode].ocean);
                bool land = false;
                for (const Rgb& colour : modes[mode].land) land = land || near(pixel, colour);
                counts[mode][1] += land;
            }
        }
    }
    const double pixels = static_cast<double>(picture->w) * picture->h;
    SDL_FreeSurface(picture);
    const size_t mode = counts[0][0] + counts[0][1] >= counts[1][0] + counts[1][1] ? 0 : 1;
    return {counts[mode][0] / pixels, counts[mode][1] / pixels, seeThrough};
}

int RunGame(const std::string& arguments, const std::filesystem::path& output) {
    const std::string command = std::string("'") + FLYWAYS_APP + "' " + arguments + " >'" + output.string() + "' 2>&1";
    return std::system(command.c_str());
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ShotCase {
    const char* name;
    double seconds;
    // Script lines played before the picture, if any.
    const char* script;
};

class WindowScreenshotTest : public ::testing::TestWithParam<ShotCase> {};

// The program's own screenshot run shows the map: ocean and land fill most of the picture, and
// each of them a fair part (not a blank frame of one colour, nor a garbled one of none).
TEST_P(WindowScreenshotTest, PictureShowsTheMap) {
    const ShotCase& shot = GetParam();
    Testing::TempFolder temp;
    const std::filesystem::path png = temp.path() / "shot.png";
    std::string arguments = "--screenshot '" + png.string() + "' --after " + std::to_string(shot.seconds) +
                            " --seed 2 --data-dir '" + (temp.path() / "data").string() + "'";
    if (shot.script) {
        std::ofstream(temp.path() / "script.txt") << shot.script;
        arguments += " --script '" + (temp.path() / "script.txt").string() + "'";
    }
    ASSERT_EQ(RunGame(arguments, temp.path() / "out.txt"), 0) << Read(temp.path() / "out.txt");
    ASSERT_TRUE(std::filesystem::exists(png)) << Read(temp.path() / "out.txt");

    const MapShares shares = SharesOf(png);
    const std::string seen = "ocean " + std::to_string(shares.ocean) + ", land " + std::to_string(shares.land);
    EXPECT_GE(shares.ocean + shares.land, 0.75) << seen;
    EXPECT_GE(shares.ocean, 0.1) << seen;
    EXPECT_GE(shares.land, 0.1) << seen;
    EXPECT_EQ(shares.seeThrough, 0) << "a screenshot is opaque";
}

INSTANTIATE_TEST_SUITE_P(Games, WindowScreenshotTest,
                         ::testing::Values(ShotCase{"NewPlayerAfter5s", 5.0, nullptr},
                                           // A player who kept tapping the map for two minutes,
                                           // with the boosts' popups kept away from the picture.
                                           ShotCase{"LaterGameAfter120s", 120.0,
                                                    "offer-popup busy\n"
                                                    "advance 2\n"
                                                    "tap-screen 540 1100\nadvance 30\n"
                                                    "tap-screen 540 1100\nadvance 30\n"
                                                    "tap-screen 540 1100\nadvance 30\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#endif
