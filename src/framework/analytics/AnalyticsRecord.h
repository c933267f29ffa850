#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Helpers::Analytics {

// One call to an outside analytics service, as the game made it.
struct AnalyticsRecord {
    // The services the game reports to.
    static constexpr const char* kPublisher = "publisher";      // the publisher SDK's analytics
    static constexpr const char* kAnalytics = "analytics";      // the analytics and crash-reporting service
    static constexpr const char* kCrashLog = "crash_log";       // that service's crash-report log
    static constexpr const char* kAttribution = "attribution";  // the install-attribution service

    std::string Service;
    std::string Event;
    std::optional<int32_t> Level;  // the level the call carries, if it carries one
    nlohmann::ordered_json Parameters = nlohmann::ordered_json::object();
};

}  // namespace Helpers::Analytics
