#pragma once

namespace App {

struct CommandLine;

// A picture of the game after a given game time: the game runs on the fixed 1/60 s clock without
// a window (a scenario script first, when given), and its frame is drawn offscreen in software
// into a PNG. Gives the process's exit code.
class WindowScreenshot {
public:
    static constexpr double kDefaultSeconds = 5.0;

    static int Run(const CommandLine& line);
};

}  // namespace App
