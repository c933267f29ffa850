/*
 * Turns the game's calls into records for the sink, along two paths. Level and purchase calls go
 * through SendCall, which carries the level its caller gives, or none, and also writes the event's
 * text to the log. Named events and advertisement events go through SendNamed, which attaches the
 * stored _level and writes no log text itself. Completing a level can add a second record, for the
 * attribution service.
 */
#include "framework/analytics/AnalyticsManager.h"

#include "framework/analytics/AnalyticsEventNames.h"
#include "framework/analytics/AnalyticsRecord.h"
#include "framework/analytics/IAnalyticsSink.h"
#include "framework/logging/LogManager.h"

namespace Helpers::Analytics {

using Helpers::Ads::AdResult;
using Helpers::Logging::LogManager;
using Names = AnalyticsEventNames;
using Json = nlohmann::ordered_json;

Platform::Ref<AnalyticsManager> AnalyticsManager::_instance;

namespace {

// Keeps the type of the value: an integer becomes a JSON number, not text.
Json ToJson(const AnalyticsParameter& parameter) {
    return std::visit([](const auto& value) { return Json(value); }, parameter.Object());
}

}  // namespace

AnalyticsManager::AnalyticsManager(IAnalyticsSink& sink, std::map<int32_t, std::string> attributionTokens)
    : _sink(sink), _attributionTokens(std::move(attributionTokens)) {
    // The newest manager replaces any earlier one as the instance. _life can be shared here
    // already, as default member initializers run before the constructor's body.
    _instance = Handle();
}

// Handles share the lifeline and can keep it allocated after this, so it is the flag that tells
// them the manager is gone. _instance is one of these handles; no earlier manager is put back in
// its place.
AnalyticsManager::~AnalyticsManager() { _life->alive = false; }

// For LevelStarted(3) the text is "level_started event sent!", "With parameters:" and
// "level_index: 3", each on its own line.
std::string AnalyticsManager::LogEventText(std::string_view eventName,
                                           const std::vector<AnalyticsParameter>& parameters) {
    std::string text;
    text += eventName;
    text += " event sent!\n";
    if (!parameters.empty()) {
        text += "With parameters:\n";
        for (const auto& parameter : parameters) {
            text += parameter.Id;
            text += ": ";
            text += parameter.ValueText();
            text += '\n';
        }
    }
    return text;
}

void AnalyticsManager::LogEvent(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters) {
    LogManager::Info(LogEventText(eventName, parameters));
}

void AnalyticsManager::SendCall(std::string_view eventName, std::optional<int32_t> level,
                                const AnalyticsParameter& parameter) {
    AnalyticsRecord record{AnalyticsRecord::kPublisher, std::string(eventName), level};
    record.Parameters[parameter.Id] = ToJson(parameter);
    _sink.Send(record);
    LogEvent(eventName, {parameter});
}

void AnalyticsManager::SendNamed(std::string_view eventName, const TextParameters& parameters) {
    // The level is always filled in here, so a named event sent before the first SetLevel carries
    // level 0, not an absent level.
    AnalyticsRecord record{AnalyticsRecord::kPublisher, std::string(eventName), _level};
    for (const auto& [id, value] : parameters) record.Parameters[std::string(id)] = value;
    _sink.Send(record);
}

void AnalyticsManager::LevelStarted(int32_t level) {
    SendCall(Names::LevelStarted, level, {std::string(Names::LevelIndexParameter), level});
}

void AnalyticsManager::LevelCompleted(int32_t level) {
    SendCall(Names::LevelCompleted, level, {std::string(Names::LevelIndexParameter), level});
    // The map alone decides what counts as a milestone; kMilestoneLevels is not consulted. With a
    // token stored for 19, LevelCompleted(19) sends level_completed and then an attribution record
    // whose event name is that token.
    const auto token = _attributionTokens.find(level);
    if (token == _attributionTokens.end()) return;
    _sink.Send(AnalyticsRecord{AnalyticsRecord::kAttribution, token->second, level});
}

void AnalyticsManager::LevelFailed(int32_t level) {
    SendCall(Names::LevelFailed, level, {std::string(Names::LevelIndexParameter), level});
}

void AnalyticsManager::AirPlanePurchased(int32_t amount) {
    // Purchase calls pass no level, even when _level is set; the amount travels as the only
    // parameter.
    SendCall(Names::AirPlaneAmount, std::nullopt, {std::string(Names::AmountParameter), amount});
}

void AnalyticsManager::DestinationPurchased(int32_t amount) {
    SendCall(Names::DestinationAmount, std::nullopt, {std::string(Names::AmountParameter), amount});
}

void AnalyticsManager::IncomePurchased(int32_t amount) {
    SendCall(Names::IncomeAmount, std::nullopt, {std::string(Names::AmountParameter), amount});
}

void AnalyticsManager::MergePurchased(int32_t amount) {
    SendCall(Names::MergeAmount, std::nullopt, {std::string(Names::AmountParameter), amount});
}

void AnalyticsManager::DarkModePurchased() {
    // This purchase has no amount, but SendCall needs a parameter, so a constant 1 is sent.
    SendCall(Names::DarkMode, std::nullopt, {std::string(Names::ValueParameter), int32_t{1}});
}

void AnalyticsManager::LightModePurchased() {
    SendCall(Names::LightMode, std::nullopt, {std::string(Names::ValueParameter), int32_t{1}});
}

void AnalyticsManager::Event(std::string_view eventName) { SendNamed(eventName, {}); }

void AnalyticsManager::InterstitialImpression(const Helpers::Ads::InterstitialRequest& request) {
    SendNamed(Names::InterImpression, {{Names::SourceParameter, request.Source}});
}

void AnalyticsManager::RewardedImpression(const Helpers::Ads::RewardedRequest& request) {
    SendNamed(Names::RewardedImpression,
              {{Names::SourceParameter, request.Source}, {Names::RewardParameter, request.RewardType}});
}

void AnalyticsManager::RewardedResult(const Helpers::Ads::RewardedRequest& request, AdResult result) {
    std::string_view eventName;
    if (result == AdResult::Completed)
        eventName = Names::RewardedCompleted;
    else if (result == AdResult::Skipped)
        eventName = Names::RewardedSkipped;
    else
        return;
    SendNamed(eventName, {{Names::SourceParameter, request.Source}, {Names::RewardParameter, request.RewardType}});
}

}  // namespace Helpers::Analytics
