#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/analytics/AnalyticsJournal.h"
#include "framework/scenes/ServiceContext.h"
#include "game/config/ConstantHolders.h"
#include "game/flow/GameApp.h"
#include "game/flow/OpeningView.h"
#include "game/ui/popups/update/UpdatePopup.h"
#include "game/ui/views/LevelViewUIAnimation.h"
#include "game/user/PrefsManager.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/haptics/RecordingHapticsLibrary.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/json/JsonText.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "support/TempFolder.h"

namespace Testing {

// The real game booted headless on a data folder of its own, which outlives restarts of the game
// within one test, with the log kept for the test to read.
class BootFixture : public ::testing::Test {
protected:
    TempFolder temp;
    Platform::RecordingHapticsLibrary haptics;
    std::unique_ptr<Platform::HeadlessBackend> backend;
    std::unique_ptr<Game::Flow::GameApp> app;
    std::vector<std::string> logLines;
    Platform::Log::Sink previousSink =
        Platform::Log::SetSink([this](Platform::LogLevel, std::string_view line) { logLines.emplace_back(line); });

    ~BootFixture() override { Platform::Log::SetSink(previousSink); }

    void TearDown() override {
        app.reset();
        Game::Config::ResetAllHolders();
    }

    using LatestVersion = std::optional<std::pair<std::string, int>>;
    using Tweak = std::function<void(Game::Flow::GameOptions&)>;

    // Boots a fresh game on the same data folder. `latestVersion`, when given, is the store's
    // newest version and its status (1 required) in place of the shipped configuration's.
    Game::Flow::GameApp& Boot(const LatestVersion& latestVersion = std::nullopt, const Tweak& tweak = {}) {
        Make(latestVersion, tweak);
        app->Boot();
        return *app;
    }
    // The same without booting, so that a test can change the resources first.
    Game::Flow::GameApp& Make(const LatestVersion& latestVersion = std::nullopt, const Tweak& tweak = {}) {
        app.reset();
        Game::Config::ResetAllHolders();
        backend = std::make_unique<Platform::HeadlessBackend>();
        Game::Flow::GameOptions options;
        options.dataFolder = temp.path() / "data";
        options.seed = 7;
        options.seededIdentity = true;  // replays exactly, as the headless runner does
        options.hapticsLibrary = &haptics;
        options.adProvider = Game::Flow::GameOptions::AdProviderKind::Scripted;
        if (tweak) tweak(options);
        app = std::make_unique<Game::Flow::GameApp>(*backend, options);
        if (latestVersion) SetLatestVersion(latestVersion->first, latestVersion->second);
        return *app;
    }

    Platform::Engine& engine() { return app->engine(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine().Step();
    }
    // Runs frames until the play scene has taken over; false if it did not within `limit` frames.
    bool RunUntilPlayScene(int limit = 600) {
        for (int i = 0; i < limit && !app->InPlayScene(); ++i) engine().Step();
        return app->InPlayScene();
    }

    // Boots once to make a save, lets `change` edit the player's progress, saves it and boots again
    // on it, two frames into the play scene: a player met where a long game would have left them.
    void BootWith(const std::function<void(Helpers::User::UserProgress&)>& change) {
        Boot();
        ASSERT_TRUE(RunUntilPlayScene());
        change(User().Progress);
        User().SaveUserData();
        Boot();
        ASSERT_TRUE(RunUntilPlayScene());
        Frames(2);
    }

    // The player's balance set outright, announced as a purchase or a flight would.
    void SetCoins(int64_t coins) {
        User().Progress.CoinAmount = coins;
        User().ChangedCoinAmount();
    }
    // A UI element by its stable name or path, and the text it shows.
    Platform::Node* Element(std::string_view name) {
        return engine().FindComponent<Platform::EventSystem>()->FindElement(name);
    }
    std::string TextOf(std::string_view name) {
        Platform::Node* node = Element(name);
        if (!node) return "<missing " + std::string(name) + ">";
        auto* text = node->GetComponent<Platform::Text>();
        return text ? text->String() : "<no text>";
    }
    // Whether the analytics journal in the data folder holds that event.
    bool Journaled(std::string_view event) {
        std::ifstream in(temp.path() / "data" / Helpers::Analytics::AnalyticsJournal::kFileName);
        for (std::string line; std::getline(in, line);)
            if (line.find("\"" + std::string(event) + "\"") != std::string::npos) return true;
        return false;
    }
    // The save file as it stands on disk.
    std::optional<Helpers::User::UserProgress> Saved() {
        return Helpers::UserData::PrefsManager(engine().storage()).Load();
    }

    Game::Flow::OpeningView* View() { return engine().FindComponent<Game::Flow::OpeningView>(); }
    Game::UI::UpdatePopup* Popup() { return engine().FindComponent<Game::UI::UpdatePopup>(); }
    bool PopupShown() {
        auto* popup = Popup();
        return popup && popup->GetNode().ActiveInHierarchy();
    }
    template <class T>
    T& Service() {
        return Helpers::OrvoScenes::ServiceContext::FindProject(engine())->Services().Get<T>();
    }
    Helpers::User::UserDataManager& User() { return Service<Helpers::User::UserDataManager>(); }

    // Runs frames until the play screen is back from a full-screen merge animation (at most `limit`).
    void WaitForPlayScreen(int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            const auto* animation = Game::Views::LevelViewUIAnimation::Instance();
            if (!animation || animation->IsPlayScreenShown()) return;
            engine().Step();
        }
    }

    // Taps a UI element by name through the touch input, as a player would (two frames).
    void Tap(std::string_view name) {
        Platform::EventSystem* events = engine().FindComponent<Platform::EventSystem>();
        ASSERT_NE(events, nullptr);
        Platform::Node* element = events->FindElement(name);
        ASSERT_NE(element, nullptr) << name;
        const auto centre = Platform::EventSystem::ScreenCentre(*element);
        ASSERT_TRUE(centre.has_value());
        for (auto& touches : Platform::EventSystem::TapTouches(*centre)) backend->QueueFrameTouches(touches);
        Frames(2);
    }

    bool Logged(std::string_view text) const {
        for (const auto& line : logLines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

private:
    void SetLatestVersion(const std::string& version, int status) {
        auto& resources = app->engine().resources();
        const auto shipped = resources.TryLoadText("Config/config");
        ASSERT_TRUE(shipped.has_value());
        auto config = Platform::JsonText::Parse(*shipped);
        ASSERT_TRUE(config.has_value());
        (*config)["latest_version"] = {{"android_version", version}, {"android_status", status}};
        resources.AddText("Config/config", Platform::JsonText::Dump(*config));
    }
};

}  // namespace Testing
