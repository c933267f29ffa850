#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/flow/BuildInfo.h"

namespace {

using Game::Flow::BuildEnvironment;
using Game::Flow::BuildInfo;

TEST(BuildInfoTest, ReadsTheTextOrFallsBackToTheDefault) {
    const struct {
        std::optional<std::string> text;
        const char* display;
    } cases[] = {
        {R"({"version":"1.4.2","build_number":412,"build_environment":"Production"})", "v1.4.2 #412 - Production"},
        // By number, in any order, unknown members ignored.
        {R"({"build_environment":2,"extra":true,"build_number":7,"version":"2.0"})", "v2.0 #7 - Development"},
        {R"({"build_environment":"production","version":"3"})", "v3 #1 - Production"},
        // Missing or unusable members keep the default values.
        {R"({"build_number":"many","build_environment":9})", "v0.9.1 #1 - Local"},
        {R"({})", "v0.9.1 #1 - Local"},
        // No resource, no JSON, no object: the default description.
        {std::nullopt, "v0.9.1 #1 - Local"},
        {"not json", "v0.9.1 #1 - Local"},
        {"[1,2]", "v0.9.1 #1 - Local"},
        {"", "v0.9.1 #1 - Local"},
    };
    for (const auto& c : cases) {
        const BuildInfo info = BuildInfo::Read(c.text ? &*c.text : nullptr, "0.9.1");
        EXPECT_EQ(info.DisplayForm(), c.display) << c.text.value_or("(none)");
    }
}

}  // namespace
