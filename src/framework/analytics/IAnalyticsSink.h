#pragma once

#include <string>

#include "framework/analytics/AnalyticsRecord.h"

namespace Helpers::Analytics {

// Where the outside analytics services' calls end up.
class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;

    virtual void Send(const AnalyticsRecord& record) = 0;
    // Empty when the sink can take records; else why it cannot, in one line.
    virtual std::string CheckDependencies() = 0;
    // Debug logging shows every record in full.
    virtual void SetDebugLogging(bool debug) = 0;
};

}  // namespace Helpers::Analytics
