#pragma once

namespace App {

struct CommandLine;

// The program without --headless: the game window, a screenshot run, or, on a machine without a
// display, the bot instead. Gives the process's exit code.
class WindowMode {
public:
    // Game time the bot plays when there is no display to open the window on.
    static constexpr double kFallbackSeconds = 60.0;

    static int Run(const CommandLine& line);

private:
    static int RunWindow(const CommandLine& line);
    static int RunWithoutDisplay(const CommandLine& line);
};

}  // namespace App
