/*
 * Checks that the build's stamp file can be registered as the resource "BuildInfo" and that a
 * resource already under that name is kept. An engine over an empty temporary assets folder has no
 * such text of its own, so what the tests read comes from AddTo or from themselves.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/config/BuildInfoFile.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/json/JsonText.h"
#include "support/TempFolder.h"

namespace {

using Game::Config::BuildInfoFile;

class BuildInfoFileTest : public ::testing::Test {
protected:
    Testing::TempFolder assets;
    Platform::HeadlessBackend backend;
    // Declared last, so it is destroyed before the backend it was built on.
    std::unique_ptr<Platform::Engine> engine;

    void SetUp() override {
        Platform::EngineOptions options;
        options.assetsFolder = assets.path();
        options.dataFolder = assets.path() / "data";
        engine = std::make_unique<Platform::Engine>(backend, options);
    }
};

TEST_F(BuildInfoFileTest, TheBuildWritesItsStampIntoItsOwnFolder) {
    // Searching backwards from position 0 can match only at the very start, so a result of 0 would
    // mean the path begins with the source assets folder.
    EXPECT_NE(BuildInfoFile::Path().string().rfind(FLYWAYS_ASSETS_DIR, 0), 0u) << "must not live in the source assets";
    ASSERT_TRUE(BuildInfoFile::AddTo(engine->resources()));
    const std::optional<std::string> text = engine->resources().TryLoadText("BuildInfo");
    ASSERT_TRUE(text);
    const auto json = Platform::JsonText::Parse(*text);
    ASSERT_TRUE(json && json->is_object()) << *text;
    EXPECT_EQ(json->value("version", ""), FLYWAYS_VERSION);
    EXPECT_TRUE(json->contains("build_number") && (*json)["build_number"].is_number_integer());
    const std::string environment = json->value("build_environment", "");
    EXPECT_TRUE(environment == "Local" || environment == "Development" || environment == "Production") << environment;
}

TEST_F(BuildInfoFileTest, AResourceAlreadyThereWins) {
    // The values differ from a real stamp, so replacing or merging would show in the comparison.
    engine->resources().AddText("BuildInfo", R"({"version":"9.9","build_number":7,"build_environment":3})");
    ASSERT_TRUE(BuildInfoFile::AddTo(engine->resources()));
    EXPECT_EQ(engine->resources().TryLoadText("BuildInfo"),
              R"({"version":"9.9","build_number":7,"build_environment":3})");
}

}  // namespace
