#include <cstdio>
#include <optional>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "platform/core/Log.h"

// The window front end provides `App::WindowMode::Run(const CommandLine&)` in app/WindowMode.h;
// until it is part of the build, only the headless game runs.
#if __has_include("app/WindowMode.h")
#include "app/ProgressReportChart.h"
#include "app/WindowMode.h"
#define FLYWAYS_WINDOW_MODE 1
#endif

int main(int argc, char** argv) {
    const std::optional<App::CommandLine> line = App::CommandLine::Parse(argc, argv);
    if (!line) {
        std::fputs(App::CommandLine::Usage(), stderr);
        return App::CommandLine::kUsageExitCode;
    }
    Platform::Log::SetStandardErrorLevel(line->logLevel);
    if (line->help) {
        std::fputs(App::CommandLine::Usage(), stdout);
        return 0;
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
