/*
 * Checks how remote settings are read from a JSON file or text and handed out as whole numbers,
 * floats or strings. A source that can't be used leaves the object usable but empty: it logs one
 * error, keeps a description of the problem and answers each request with the caller's fallback or
 * with nothing. Within a good source the conversion is decided per value and per getter, so one
 * key can be valid as a float and absent as an integer.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "framework/config/RemoteConfigFile.h"
#include "platform/core/Log.h"
#include "support/TempFolder.h"

namespace {

using Helpers::Config::RemoteConfigFile;

class RemoteConfigFileTest : public ::testing::Test {
protected:
    std::vector<std::pair<Platform::LogLevel, std::string>> lines;
    // The sink is set after the list it fills has been built, and TearDown() puts the old one back
    // before that list is destroyed.
    Platform::Log::Sink previous = Platform::Log::SetSink(
        [this](Platform::LogLevel level, std::string_view line) { lines.emplace_back(level, std::string(line)); });
    Testing::TempFolder folder;

    void TearDown() override { Platform::Log::SetSink(previous); }

    // The temporary stream is closed at the end of its statement, so the file is complete when the
    // path is returned. Each call overwrites the same file.
    std::filesystem::path Write(std::string_view text) {
        const auto path = folder.path() / "remote.json";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    static void ExpectAllAbsent(const RemoteConfigFile& remote) {
        EXPECT_EQ(remote.Count(), 0u);
        EXPECT_EQ(remote.GetIntValue("inter_timer", 90), 90);
        EXPECT_EQ(remote.GetFloatValue("rewarded_multiplier", 3.0f), 3.0f);
        EXPECT_EQ(remote.GetStringValue("game_map_config"), std::nullopt);
    }
};

TEST_F(RemoteConfigFileTest, WithoutASourceEveryValueIsAbsent) {
    ExpectAllAbsent(RemoteConfigFile());
    EXPECT_TRUE(lines.empty());
}

// The array and the number are valid JSON but not an object with keys. The deep case closes its
// 200 brackets properly, so its depth is what makes it unusable.
TEST_F(RemoteConfigFileTest, AnUnusableSourceIsOneErrorLineAndEveryValueAbsent) {
    const struct {
        const char* name;
        std::optional<std::string> fileText;  // nothing: no file at all
    } cases[] = {
        {"missing file", std::nullopt},
        {"broken JSON", R"({"inter_timer": )"},
        {"empty file", ""},
        {"an array", "[1, 2]"},
        {"a number", "42"},
        {"nested too deep", std::string(200, '[') + std::string(200, ']')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        const auto path = c.fileText ? Write(*c.fileText) : folder.path() / "absent.json";
        const RemoteConfigFile remote(path);
        ExpectAllAbsent(remote);
        EXPECT_FALSE(remote.Problem().empty());
        // The lines are counted after the getters have run, so this also shows that reading from a
        // failed source logs nothing more.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].first, Platform::LogLevel::Error);
        EXPECT_NE(lines[0].second.find("every remote value is absent"), std::string::npos) << lines[0].second;
    }
}

TEST_F(RemoteConfigFileTest, ValuesByKind) {
    const RemoteConfigFile remote(Write(R"({
        "int": 12, "negative": -7, "whole_float": 30.0, "int_text": "45", "fraction": 1.5,
        "too_big": 3000000000, "bad_text": "4x", "flag": true, "float": 2.25, "float_text": "0.5",
        "huge": 1e300, "text": "plain", "object": {"b": 1, "a": [1, 2.5]}, "null": null })"));
    // The null entry counts among the 14 even though each getter treats it as absent.
    EXPECT_EQ(remote.Count(), 14u);
    const struct {
        const char* key;
        int32_t asInt;
        float asFloat;
        std::optional<std::string> asText;
    } cases[] = {
        {"int", 12, 12.0f, "12"},
        {"negative", -7, -7.0f, "-7"},
        {"whole_float", 30, 30.0f, "30.0"},
        {"int_text", 45, 45.0f, "45"},
        {"fraction", -1, 1.5f, "1.5"},
        {"too_big", -1, 3e9f, "3000000000"},
        {"bad_text", -1, -1.0f, "4x"},
        {"flag", -1, -1.0f, "true"},
        {"float", -1, 2.25f, "2.25"},
        {"float_text", -1, 0.5f, "0.5"},
        {"huge", -1, -1.0f, "1e+300"},
        {"text", -1, -1.0f, "plain"},
        {"object", -1, -1.0f, R"({"b":1,"a":[1,2.5]})"},  // handed over as its compact text, in order
        {"null", -1, -1.0f, std::nullopt},
        {"absent", -1, -1.0f, std::nullopt},
    };
    // With -1 as the fallback, 3000000000 is past the int32_t limit of 2147483647 but fits a
    // float, 1e300 fits neither, and 30.0 is taken as a whole number while 1.5 is not. Text is
    // converted when the whole of it is a number, so "45" works and "4x" does not.
    for (const auto& c : cases) {
        EXPECT_EQ(remote.GetIntValue(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(remote.GetFloatValue(c.key, -1.0f), c.asFloat) << c.key;
        EXPECT_EQ(remote.GetStringValue(c.key), c.asText) << c.key;
    }
}

TEST_F(RemoteConfigFileTest, AValueOfTheWrongKindIsWarnedAboutByKey) {
    const RemoteConfigFile remote(RemoteConfigFile::Text{R"({"inter_timer": "soon"})"});
    EXPECT_EQ(remote.GetIntValue("inter_timer", 90), 90);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, Platform::LogLevel::Warning);
    // The key is searched for with its quotes, so the warning must name the exact setting that is
    // wrong.
    EXPECT_NE(lines[0].second.find("\"inter_timer\""), std::string::npos);
}

}  // namespace
