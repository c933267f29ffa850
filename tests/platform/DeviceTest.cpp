/*
 * Checks what an engine's device reports, how its identifier is made, stored and read back, and
 * how it records opened addresses. The identifier tests start a fresh engine for each request, so
 * two requests on one folder act as a run and a restart. Each test works in a temporary folder of
 * its own, removed before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/random/Random.h"

namespace {

using Platform::NetworkReachability;

class DeviceTest : public ::testing::Test {
protected:
    // The test's name is part of the path, so tests run in parallel processes do not meet in one
    // folder.
    std::filesystem::path data =
        std::filesystem::temp_directory_path() /
        ("flyways-device-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    Platform::HeadlessBackend backend;
    Platform::Log::Sink previousSink;

    void SetUp() override {
        std::filesystem::remove_all(data);
        // The damaged-file case warns; keep the test output clean.
        previousSink = Platform::Log::SetSink([](Platform::LogLevel, std::string_view) {});
    }
    void TearDown() override {
        Platform::Log::SetSink(std::move(previousSink));
        std::filesystem::remove_all(data);
    }

    // The engine lives only for this call, so an identifier can reach the next call only through
    // the folder or by being made again from the seed.
    std::string IdentifierOf(uint64_t seed, std::filesystem::path folder, bool seeded = true) {
        Platform::Engine engine(backend, {.dataFolder = std::move(folder), .seed = seed, .seededIdentity = seeded});
        return engine.device().UniqueIdentifier();
    }
    // Reads up to the first white space; a missing file gives an empty string.
    std::string StoredText() {
        std::ifstream in(data / Platform::Device::kIdentifierFile);
        std::string text;
        in >> text;
        return text;
    }
};

TEST_F(DeviceTest, DescribesTheDesktopBuild) {
    Platform::Engine engine(backend);
    Platform::Device& device = engine.device();
    EXPECT_EQ(device.Version(), FLYWAYS_VERSION);
    EXPECT_EQ(device.Kind(), Platform::RuntimePlatform::Desktop);
    EXPECT_EQ(device.InternetReachability(), NetworkReachability::ReachableViaLocalArea);
    device.SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(device.InternetReachability(), NetworkReachability::NotReachable);
}

TEST_F(DeviceTest, IdentifierIsMadeOncePerInstallAndReplaysFromTheSeed) {
    const std::string first = IdentifierOf(7, data);
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
    EXPECT_EQ(StoredText(), first);

    EXPECT_EQ(IdentifierOf(99, data), first) << "a later run reads the stored identifier";
    EXPECT_EQ(IdentifierOf(7, {}), first) << "the same seed makes the same identifier";
    // Seed 8 giving another identifier also shows that the run above, with its empty folder path,
    // stored nothing for this one to find.
    EXPECT_NE(IdentifierOf(8, {}), first);
}

TEST_F(DeviceTest, InstallsDrawTheirIdentifierFromTheSystemAndKeepIt) {
    const std::filesystem::path other = data / "other";
    const std::string first = IdentifierOf(0, data / "one", false);
    const std::string second = IdentifierOf(0, other, false);
    EXPECT_NE(first, second) << "two fresh folders with the same seed";
    EXPECT_EQ(second.find_first_not_of("0123456789abcdef"), std::string::npos) << second;
    EXPECT_EQ(IdentifierOf(0, other, false), second) << "a restart reads the stored one";
    EXPECT_EQ(IdentifierOf(5, other, true), second) << "a stored identifier stands whatever the run";

    // Making the identifier takes nothing from the game's draws.
    Platform::Engine engine(backend, {.dataFolder = data / "three", .seed = 4});
    // Had this drawn a number from the engine's generator, the next draw would be the second of
    // seed 4 and differ from a fresh generator's first.
    engine.device().UniqueIdentifier();
    EXPECT_EQ(engine.random().NextUInt(), Platform::Random(4).NextUInt());
}

TEST_F(DeviceTest, ADamagedIdentifierFileIsReplaced) {
    // In turn: nothing at all, wrong characters, the right length of 32 but with capitals, and
    // valid digits but only four of them.
    for (const char* damaged : {"", "not-an-identifier", "0123456789ABCDEF0123456789abcdef", "0123"}) {
        std::filesystem::create_directories(data);
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before the engine starts.
        std::ofstream(data / Platform::Device::kIdentifierFile) << damaged;
        const std::string made = IdentifierOf(3, data);
        EXPECT_EQ(made.size(), 32u) << damaged;
        EXPECT_EQ(StoredText(), made) << damaged;
        std::filesystem::remove_all(data);
    }
}

TEST_F(DeviceTest, OpenUrlRecordsEachAddressAndPassesItToTheOpener) {
    Platform::Engine engine(backend);
    Platform::Device& device = engine.device();
    // No opener is set yet, so this address is recorded but not handed over later when one is.
    device.OpenUrl("https://store.example/app");
    std::vector<std::string> opened;
    device.SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    device.OpenUrl("https://store.example/other");
    EXPECT_EQ(device.OpenedUrls(),
              (std::vector<std::string>{"https://store.example/app", "https://store.example/other"}));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example/other"}));
}

}  // namespace
