#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/headless/WindowArguments.h"
#include "game/flow/GameOptions.h"
#include "platform/core/Log.h"

namespace App {

// The program's arguments, checked. Parse prints the problem itself and gives nothing when the
// arguments cannot be used.
struct CommandLine {
    // The exit codes of the program (docs/scenarios.md lists them): 0 when all went well, 1 when the
    // game failed (it never reached play, it logged an exception, its saved progress cannot be read,
    // a report could not be written), 2 for arguments or a script line that cannot be carried out,
    // 3 when the game's progress could not be saved.
    static constexpr int kGameFailedExitCode = 1;
    static constexpr int kUsageExitCode = 2;
    static constexpr int kSaveFailedExitCode = 3;
    // The longest a run may ask the game to play: a year of game time.
    static constexpr double kMaxPlaySeconds = 365.0 * 24.0 * 3600.0;

    bool headless = false;
    bool help = false;
    // Its assets folder is the checked --assets-dir; without one it is left empty, for the program
    // to find (AssetsFolder::Find).
    Game::Flow::GameOptions options;
    // A scenario script's file, or "-" for standard input.
    std::optional<std::string> script;
    // Seconds of game time for the bot to play.
    std::optional<double> autoplaySeconds;
    // Without a script or the bot: frames to run (default: until the play scene is reached).
    std::optional<int64_t> frames;
    // The least level of the log lines shown on standard error.
    Platform::LogLevel logLevel = Platform::LogLevel::Warning;
    // Without --headless: the window's own arguments.
    WindowArguments window;

    [[nodiscard]] static std::optional<CommandLine> Parse(int argc, char** argv);
    static const char* Usage();
};

}  // namespace App
