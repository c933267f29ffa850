#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/config/AppVersion.h"
#include "game/config/GameConfigManager.h"

namespace {

using Game::Config::AppVersion;
using Game::Config::ConfigData;
using Game::Config::GameConfigManager;
using Game::Config::LatestVersionData;
using Game::Config::UpdateAvailability;

TEST(UpdateCheckTest, ComparesTheRunningVersionWithTheStoresNewest) {
    const struct {
        const char* running;
        std::optional<std::string> target;
        int status;
        UpdateAvailability expected;
    } cases[] = {
        // A comma stands for the point.
        {"1,5", "1.6", 1, {true, true, "1.6"}},
        {"1.5", "1,6", 0, {true, false, "1,6"}},
        {"1.6", "1.6", 1, {false, false, "1.6"}},
        {"1.7", "1.6", 1, {false, false, "1.6"}},
        // Parts compare as whole numbers: 1.10 is newer than 1.9, not the number 1.1.
        {"1.10", "1.9", 1, {false, false, "1.9"}},
        {"1.9", "1.10", 1, {true, true, "1.10"}},
        // Missing parts count as 0, and three-part versions (the build's own "0.1.0") compare too.
        {"1.6.0", "1.6", 1, {false, false, "1.6"}},
        {"0.1.0", "0.2", 0, {true, false, "0.2"}},
        {"1.2", "1.2.3", 1, {true, true, "1.2.3"}},
        {"2", "10", 2, {true, false, "10"}},
        // A target that is no version ends the check with the target known but no update.
        {"1.0", "1.x", 1, {false, false, "1.x"}},
        {"1.0", "", 1, {false, false, ""}},
        {"1.0", "1..2", 1, {false, false, "1..2"}},
        {"1.0", "-2", 1, {false, false, "-2"}},
        {"1.0", "1e3", 1, {false, false, "1e3"}},
        {"1.0", std::nullopt, 1, {false, false, ""}},
        // A running version that is no version ends it before the target is looked at.
        {"", "9.9", 1, {false, false, ""}},
        {"dev", "9.9", 1, {false, false, ""}},
    };
    for (const auto& c : cases) {
        ConfigData config;
        config.LatestVersion = LatestVersionData{c.target, c.status, "99.0", 1};
        EXPECT_EQ(GameConfigManager::IsUpdateAvailable(config, c.running, false), c.expected)
            << c.running << " against " << c.target.value_or("(null)");
    }
}

TEST(UpdateCheckTest, WithoutLatestVersionThereIsNoUpdate) {
    EXPECT_EQ(GameConfigManager::IsUpdateAvailable(ConfigData{}, "1.0", false), UpdateAvailability{});
}

TEST(UpdateCheckTest, TheIphoneReadsTheIosFields) {
    ConfigData config;
    config.LatestVersion = LatestVersionData{"1.0", 1, "2.0", 0};
    EXPECT_EQ(GameConfigManager::IsUpdateAvailable(config, "1.5", true), (UpdateAvailability{true, false, "2.0"}));
    EXPECT_EQ(GameConfigManager::IsUpdateAvailable(config, "1.5", false), (UpdateAvailability{false, false, "1.0"}));
}

TEST(UpdateCheckTest, VersionTexts) {
    EXPECT_EQ(AppVersion::Parse(" 1.7 ")->Parts(), (std::vector<uint32_t>{1, 7}));
    EXPECT_EQ(AppVersion::Parse("1,10,2")->Parts(), (std::vector<uint32_t>{1, 10, 2}));
    for (const char* bad : {"", " ", ".", "1.", ".5", "+1", "1.-2", "1 .2", "99999999999", "١.٢"})
        EXPECT_FALSE(AppVersion::Parse(bad)) << bad;
}

}  // namespace
