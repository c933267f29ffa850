/*
 * Exercises the resource service of a real engine against a throwaway assets folder, covering
 * prefabs built by registered functions and text or other files found by path. Each test writes
 * files or registers builders first, then asks through `resources()` and compares the result with
 * what is on disk, in the scene or in `errors`. That vector is filled by a log sink installed for
 * the length of one test, so a test can tell a reported failure from a quiet one. Results that are
 * due later, such as async loads and the removal of destroyed nodes, need an `engine->Step()`
 * before they can be checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

using Platform::Component;
using Platform::Node;

// Assets in a fresh folder of their own, and the error lines the engine logs.
class ResourcesTest : public ::testing::Test {
protected:
    // The folder carries the name of the running test, so different tests do not see each other's
    // files even when they run side by side in separate processes.
    std::filesystem::path assets =
        std::filesystem::temp_directory_path() /
        ("flyways-resources-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::vector<std::string> errors;
    // Kept from SetUp to TearDown so that the sink in place before the test can be put back.
    Platform::Log::Sink previousSink;
    Platform::HeadlessBackend backend;
    // Built in SetUp rather than here because the assets folder and the log sink must be in place
    // first. It is handed `backend`, which is declared earlier and therefore outlives it.
    std::unique_ptr<Platform::Engine> engine;

    void SetUp() override {
        // A run that stopped before TearDown leaves its files behind, and a stale one could make a
        // "missing" case succeed.
        std::filesystem::remove_all(assets);
        std::filesystem::create_directories(assets);
        // Installed before the engine is made, so errors logged during its construction are
        // collected too.
        previousSink = Platform::Log::SetSink([this](Platform::LogLevel level, std::string_view text) {
            // The view is copied into a string of its own, because the logged text need not
            // outlive the call.
            if (level == Platform::LogLevel::Error) errors.emplace_back(text);
        });
        Platform::EngineOptions options;
        options.assetsFolder = assets;
        engine = std::make_unique<Platform::Engine>(backend, options);
    }
    void TearDown() override {
        // The engine goes while the test's sink is still installed, so whatever it logs on the way
        // out still finds a live `errors`. The sink captures `this` and has to be replaced before
        // the fixture is destroyed.
        engine.reset();
        Platform::Log::SetSink(std::move(previousSink));
        std::filesystem::remove_all(assets);
    }

    void Write(const std::string& relative, const std::string& text) {
        const auto file = assets / relative;
        // Lets a test name nested paths directly; folders that already exist are no error.
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is written
        // out before the test asks for it.
        std::ofstream(file) << text;
    }
    Platform::Resources& resources() { return engine->resources(); }
};

// Looks for its partner on a child as it wakes, as prefab components wire themselves up.
class Wing : public Component {};
// Records how often it woke and whether its partner was already there, which turns the moment of
// waking into something a test can check.
class Body : public Component {
public:
    bool sawWingOnAwake = false;
    int awakes = 0;

protected:
    void Awake() override {
        ++awakes;
        sawWingOnAwake = GetNode().GetComponentInChildren<Wing>() != nullptr;
    }
};

TEST_F(ResourcesTest, InstantiateBuildsTheWholePrefabBeforeItsComponentsWake) {
    resources().RegisterPrefab("Game/AirPlane/AirPlane", [](Node& root) {
        root.SetLocalPosition({1.0f, 2.0f, 0.0f});
        // Body is added before the child that holds Wing. If it woke right here, the search in
        // Awake would find nothing and `sawWingOnAwake` would stay false.
        root.AddComponent<Body>();
        root.CreateChild("Wing").AddComponent<Wing>();
    });
    Node& map = engine->CreateNode("Map");
    // The offset tells local from world placement: local x stays 1, while world x becomes 10 + 1 =
    // 11.
    map.SetLocalPosition({10.0f, 0.0f, 0.0f});

    Node* plane = resources().Instantiate("Game/AirPlane/AirPlane", &map);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->Name(), "AirPlane");
    EXPECT_EQ(plane->Parent(), &map);
    EXPECT_EQ(plane->LocalPosition(), glm::vec3(1.0f, 2.0f, 0.0f)) << "the prefab keeps its own local placement";
    EXPECT_EQ(plane->Position(), glm::vec3(11.0f, 2.0f, 0.0f));
    Body* body = plane->GetComponent<Body>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->awakes, 1);
    EXPECT_TRUE(body->sawWingOnAwake);
    EXPECT_FALSE(engine->Building());

    Node* second = resources().Instantiate("Game/AirPlane/AirPlane");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Parent(), nullptr) << "without a parent the instance is a root of the active scene";
    EXPECT_NE(second, plane);
}

TEST_F(ResourcesTest, UnknownPrefabLogsAnErrorAndMakesNothing) {
    EXPECT_FALSE(resources().HasPrefab("Game/Nothing"));
    EXPECT_EQ(resources().Instantiate("Game/Nothing"), nullptr);
    // Must be an ASSERT, since the next line reads `errors[0]`.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Game/Nothing"), std::string::npos);
    EXPECT_TRUE(engine->ActiveScene().roots.empty());
}

TEST_F(ResourcesTest, AFailingBuilderLeavesNoHalfBuiltPrefabAwake) {
    resources().RegisterPrefab("Broken", [](Node& root) {
        // Added before the throw, so there is a component that could wrongly wake when the build
        // scope closes.
        root.AddComponent<Body>();
        throw std::runtime_error("missing sprite");
    });
    EXPECT_THROW(resources().Instantiate("Broken"), std::runtime_error);
    EXPECT_FALSE(engine->Building()) << "the build scope closes even when the builder fails";
    // The exception does not take the root out of the scene at once: it is still listed, marked
    // destroyed, and can be looked at until the next step removes it.
    ASSERT_EQ(engine->ActiveScene().roots.size(), 1u);
    Node& broken = *engine->ActiveScene().roots[0];
    EXPECT_TRUE(broken.IsDestroyed());
    EXPECT_EQ(broken.GetComponent<Body>()->awakes, 0) << "nothing of the half-built prefab woke";
    engine->Step();
    EXPECT_TRUE(engine->ActiveScene().roots.empty());

    // Later prefabs wake as usual.
    resources().RegisterPrefab("Fine", [](Node& root) { root.AddComponent<Body>(); });
    Node* fine = resources().Instantiate("Fine");
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(fine->GetComponent<Body>()->awakes, 1);
}

TEST_F(ResourcesTest, TextAssetsAreFoundByPathWithoutExtension) {
    Write("Config/config.json", R"({"a":1})");
    Write("Config/notes.txt", "plain");
    // The same path with both extensions: the .json text is the one expected below.
    Write("Config/both.json", "json");
    Write("Config/both.txt", "txt");
    Write("BuildInfo.json", "build");
    Write("Config/config.bin", "not text");
    resources().AddText("Config/memory", "from memory");
    resources().AddText("Config/config", "overridden");  // memory wins over the file

    // Each path is paired with the text it must give, or nullopt. The refused ones name an
    // extension, climb with "..", start at the file system root, or contain an empty part, as in
    // "Config//config", "Config/" and the empty path. "Config/../BuildInfo" is refused although
    // the file it leads to exists.
    const struct {
        const char* path;
        std::optional<std::string> text;
    } cases[] = {
        {"Config/config", "overridden"},
        {"Config/notes", "plain"},
        {"Config/both", "json"},
        {"BuildInfo", "build"},
        {"Config/memory", "from memory"},
        {"Config/missing", std::nullopt},
        {"Config/config.bin", std::nullopt},
        {"../Config/config", std::nullopt},
        {"Config/../BuildInfo", std::nullopt},
        {"/etc/hostname", std::nullopt},
        {"Config//config", std::nullopt},
        {"Config/", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        // Cleared per case so that the count below belongs to this path alone.
        errors.clear();
        EXPECT_EQ(resources().LoadText(c.path), c.text) << c.path;
        // Checked before TryLoadText runs, so the one error is known to come from LoadText.
        EXPECT_EQ(errors.size(), c.text ? 0u : 1u) << c.path << ": a missing text is reported once";
        EXPECT_EQ(resources().TryLoadText(c.path), c.text) << c.path;
    }
    errors.clear();
    EXPECT_EQ(resources().TryLoadText("Config/missing"), std::nullopt);
    EXPECT_TRUE(errors.empty()) << "TryLoadText is quiet";
}

TEST_F(ResourcesTest, LoadAllTextTakesEveryTextUnderAFolderInPathOrder) {
    Write("CustomHaptics/Android/Success.json", "s");
    Write("CustomHaptics/Android/Heavy/Long.txt", "l");
    Write("CustomHaptics/Android/Fail.json", "f");
    Write("CustomHaptics/Android/Icon.png", "not text");
    Write("CustomHaptics/Other.json", "outside");
    resources().AddText("CustomHaptics/Android/Added", "a");
    // Shares its first characters with the folder's name, so a plain prefix comparison without the
    // slash would wrongly take it in.
    resources().AddText("CustomHaptics/AndroidX", "not under the folder");

    std::vector<std::pair<std::string, std::string>> got;
    // Path and text are joined with "=" so that one pair holds all three fields and a mismatch
    // prints in full.
    for (const auto& asset : resources().LoadAllText("CustomHaptics/Android/"))
        got.emplace_back(asset.path + "=" + asset.text, asset.name);
    // Order follows the whole path, with texts from memory and from files mixed: Added, Fail,
    // Heavy/Long, Success. The name is the last part of the path, so the nested file is just
    // "Long".
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{
                       {"CustomHaptics/Android/Added=a", "Added"},
                       {"CustomHaptics/Android/Fail=f", "Fail"},
                       {"CustomHaptics/Android/Heavy/Long=l", "Long"},
                       {"CustomHaptics/Android/Success=s", "Success"},
                   }));
    EXPECT_EQ(resources().LoadAllText("CustomHaptics/Android").size(), 4u) << "the trailing slash is optional";
    EXPECT_TRUE(resources().LoadAllText("Nowhere/").empty());
    EXPECT_TRUE(resources().LoadAllText("../").empty());
}

TEST_F(ResourcesTest, AsyncTextLoadCompletesOnTheNextFrame) {
    Write("Config/config.json", "cfg");
    auto request = resources().LoadTextAsync("Config/config");
    auto missing = resources().LoadTextAsync("Config/missing");
    int completions = 0;
    // Connected while the request is still open; the signal fires during the step that completes
    // it.
    request->completed.Connect([&] { ++completions; });
    EXPECT_FALSE(request->isDone);

    engine->Step();
    EXPECT_TRUE(request->isDone);
    EXPECT_EQ(request->text, "cfg");
    EXPECT_TRUE(missing->isDone);
    EXPECT_EQ(missing->text, std::nullopt);
    // A further step shows that `completed` is not raised again for a request already done.
    engine->Step();
    EXPECT_EQ(completions, 1);
}

TEST_F(ResourcesTest, FindFileTriesTheExtensionsInOrder) {
    Write("Sounds/Tap.ogg", "o");
    Write("Sounds/Tap.wav", "w");
    // Both files exist, so the order of the list decides and not the order on disk. In the next
    // call .mp3 has no file and the search goes on to .ogg.
    EXPECT_EQ(resources().FindFile("Sounds/Tap", {".wav", ".ogg"}), assets / "Sounds/Tap.wav");
    EXPECT_EQ(resources().FindFile("Sounds/Tap", {".mp3", ".ogg"}), assets / "Sounds/Tap.ogg");
    EXPECT_EQ(resources().FindFile("Sounds/Tap", {".mp3"}), std::nullopt);
    EXPECT_EQ(resources().FindFile("../Sounds/Tap", {".wav"}), std::nullopt);
}

}  // namespace
