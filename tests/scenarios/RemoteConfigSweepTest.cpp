#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/json/JsonText.h"
#include "scenarios/BootFixture.h"

namespace {

// Every number of the remote configuration at the extremes a broken or hostile publisher could send,
// played through a booted game: the first frames of play (where the tutorial prices its arrow), a
// few seconds of flights with the map tapped to top speed, and a purchase on every button. None may
// abort under the sanitizers, stall, or throw; a refused value says why in the log.
class RemoteConfigSweepTest : public Testing::BootFixture {
protected:
    enum class Kind { integers, floats };

    static nlohmann::ordered_json Shipped(const std::string& section) {
        std::ifstream in(std::string(FLYWAYS_ASSETS_DIR) + "/Config/" + section + ".json");
        std::string text((std::istreambuf_iterator<char>(in)), {});
        auto parsed = Platform::JsonText::Parse(text);
        EXPECT_TRUE(parsed.has_value()) << section;
        return parsed.value_or(nlohmann::ordered_json::object());
    }

    // Replaces every number of one kind, however deep; true if there was one.
    static bool Replace(nlohmann::ordered_json& value, Kind kind, const nlohmann::ordered_json& extreme) {
        bool replaced = false;
        if (value.is_object() || value.is_array()) {
            for (auto& item : value) replaced = Replace(item, kind, extreme) || replaced;
        } else if (value.is_number() && value.is_number_float() == (kind == Kind::floats)) {
            value = extreme;
            replaced = true;
        }
        return replaced;
    }

    // Plays one configuration; what went wrong, or nothing.
    std::string Play(const std::string& remote) {
        std::vector<std::string> exceptions;
        const Platform::Log::Sink previous =
            Platform::Log::SetSink([&](Platform::LogLevel level, std::string_view line) {
                logLines.emplace_back(line);
                if (level == Platform::LogLevel::Exception) exceptions.emplace_back(line);
            });
        const std::filesystem::path folder = temp.path() / std::to_string(++runs_);
        Boot(std::nullopt, [&](Game::Flow::GameOptions& options) {
            options.dataFolder = folder;  // a first start every time
            options.remoteConfigText = remote;
        });
        std::string failure;
        if (RunUntilPlayScene()) {
            Frames(60);
            SetCoins(1'000'000'000);
            for (int i = 0; i < 30; ++i) {
                for (auto& touches : Platform::EventSystem::TapTouches({540.0f, 900.0f}))
                    backend->QueueFrameTouches(touches);
                Frames(5);
            }
            for (const char* button : {"button.airplane", "button.destination", "button.income", "button.merge"})
                if (Element(button)) Tap(button);
            Frames(120);
        } else {
            failure = "no play scene; ";
        }
        app.reset();
        Platform::Log::SetSink(previous);
        for (const auto& line : exceptions) failure += line + "; ";
        return failure;
    }

private:
    int runs_ = 0;
};

TEST_F(RemoteConfigSweepTest, EveryNumberAtItsExtremesIsPlayedOrRefusedWithAReason) {
    const nlohmann::ordered_json extremes[] = {0, -1, 2147483648LL, 1e30, "NaN"};
    const char* sections[] = {"game_airplane_config", "game_constants_config", "game_incremental_config",
                              "game_rewarded_config", "game_map_config"};
    for (const auto& extreme : extremes) {
        for (const Kind kind : {Kind::integers, Kind::floats}) {
            for (const char* section : sections) {
                nlohmann::ordered_json values = Shipped(section);
                if (!Replace(values, kind, extreme)) continue;
                const std::string remote = Platform::JsonText::Dump(nlohmann::ordered_json{{section, values}});
                logLines.clear();
                EXPECT_EQ(Play(remote), "") << remote;
                // A whole number beyond 32 bits cannot be read: the section is refused, and says so.
                const bool unreadable =
                    kind == Kind::integers && extreme.is_number() && extreme.get<double>() > 2147483647.0;
                if (unreadable) {
                    EXPECT_TRUE(Logged("\"" + std::string(section) + "\" is refused")) << remote;
                }
            }
        }
        for (const char* key : {"inter_timer", "rewarded_multiplier"}) {
            const std::string remote = Platform::JsonText::Dump(nlohmann::ordered_json{{key, extreme}});
            logLines.clear();
            EXPECT_EQ(Play(remote), "") << remote;
            if (!extreme.is_number()) {
                EXPECT_TRUE(Logged("\"" + std::string(key) + "\" is not")) << remote;
            }
        }
    }
}

}  // namespace
