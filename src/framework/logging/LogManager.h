#pragma once

#include <exception>
#include <optional>
#include <string_view>

#include "platform/core/Log.h"

namespace Helpers::Logging {

// The game's logging facade. A line reads "[tag] message" with a tag and " message" (with the
// leading blank) without one. The context names the object a line is about; the platform log has
// nowhere to show it, so it does not change the line.
class LogManager {
public:
    using Tag = std::optional<std::string_view>;

    static void Debug(std::string_view message, Tag tag = std::nullopt, const void* context = nullptr);
    static void Info(std::string_view message, Tag tag = std::nullopt, const void* context = nullptr);
    static void Warning(std::string_view message, Tag tag = std::nullopt, const void* context = nullptr);
    static void Error(std::string_view message, Tag tag = std::nullopt, const void* context = nullptr);
    static void Exception(std::string_view message, Tag tag = std::nullopt, const void* context = nullptr);
    static void Exception(const std::exception& error, Tag tag = std::nullopt, const void* context = nullptr);

    // The written line, exactly as the facade writes it.
    static std::string Format(std::string_view message, Tag tag);

private:
    static void Write(Platform::LogLevel level, std::string_view message, Tag tag);
};

}  // namespace Helpers::Logging
