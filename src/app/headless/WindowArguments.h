#pragma once

#include <filesystem>
#include <optional>

namespace App {

// What only the window takes from the command line: a screenshot run and the frame-time report.
struct WindowArguments {
    // Render offscreen on the fixed 1/60 s clock and write this PNG instead of opening a window.
    std::optional<std::filesystem::path> screenshot;
    // Seconds of game time before the screenshot (default 5).
    std::optional<double> after;
    // Print frame-time statistics to standard error every few seconds.
    bool stats = false;

    enum class Taken { No, Yes, Bad };
    // Takes `argv[i]` (and its value, moving `i` past it) when it is a window argument; Bad after
    // printing why it cannot be used.
    Taken Take(int argc, char** argv, int& i);
    // False after printing why the arguments do not go together (or with --headless).
    bool Check(bool headless) const;
};

}  // namespace App
