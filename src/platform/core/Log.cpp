/*
 * Sends each log line to the process-wide sink when one is set, otherwise to standard error. The
 * level filter sits on the standard error path alone, so a sink receives lines of every level.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <utility>

namespace Platform {

namespace {
// Built on first use, so code that logs during static initialisation finds it ready.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
LogLevel& ShownLevel() {
    static LogLevel level = LogLevel::Log;
    return level;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (const auto& sink = CurrentSink()) {
        sink(level, text);
        return;
    }
    WriteToStandardError(level, text);
}

void Log::WriteToStandardError(LogLevel level, std::string_view text) {
    // Relies on the order of the enumerators: with Warning shown, Log lines are dropped and Error
    // lines pass.
    if (level < ShownLevel()) return;
    const auto name = LevelName(level);
    std::fprintf(stderr, "%.*s:%.*s\n", static_cast<int>(name.size()), name.data(), static_cast<int>(text.size()),
                 text.data());
}

void Log::SetStandardErrorLevel(LogLevel level) { ShownLevel() = level; }

LogLevel Log::StandardErrorLevel() { return ShownLevel(); }

std::optional<LogLevel> Log::LevelNamed(std::string_view name) {
    for (const LogLevel level : {LogLevel::Log, LogLevel::Warning, LogLevel::Error, LogLevel::Exception})
        if (LevelName(level) == name) return level;
    return std::nullopt;
}

// An empty sink brings back standard error.
Log::Sink Log::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Log: return "log";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "log";
}

}  // namespace Platform
