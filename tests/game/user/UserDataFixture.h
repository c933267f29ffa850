/*
 * Gives user data tests an engine that writes into a temporary folder, and lets them read or
 * damage its files directly, past the storage class. Log lines are captured for as long as a
 * fixture lives, so a test can check what was reported as well as what was stored.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/user/BinaryStringFraming.h"
#include "game/user/PrefsManager.h"
#include "game/user/SaveFileCodec.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/TempFolder.h"

namespace Testing {

// A headless engine whose data folder is a fresh temporary folder, the log lines it writes, and
// helpers to look at the save file from outside.
class UserDataFixture : public ::testing::Test {
protected:
    // The order of these members matters: the engine is built from the folder and the backend
    // above it, and is destroyed before them.
    TempFolder temp;
    Platform::HeadlessBackend backend;
    std::unique_ptr<Platform::Engine> engine = MakeEngine();
    std::vector<std::string> logLines;
    // Installed last, once logLines exists for the lambda to write to, so lines logged while the
    // engine is being built are not captured.
    Platform::Log::Sink previousSink =
        Platform::Log::SetSink([this](Platform::LogLevel, std::string_view line) { logLines.emplace_back(line); });

    // Runs before the members are destroyed, so a line logged while the engine shuts down no
    // longer reaches the dying logLines.
    ~UserDataFixture() override { Platform::Log::SetSink(previousSink); }

    std::unique_ptr<Platform::Engine> MakeEngine() {
        Platform::EngineOptions options;
        options.dataFolder = temp.path() / "data";
        return std::make_unique<Platform::Engine>(backend, options);
    }

    std::filesystem::path DataPath(const std::string& name) const { return temp.path() / "data" / name; }
    std::filesystem::path SavePath() const { return DataPath(Helpers::UserData::PrefsManager::kSaveFile); }

    // A missing file reads as an empty string, so callers that must tell the two apart check for
    // existence.
    std::string ReadData(const std::string& name) const {
        std::ifstream in(DataPath(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void WriteData(const std::string& name, std::string_view bytes) const {
        std::filesystem::create_directories(temp.path() / "data");
        std::ofstream out(DataPath(name), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // The JSON text inside the save file (empty when it does not unwrap).
    std::string SavedText() const {
        return Helpers::UserData::BinaryStringFraming::Unwrap(ReadData(Helpers::UserData::PrefsManager::kSaveFile))
            .value_or("");
    }
    // The names in the data folder that start with `prefix`.
    std::vector<std::string> DataFilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(temp.path() / "data")) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        // A directory is listed in no particular order; sorting keeps the results the same from
        // run to run.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Searches the lines collected since the start or since the test last cleared logLines.
    bool Logged(const std::string& part) const {
        for (const auto& line : logLines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace Testing
