#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {
class Resources;
}

namespace Helpers::Analytics {

// The build's settings for the outside services, from the text resource "Config/services":
//
//   {"ad_mediation_app_key": "<9 lowercase hexadecimal digits>",
//    "attribution_tokens": {"9": "<6 lowercase letters or digits>", "19": ..., "49": ...}}
//
// A service whose setting is missing or malformed is off, said in one warning line: advertisements
// without an application key, the attribution milestones unless all five tokens are sound.
struct ServiceSettings {
    static constexpr std::string_view kResourcePath = "Config/services";

    std::optional<std::string> AdMediationAppKey;
    // Milestone level -> event token; empty when attribution is off.
    std::map<int32_t, std::string> AttributionTokens;

    static ServiceSettings Load(const Platform::Resources& resources);
    // The same from a text; nothing (a missing resource) turns every service off.
    static ServiceSettings FromText(const std::optional<std::string>& text);

    static bool IsValidEventToken(std::string_view token);
};

}  // namespace Helpers::Analytics
