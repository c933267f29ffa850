#include <cstdio>
#include <optional>

#include "app/headless/CommandLine.h"
#include "app/headless/HeadlessRun.h"
#include "platform/core/Log.h"

// The window part (app/window/) is built where SDL is; without it only the headless game runs.
#ifdef FLYWAYS_WINDOW_MODE
#include "app/window/ProgressReportChart.h"
#include "app/window/WindowMode.h"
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
