#pragma once

#include "platform/core/Component.h"

namespace Helpers::Analytics {
class AnalyticsServiceHelper;
}

namespace Game::Flow {

// Starts the crash-reporting and analytics service on the first frame of the run.
class AnalyticsStarter : public Platform::Component {
public:
    explicit AnalyticsStarter(Helpers::Analytics::AnalyticsServiceHelper& helper) : _helper(helper) {}

protected:
    void Start() override;

private:
    Helpers::Analytics::AnalyticsServiceHelper& _helper;
};

}  // namespace Game::Flow
