#pragma once

#include <functional>
#include <string_view>

namespace Platform {

enum class LogLevel { Log, Warning, Error, Exception };

// The platform log: every line the game writes ends up here. By default it goes to standard
// error; a back end or a test may install its own sink for the process.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view text);
    // Installs a sink and returns the previous one, so a test can put it back.
    static Sink SetSink(Sink sink);
    static std::string_view LevelName(LogLevel level);
};

}  // namespace Platform
