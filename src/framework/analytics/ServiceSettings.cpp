/*
 * Turns the text of the settings resource into the optional settings of the outside services. Load
 * fetches the text and FromText judges it, so a missing resource and a malformed one both end in
 * warnings and empty settings. The application key and the attribution tokens are checked apart,
 * so a fault in one leaves the other in force.
 */
#include "framework/analytics/ServiceSettings.h"

#include <nlohmann/json.hpp>

#include "framework/ads/AdManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/logging/LogManager.h"
#include "platform/json/JsonText.h"
#include "platform/resources/Resources.h"

namespace Helpers::Analytics {

using Helpers::Logging::LogManager;
using Json = nlohmann::ordered_json;

namespace {
constexpr std::string_view kTag = "ServiceSettings";
}

// Length and character set must both fit: "abc123" passes, "ABC123" and the five-character "abc12"
// do not.
bool ServiceSettings::IsValidEventToken(std::string_view token) {
    if (token.size() != 6) return false;
    for (const char c : token)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

ServiceSettings ServiceSettings::Load(const Platform::Resources& resources) {
    return FromText(resources.TryLoadText(kResourcePath));
}

ServiceSettings ServiceSettings::FromText(const std::optional<std::string>& text) {
    ServiceSettings settings;
    std::string problem;
    std::optional<Json> root;
    if (!text) {
        problem = "there is no " + std::string(kResourcePath);
    } else {
        root = Platform::JsonText::Parse(*text, &problem);
        // A text such as [] parses but has no keys to look up, so it is treated like one that did
        // not parse.
        if (root && !root->is_object()) {
            root.reset();
            problem = "it is not a JSON object";
        }
    }
    if (!root) {
        LogManager::Warning("Advertisements are off: no service settings (" + problem + ")", kTag);
        LogManager::Warning("Attribution milestones are off: no service settings (" + problem + ")", kTag);
        return settings;
    }

    const auto key = root->find("ad_mediation_app_key");
    // The order of the tests matters: the iterator may be read only when it is not the end, and
    // get_ref throws on a value that is not a string.
    if (key != root->end() && key->is_string() &&
        Helpers::Ads::AdManager::IsValidAppKey(key->get_ref<const std::string&>()))
        settings.AdMediationAppKey = key->get<std::string>();
    else
        LogManager::Warning(
            "Advertisements are off: ad_mediation_app_key is missing or not 9 lowercase hexadecimal digits", kTag);

    const auto tokens = root->find("attribution_tokens");
    std::map<int32_t, std::string> found;
    std::string bad;
    for (const int32_t level : AnalyticsManager::kMilestoneLevels) {
        // Stays null when the table is absent, is no object or lacks this level; the level then
        // counts as bad.
        const Json* token = nullptr;
        if (tokens != root->end() && tokens->is_object())
            if (const auto at = tokens->find(std::to_string(level)); at != tokens->end()) token = &*at;
        if (token && token->is_string() && IsValidEventToken(token->get_ref<const std::string&>()))
            found[level] = token->get<std::string>();
        else
            bad += (bad.empty() ? "" : ", ") + std::to_string(level);
    }
    // All or nothing: with levels 9 and 49 unsound, bad reads "9, 49" and the sound tokens in
    // found are dropped.
    if (bad.empty())
        settings.AttributionTokens = std::move(found);
    else
        LogManager::Warning("Attribution milestones are off: the event token of level " + bad +
                                " is missing or not 6 lowercase letters or digits",
                            kTag);
    return settings;
}

}  // namespace Helpers::Analytics
