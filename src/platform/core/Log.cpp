#include "platform/core/Log.h"

#include <cstdio>
#include <utility>

namespace Platform {

namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (const auto& sink = CurrentSink()) {
        sink(level, text);
        return;
    }
    const auto name = LevelName(level);
    std::fprintf(stderr, "%.*s:%.*s\n", static_cast<int>(name.size()), name.data(), static_cast<int>(text.size()),
                 text.data());
}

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
