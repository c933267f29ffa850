/*
 * Writes each record to the log and then, as one JSON line, to a file opened on first need. Send
 * and CheckDependencies both go through Open, which remembers success or failure, so a failed file
 * is not tried again. Fail is the one way into the failed state, and nothing here leaves it: from
 * then on records go to the log only.
 */
#include "framework/analytics/AnalyticsJournal.h"

#include <cerrno>
#include <cstring>

#include "framework/logging/LogManager.h"
#include "platform/core/Time.h"
#include "platform/json/JsonText.h"

namespace Helpers::Analytics {

using Helpers::Logging::LogManager;
using Json = nlohmann::ordered_json;

AnalyticsJournal::AnalyticsJournal(std::filesystem::path file, const Platform::Time& time)
    : file_(std::move(file)), time_(time) {}

std::string AnalyticsJournal::Line(const AnalyticsRecord& record) const {
    Json line = Json::object();
    line["time"] = time_.unscaledTime;
    line["service"] = record.Service;
    line["event"] = record.Event;
    // A missing level is written as null, not left out, so every line has the same five keys.
    line["level"] = record.Level ? Json(*record.Level) : Json(nullptr);
    line["parameters"] = record.Parameters.is_object() ? record.Parameters : Json::object();
    return Platform::JsonText::Dump(line);
}

void AnalyticsJournal::Send(const AnalyticsRecord& record) {
    const std::string line = Line(record);
    if (debug_) {
        LogManager::Debug(line, kTag);
    } else {
        std::string summary = record.Service + ": " + record.Event;
        if (record.Level) summary += " level " + std::to_string(*record.Level);
        if (record.Parameters.is_object() && !record.Parameters.empty())
            summary += " " + Platform::JsonText::Dump(record.Parameters);
        LogManager::Info(summary, kTag);
    }
    if (!Open()) return;
    out_ << line << '\n';
    // Flushing empties the stream's buffer, so a failed write shows in the check below, at this
    // record and not at a later one.
    out_.flush();
    if (!out_) Fail("cannot write " + file_.string() + ": " + std::strerror(errno));
}

std::string AnalyticsJournal::CheckDependencies() { return Open() ? std::string() : problem_; }

bool AnalyticsJournal::Open() {
    if (opened_) return true;
    if (failed_) return false;
    std::error_code error;
    // This overload reports through the error code and does not throw; a folder that cannot be
    // made shows up when the open below fails.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
    // A FIFO or a device in the journal's place would hold up the boot, waiting for a reader.
    const auto status = std::filesystem::symlink_status(file_, error);
    // A path with nothing there passes, as the open creates the file. A symbolic link is refused,
    // even one to a regular file, because its status is read without following it.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        Fail(file_.string() + " is no regular file");
        return false;
    }
    out_.open(file_, std::ios::out | std::ios::app | std::ios::binary);
    if (!out_) {
        Fail("cannot open " + file_.string() + ": " + std::strerror(errno));
        return false;
    }
    opened_ = true;
    return true;
}

void AnalyticsJournal::Fail(const std::string& why) {
    opened_ = false;
    failed_ = true;
    problem_ = why;
    out_.close();
    LogManager::Error("Analytics records are kept in the log only: " + why, kTag);
}

}  // namespace Helpers::Analytics
