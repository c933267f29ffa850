/*
 * Sends lines through each log function and compares the level and text that reach the platform's
 * log sink.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/logging/LogManager.h"

namespace {

using Helpers::Logging::LogManager;
using Platform::LogLevel;

// Owns its text, because the sink receives only a string_view; the defaulted comparison lets whole
// vectors be compared.
struct Line {
    LogLevel level;
    std::string text;
    friend bool operator==(const Line&, const Line&) = default;
};

TEST(LogManagerTest, WritesTaggedAndUntaggedLinesAtTheirLevels) {
    std::vector<Line> lines;
    auto previous = Platform::Log::SetSink([&](LogLevel level, std::string_view text) {
        lines.push_back({level, std::string(text)});
    });
    // Its address is passed as the context of one error, whose text comes out without any trace of
    // it.
    const int context = 0;

    LogManager::Debug("debug");
    LogManager::Info("Local Config Loaded!");
    LogManager::Warning("careful", "HapticManager");
    LogManager::Error("broken", "HapticManager", &context);
    LogManager::Exception("thrown");
    LogManager::Exception(std::runtime_error("what it said"), "HapticManager");
    LogManager::Info("empty tag", "");
    // Restored before the check, as the sink holds a reference to the local lines.
    Platform::Log::SetSink(std::move(previous));

    // A line without a tag starts with a bare space, while an empty tag still prints its brackets:
    // "[] empty tag". Debug and Info share LogLevel::Log, and an exception object contributes its
    // what() text.
    EXPECT_EQ(lines, (std::vector<Line>{
                         {LogLevel::Log, " debug"},
                         {LogLevel::Log, " Local Config Loaded!"},
                         {LogLevel::Warning, "[HapticManager] careful"},
                         {LogLevel::Error, "[HapticManager] broken"},
                         {LogLevel::Exception, " thrown"},
                         {LogLevel::Exception, "[HapticManager] what it said"},
                         {LogLevel::Log, "[] empty tag"},
                     }));
}

}  // namespace
