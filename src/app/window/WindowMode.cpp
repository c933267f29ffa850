#include "app/window/WindowMode.h"

#include <SDL.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/headless/BootProblem.h"
#include "app/headless/CommandLine.h"
#include "app/headless/HeadlessRun.h"
#include "app/window/FrameStats.h"
#include "app/window/ProgressReportChart.h"
#include "app/window/WindowGame.h"
#include "app/window/WindowScreenshot.h"

namespace App {

namespace {

// SDL falls back on drivers that draw nowhere when there is no display; a window there is no
// window to the player. Asked for by name (SDL_VIDEODRIVER), they are what the caller wants.
bool ShowsNothing() {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked && *asked) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    return name == "offscreen" || name == "dummy";
}

}  // namespace

int WindowMode::Run(const CommandLine& line) {
    if (line.window.screenshot) return WindowScreenshot::Run(line);
    if (line.script) {
        std::fputs(
            "flyways: the window does not play scripts; use --headless --script, or --screenshot with --script\n",
            stderr);
        return CommandLine::kUsageExitCode;
    }
    return RunWindow(line);
}

int WindowMode::RunWindow(const CommandLine& line) {
    WindowGame::Options options;
    options.game = line.options;
    options.window.assetsFolder = line.options.assetsFolder;
    std::string error;
    auto game = WindowGame::Open(std::move(options), error);
    if (game && ShowsNothing()) {
        game.reset();
        error = "no display";
    }
    if (!game) {
        std::fprintf(stderr, "flyways: no window (%s); the bot plays headless instead\n", error.c_str());
        return RunWithoutDisplay(line);
    }
    FrameStats stats(stderr);
    game->Run(line.window.stats ? &stats : nullptr);
    // The window showed why the game could not start; the exit code says it too.
    if (const auto problem = BootProblem::Of(game->engine())) {
        std::fprintf(stderr, "flyways: the game did not start: %s\n", problem->c_str());
        return CommandLine::kGameFailedExitCode;
    }
    return 0;
}

int WindowMode::RunWithoutDisplay(const CommandLine& line) {
    CommandLine headless = line;
    headless.headless = true;
    if (!headless.autoplaySeconds) headless.autoplaySeconds = kFallbackSeconds;
    // The bot spends coins: without a data folder of the caller's choosing it plays in a new one,
    // never in the player's own save.
    if (headless.options.dataFolder.empty()) {
        std::error_code failed;
        const std::filesystem::path base = std::filesystem::temp_directory_path(failed);
        if (failed) {
            std::fprintf(stderr, "flyways: no folder for the bot to play in: %s\n", failed.message().c_str());
            return 1;
        }
        std::filesystem::path folder;
        for (int attempt = 0; attempt < 1000; ++attempt) {
            folder = base / ("flyways-bot-" + std::to_string(attempt));
            if (std::filesystem::create_directory(folder, failed)) break;
            folder.clear();
        }
        if (folder.empty()) {
            std::fputs("flyways: no folder for the bot to play in\n", stderr);
            return 1;
        }
        std::fprintf(stderr, "flyways: the bot plays in %s\n", folder.string().c_str());
        headless.options.dataFolder = folder;
    }
    return HeadlessRun::Run(headless, ProgressReportChart::Beside(headless.options.assetsFolder));
}

}  // namespace App
