#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace Platform {

enum class LogLevel { Log, Warning, Error, Exception };

// The platform log: every line the game writes ends up here. By default it goes to standard
// error; a back end or a test may install its own sink for the process.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view text);
    // What standard error shows when no sink is installed, and what a sink that passes lines on to
    // it writes: "level:text", for lines of `StandardErrorLevel` and above.
    static void WriteToStandardError(LogLevel level, std::string_view text);
    static void SetStandardErrorLevel(LogLevel level);
    static LogLevel StandardErrorLevel();
    // A level by its name ("log", "warning", "error", "exception").
    [[nodiscard]] static std::optional<LogLevel> LevelNamed(std::string_view name);
    // Installs a sink and returns the previous one, so a test can put it back.
    static Sink SetSink(Sink sink);
    static std::string_view LevelName(LogLevel level);
};

}  // namespace Platform
