/*
 * Forwards the component's start to the analytics helper it was given.
 */
#include "game/flow/AnalyticsStarter.h"

#include "framework/analytics/AnalyticsServiceHelper.h"

namespace Game::Flow {

void AnalyticsStarter::Start() { _helper.Initialize(); }

}  // namespace Game::Flow
