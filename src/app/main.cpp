/*
 * Turns the command line into an exit code: it parses, answers a call for help, settles the assets
 * folder and hands over to the window or the headless run. The folder is written back into the
 * options first, so either mode receives it already resolved. FLYWAYS_WINDOW_MODE decides at build
 * time whether the window branch exists.
 */
#include <cstdio>
#include <optional>
#include <string>

#include "app/headless/AssetsFolder.h"
#include "app/headless/CommandLine.h"
#include "app/headless/HeadlessRun.h"
#include "platform/core/Log.h"

// The window part (app/window/) is built where SDL is; without it only the headless game runs.
#ifdef FLYWAYS_WINDOW_MODE
#include "app/window/ProgressReportChart.h"
#include "app/window/WindowMode.h"
#endif

int main(int argc, char** argv) {
    std::optional<App::CommandLine> line = App::CommandLine::Parse(argc, argv);
    if (!line) {
        std::fputs(App::CommandLine::Usage(), stderr);
        return App::CommandLine::kUsageExitCode;
    }
    Platform::Log::SetStandardErrorLevel(line->logLevel);
    // Help is answered before the search for assets, so it works without them, and goes to stdout
    // because here it is the wanted output.
    if (line->help) {
        std::fputs(App::CommandLine::Usage(), stdout);
        return 0;
    }
    // The search runs only for an empty folder; one that is already set is passed on unchecked.
    if (line->options.assetsFolder.empty()) {
        std::string looked;
        const auto found = App::AssetsFolder::Find(looked);
        if (!found) {
            std::fprintf(stderr, "flyways: the game's assets are not in %s; pass --assets-dir DIR\n", looked.c_str());
            return App::CommandLine::kGameFailedExitCode;
        }
        line->options.assetsFolder = *found;
    }
    if (!line->headless) {
#ifdef FLYWAYS_WINDOW_MODE
        return App::WindowMode::Run(*line);
#else
        std::fputs("flyways: this build runs headless only; pass --headless\n", stderr);
        std::fputs(App::CommandLine::Usage(), stderr);
        return App::CommandLine::kUsageExitCode;
#endif
    }
#ifdef FLYWAYS_WINDOW_MODE
    // With SDL at hand, the bot's report gets its chart too.
    return App::HeadlessRun::Run(*line, App::ProgressReportChart::Beside(line->options.assetsFolder));
#else
    return App::HeadlessRun::Run(*line);
#endif
}
