#pragma once

#include "app/headless/ProgressReport.h"

namespace App {

struct CommandLine;

// The game without a window: a scenario script, the bot, or a plain boot to the play scene.
// Gives the process's exit code.
class HeadlessRun {
public:
    // `chart`, when set, also draws the bot's report next to its CSV.
    static int Run(const CommandLine& line, const ReportChart& chart = {});

private:
    static int RunScript(const CommandLine& line);
    static int RunAutoplay(const CommandLine& line, const ReportChart& chart);
    static int RunBoot(const CommandLine& line);
};

}  // namespace App
