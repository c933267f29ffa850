#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/headless/WindowArguments.h"
#include "game/flow/GameOptions.h"

namespace App {

// The program's arguments, checked. Parse prints the problem itself and gives nothing when the
// arguments cannot be used.
struct CommandLine {
    static constexpr int kUsageExitCode = 2;

    bool headless = false;
    bool help = false;
    Game::Flow::GameOptions options;
    // A scenario script's file, or "-" for standard input.
    std::optional<std::string> script;
    // Seconds of game time for the bot to play.
    std::optional<double> autoplaySeconds;
    // Without a script or the bot: frames to run (default: until the play scene is reached).
    std::optional<int64_t> frames;
    // Without --headless: the window's own arguments.
    WindowArguments window;

    static std::optional<CommandLine> Parse(int argc, char** argv);
    static const char* Usage();
};

}  // namespace App
