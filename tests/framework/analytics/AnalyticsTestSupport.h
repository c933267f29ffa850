/*
 * Provides two test doubles: a sink that stores analytics records and a guard that captures log
 * output. Tests hand the first to the code under test, and create the second before the action
 * whose log lines they want to inspect.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/analytics/AnalyticsRecord.h"
#include "framework/analytics/IAnalyticsSink.h"
#include "platform/core/Log.h"

namespace Testing {

// Keeps the records it is sent; its dependency answer is whatever the test sets.
class RecordingSink final : public Helpers::Analytics::IAnalyticsSink {
public:
    std::vector<Helpers::Analytics::AnalyticsRecord> records;
    // Returned unchanged by CheckDependencies; set it before the code under test asks.
    std::string dependencyProblem;
    bool debug = false;

    void Send(const Helpers::Analytics::AnalyticsRecord& record) override { records.push_back(record); }
    std::string CheckDependencies() override { return dependencyProblem; }
    void SetDebugLogging(bool value) override { debug = value; }

    // "service/event" of each record, in order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& record : records) names.push_back(record.Service + "/" + record.Event);
        return names;
    }
    // Hands over the records and leaves the sink empty for the next step.
    std::vector<Helpers::Analytics::AnalyticsRecord> Take() { return std::exchange(records, {}); }
};

// Collects the log's lines while it lives.
class LogCapture {
public:
    struct Line {
        Platform::LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;

    // Replaces the current log sink and keeps the old one. Lines are not passed on, so an outer
    // capture misses what an inner one collects.
    LogCapture()
        : previous_(Platform::Log::SetSink([this](Platform::LogLevel level, std::string_view text) {
              lines.push_back({level, std::string(text)});
          })) {}
    // Puts the previous sink back, so nested captures have to end in reverse order, as scopes do.
    ~LogCapture() { Platform::Log::SetSink(std::move(previous_)); }
    // The installed sink holds this object's address, so a copy would not receive any lines and
    // would restore the sink a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Counts lines, not occurrences: a line containing the part twice counts once.
    size_t Count(std::string_view part) const {
        size_t count = 0;
        for (const auto& line : lines)
            if (line.text.find(part) != std::string::npos) ++count;
        return count;
    }

private:
    Platform::Log::Sink previous_;
};

}  // namespace Testing
