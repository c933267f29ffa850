#pragma once

namespace App {

struct CommandLine;

// The game without a window: a scenario script, the bot, or a plain boot to the play scene.
// Gives the process's exit code.
class HeadlessRun {
public:
    static int Run(const CommandLine& line);

private:
    static int RunScript(const CommandLine& line);
    static int RunAutoplay(const CommandLine& line);
    static int RunBoot(const CommandLine& line);
};

}  // namespace App
