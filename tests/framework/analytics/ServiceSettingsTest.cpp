/*
 * Checks how the service settings are read from JSON, first from the shipped resource and then
 * from texts with one fault at a time. Advertisements and attribution are judged separately, so a
 * fault in one setting leaves the other service on. Each service that is turned off costs exactly
 * one log line.
 */
#include <gtest/gtest.h>

#include "framework/analytics/AnalyticsTestSupport.h"
#include "framework/analytics/ServiceSettings.h"
#include "support/EngineFixture.h"

namespace {

using Helpers::Analytics::ServiceSettings;

class ServiceSettingsTest : public Testing::EngineFixture {};

TEST_F(ServiceSettingsTest, TheShippedSettingsTurnEveryServiceOn) {
    Testing::LogCapture log;
    const ServiceSettings settings = ServiceSettings::Load(engine.resources());
    EXPECT_EQ(settings.AdMediationAppKey, "1f6c3a9d2");
    ASSERT_EQ(settings.AttributionTokens.size(), 5u);
    // at() throws for a level without a token, so a wrong key fails the test just as a malformed
    // token does.
    for (const int32_t level : {9, 19, 29, 39, 49})
        EXPECT_TRUE(ServiceSettings::IsValidEventToken(settings.AttributionTokens.at(level))) << level;
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ServiceSettingsTest, AMissingOrMalformedSettingTurnsItsServiceOffWithOneLine) {
    // A fragment without outer braces, so that a case can append it after the key or wrap it
    // alone.
    const std::string tokens =
        R"("attribution_tokens":{"9":"k2n8qf","19":"x7d4mw","29":"p3r9tb","39":"h5v1zc","49":"a8j6sy"})";
    struct Case {
        const char* name;
        // nullopt stands for a resource that does not exist.
        std::optional<std::string> text;
        bool ads;
        bool attribution;
    };
    const Case cases[] = {
        {"sound", R"({"ad_mediation_app_key":"0123456ab",)" + tokens + "}", true, true},
        {"no resource", std::nullopt, false, false},
        {"not JSON", "{\"ad_mediation_app_key\":", false, false},
        {"not an object", "[1,2]", false, false},
        {"no key", "{" + tokens + "}", false, true},
        {"key as number", R"({"ad_mediation_app_key":123456789,)" + tokens + "}", false, true},
        {"upper-case key", R"({"ad_mediation_app_key":"0123456AB",)" + tokens + "}", false, true},
        {"no tokens", R"({"ad_mediation_app_key":"0123456ab"})", true, false},
        {"one token short", R"({"ad_mediation_app_key":"0123456ab","attribution_tokens":{"9":"k2n8q"}})", true, false},
        {"token with a capital",
         R"({"ad_mediation_app_key":"0123456ab","attribution_tokens":{"9":"k2n8qF","19":"x7d4mw","29":"p3r9tb","39":"h5v1zc","49":"a8j6sy"}})",
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::LogCapture log;
        const ServiceSettings settings = ServiceSettings::FromText(c.text);
        EXPECT_EQ(settings.AdMediationAppKey.has_value(), c.ads);
        // Tokens are accepted as a set: with one bad token among five the map is empty, not left
        // with four.
        EXPECT_EQ(settings.AttributionTokens.size(), c.attribution ? 5u : 0u);
        EXPECT_EQ(log.Count("Advertisements are off"), c.ads ? 0u : 1u);
        EXPECT_EQ(log.Count("Attribution milestones are off"), c.attribution ? 0u : 1u);
        // Excludes any further line. Two lines are expected when both services are off, one for
        // "no key" and none for "sound".
        EXPECT_EQ(log.lines.size(), (c.ads ? 0u : 1u) + (c.attribution ? 0u : 1u));
    }
}

}  // namespace
