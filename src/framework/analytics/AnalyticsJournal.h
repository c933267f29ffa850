#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/analytics/IAnalyticsSink.h"

namespace Platform {
struct Time;
}

namespace Helpers::Analytics {

// Keeps every analytics call in two places: one JSON object per line appended to a file
// ("analytics.jsonl" in the data folder), flushed after each, and one line in the log.
//
//   {"time":12.5,"service":"publisher","event":"level_started","level":3,"parameters":{}}
//
// `time` is real seconds since start-up. A file that cannot be opened or written is reported
// once; the log still gets every record.
class AnalyticsJournal final : public IAnalyticsSink {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr std::string_view kTag = "Analytics";

    AnalyticsJournal(std::filesystem::path file, const Platform::Time& time);

    void Send(const AnalyticsRecord& record) override;
    std::string CheckDependencies() override;
    void SetDebugLogging(bool debug) override { debug_ = debug; }

    const std::filesystem::path& File() const { return file_; }
    // The line a record becomes in the file.
    std::string Line(const AnalyticsRecord& record) const;

private:
    [[nodiscard]] bool Open();
    void Fail(const std::string& why);

    std::filesystem::path file_;
    const Platform::Time& time_;
    std::ofstream out_;
    bool opened_ = false;
    bool failed_ = false;
    std::string problem_;
    bool debug_ = false;
};

}  // namespace Helpers::Analytics
