/*
 * Builds one text line from a message and an optional tag and hands it to the platform log. The
 * public methods choose the level and share Write, which calls Format. An exception object is
 * reduced to its what() text first.
 */
#include "framework/logging/LogManager.h"

#include <string>

namespace Helpers::Logging {

std::string LogManager::Format(std::string_view message, Tag tag) {
    std::string line;
    if (tag) {
        // The 3 covers two brackets and the blank: tag "Ads" with message "ready" reserves 3 + 5 +
        // 3 = 11, the length of "[Ads] ready".
        line.reserve(tag->size() + message.size() + 3);
        line += '[';
        line += *tag;
        line += ']';
    }
    line += ' ';
    line += message;
    return line;
}

void LogManager::Write(Platform::LogLevel level, std::string_view message, Tag tag) {
    Platform::Log::Write(level, Format(message, tag));
}

void LogManager::Debug(std::string_view message, Tag tag, const void*) { Write(Platform::LogLevel::Log, message, tag); }

// Uses the same level as Debug, so the level does not tell the two apart.
void LogManager::Info(std::string_view message, Tag tag, const void*) { Write(Platform::LogLevel::Log, message, tag); }

void LogManager::Warning(std::string_view message, Tag tag, const void*) {
    Write(Platform::LogLevel::Warning, message, tag);
}

void LogManager::Error(std::string_view message, Tag tag, const void*) {
    Write(Platform::LogLevel::Error, message, tag);
}

void LogManager::Exception(std::string_view message, Tag tag, const void*) {
    Write(Platform::LogLevel::Exception, message, tag);
}

void LogManager::Exception(const std::exception& error, Tag tag, const void* context) {
    Exception(std::string_view(error.what()), tag, context);
}

}  // namespace Helpers::Logging
