#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/ads/AdResult.h"
#include "framework/ads/InterstitialRequest.h"
#include "framework/ads/RewardedRequest.h"
#include "framework/analytics/AnalyticsParameter.h"
#include "platform/core/Ref.h"

namespace Helpers::Analytics {

class IAnalyticsSink;

// The game's analytics facade: level progress, purchases and every named game event go to the
// publisher's analytics, each named event with the current level; the level milestones go to the
// install-attribution service. Level and purchase calls are also written to the log.
class AnalyticsManager {
public:
    // The levels whose completion is an attribution milestone.
    static constexpr std::array<int32_t, 5> kMilestoneLevels{9, 19, 29, 39, 49};

    // Becomes the instance. `attributionTokens` maps a milestone level to its event token; an
    // empty map sends no milestones. The sink must outlive the manager.
    AnalyticsManager(IAnalyticsSink& sink, std::map<int32_t, std::string> attributionTokens);
    ~AnalyticsManager();
    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;

    // The manager made last, while it lives.
    static AnalyticsManager* Instance() { return _instance.Get(); }
    // A weak handle to this manager: empty once it is destroyed.
    Platform::Ref<AnalyticsManager> Handle() { return {this, _life}; }

    // The level attached to every named event; 0 until the level manager sets it.
    void SetLevel(int32_t level) { _level = level; }
    int32_t Level() const { return _level; }

    void LevelStarted(int32_t level);
    // Also sends the attribution milestone of the level, if it is one.
    void LevelCompleted(int32_t level);
    void LevelFailed(int32_t level);
    void AirPlanePurchased(int32_t amount);
    void DestinationPurchased(int32_t amount);
    void IncomePurchased(int32_t amount);
    void MergePurchased(int32_t amount);
    void DarkModePurchased();
    void LightModePurchased();

    // A named event with the current level and no parameters.
    void Event(std::string_view eventName);
    void InterstitialImpression(const Helpers::Ads::InterstitialRequest& request);
    void RewardedImpression(const Helpers::Ads::RewardedRequest& request);
    // Completed and skipped advertisements are reported; other results are not.
    void RewardedResult(const Helpers::Ads::RewardedRequest& request, Helpers::Ads::AdResult result);

    // The diagnostic log's text of an event: "<name> event sent!" and, with parameters, a
    // "With parameters:" line and one "<id>: <value>" line each; every line ends in a line break.
    static std::string LogEventText(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters);

private:
    using TextParameters = std::vector<std::pair<std::string_view, std::string>>;

    void LogEvent(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters);
    // A level or purchase call of the publisher's analytics, with its diagnostic log line.
    void SendCall(std::string_view eventName, std::optional<int32_t> level, const AnalyticsParameter& parameter);
    void SendNamed(std::string_view eventName, const TextParameters& parameters);

    static Platform::Ref<AnalyticsManager> _instance;
    std::shared_ptr<Platform::Lifeline> _life = std::make_shared<Platform::Lifeline>();

    IAnalyticsSink& _sink;
    std::map<int32_t, std::string> _attributionTokens;
    int32_t _level = 0;
};

}  // namespace Helpers::Analytics
