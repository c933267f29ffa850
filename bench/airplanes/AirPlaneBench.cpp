// One frame of the play scene's map 0 with 1, 100, 1,000, 10,000 and 100,000 airplanes flying between its
// first six destinations, levels 0 to 9 mixed: nanoseconds per airplane per frame (the frame minus
// the same map with no airplane, the baseline, divided by the airplanes) and heap allocations per
// frame, split into those of frames in which flights landed and started again and the others.
// Times are the thread's CPU time, so that a shared machine's other work does not count (it still
// shares the caches). Build Release to measure.
//
// To profile the measured frames alone (not the setup, warm-up or teardown), give perf a control
// file and name it in FLYWAYS_PERF_CONTROL:
//   mkfifo /tmp/ctl && FLYWAYS_PERF_CONTROL=/tmp/ctl perf record -D -1 --control fifo:/tmp/ctl bench/airplanes 10000 1
#include <fcntl.h>
#include <time.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "framework/config/RemoteConfigFile.h"
#include "game/airplanes/AirPlaneServices.h"
#include "game/airplanes/AirPlanesInstaller.h"
#include "game/config/AirPlaneConstants.h"
#include "game/config/GameConfigManager.h"
#include "game/map/MapManager.h"
#include "game/map/MapWorldBuilder.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

// Tells a waiting profiler to start or stop sampling (see the top of the file); nothing without one.
void Profile(const char* command) {
    static const int control = [] {
        const char* path = std::getenv("FLYWAYS_PERF_CONTROL");
        return path ? ::open(path, O_WRONLY) : -1;
    }();
    if (control >= 0 && ::write(control, command, std::strlen(command)) < 0) std::perror("profiler control");
}

double CpuNanos() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

constexpr int kWarmUpFrames = 1200;  // 20 s: every first flight (at most 0.75 s per unit) has landed
constexpr int kFrames = 600;
// The largest count is measured once over fewer frames: its warm-up alone takes a minute or two.
constexpr int kLargeCount = 100000;
constexpr int kLargeFrames = 120;
int runs = 3;

struct Figures {
    double nanosPerFrame = 0.0;
    double allocationsPerFrame = 0.0;
    double flightsPerFrame = 0.0;
    double allocationsPerFlight = 0.0;
    double allocationsPerQuietFrame = 0.0;  // frames in which no flight landed
    int quietFrames = 0;
};

class Scene {
public:
    Scene(const std::filesystem::path& folder, int airPlanes) {
        Platform::EngineOptions options;
        options.dataFolder = folder;
        engine_ = std::make_unique<Platform::Engine>(backend_, options);
        remote_ = std::make_unique<Helpers::Config::RemoteConfigFile>(Helpers::Config::RemoteConfigFile::Text{"{}"});
        config_ = std::make_unique<Game::Config::GameConfigManager>(*engine_, *remote_);
        config_->OnInitialize();
        udm_ = std::make_unique<Helpers::User::UserDataManager>(*engine_);
        udm_->Initialize();
        auto& progress = udm_->Progress;
        progress.DestinationButtonLevel = 5;
        auto& record = progress.MapSaveDatas[0];
        record.PurchasedDestinationCount = 5;
        record.AirPlanes.clear();
        for (int level = 0; level < 10; ++level)
            record.AirPlanes.push_back({level, airPlanes / 10 + (level < airPlanes % 10)});
        record.MapTotalAirPlanesCount = airPlanes;

        engine_->BeginBuild();
        Platform::Node& game = engine_->CreateNode("GameManager");
        services_ = Game::AirPlanes::InstallAirplanes(*engine_);
        services_->userDataManager = udm_.get();
        services_->trailEmptyPos = game.CreateChild("TrailEmptyPos").Handle();
        services_->priceEmptyPos = game.CreateChild("PriceEmptyPos").Handle();
        services_->FlightCompleted += [this](const Game::AirPlanes::FlightReport&) { ++flights_; };
        world_ = Game::Map::MapWorldBuilder::Build(*engine_, false);
        Game::Map::MapWorldBuilder::Wire(world_, *udm_);
        services_->mapManager = world_.manager->HandleAs<Game::Map::MapManager>();
        engine_->EndBuild();
        for (int i = 0; i < kWarmUpFrames; ++i) engine_->Step();
    }
    ~Scene() { engine_.reset(); }

    Figures Measure(int frames) {
        Figures figures;
        double nanos = 0.0;
        size_t allAllocations = 0;
        size_t quietAllocations = 0;
        size_t allFlights = 0;
        Profile("enable\n");
        for (int i = 0; i < frames; ++i) {
            const size_t flightsBefore = flights_;
            const size_t before = Bench::AllocationCount();
            const double start = CpuNanos();
            engine_->Step();
            const double end = CpuNanos();
            const size_t made = Bench::AllocationCount() - before;
            const size_t landed = flights_ - flightsBefore;
            nanos += end - start;
            allAllocations += made;
            allFlights += landed;
            if (landed == 0) {
                quietAllocations += made;
                ++figures.quietFrames;
            }
        }
        Profile("disable\n");
        figures.nanosPerFrame = nanos / frames;
        figures.allocationsPerFrame = static_cast<double>(allAllocations) / frames;
        figures.flightsPerFrame = static_cast<double>(allFlights) / frames;
        figures.allocationsPerFlight = allFlights ? static_cast<double>(allAllocations) / allFlights : 0.0;
        figures.allocationsPerQuietFrame =
            figures.quietFrames ? static_cast<double>(quietAllocations) / figures.quietFrames : 0.0;
        return figures;
    }

private:
    Platform::HeadlessBackend backend_;
    std::unique_ptr<Platform::Engine> engine_;
    std::unique_ptr<Helpers::Config::RemoteConfigFile> remote_;
    std::unique_ptr<Game::Config::GameConfigManager> config_;
    std::unique_ptr<Helpers::User::UserDataManager> udm_;
    std::shared_ptr<Game::AirPlanes::AirPlaneServices> services_;
    Game::Map::MapWorldBuilder::World world_;
    size_t flights_ = 0;
};

Figures Best(const std::filesystem::path& folder, int airPlanes) {
    Figures best;
    best.nanosPerFrame = 1e300;
    const bool large = airPlanes >= kLargeCount;
    for (int run = 0; run < (large ? 1 : runs); ++run) {
        std::filesystem::remove_all(folder);
        Scene scene(folder, airPlanes);
        const Figures figures = scene.Measure(large ? kLargeFrames : kFrames);
        if (figures.nanosPerFrame < best.nanosPerFrame) best = figures;
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    Platform::Log::SetSink([](Platform::LogLevel, std::string_view) {});
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // A count on the command line measures that many airplanes alone; a second number sets the runs.
    std::vector<int> counts{1, 100, 1000, 10000, kLargeCount};
    if (argc > 1) counts = {std::atoi(argv[1])};
    if (argc > 2) runs = std::max(1, std::atoi(argv[2]));
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("flyways-bench-airplanes-" + std::to_string(::getpid()));

    const Figures baseline = Best(folder, 0);
    std::printf(
        "map 0, 6 bought destinations, levels 0-9 mixed; %d frames of 1/60 s after %d, best of %d runs"
        " (%d frames, one run, at %d)\n",
        kFrames, kWarmUpFrames, runs, kLargeFrames, kLargeCount);
    std::printf("baseline, no airplane: %.1f us per frame, %.2f allocations per frame\n", baseline.nanosPerFrame / 1e3,
                baseline.allocationsPerFrame);
    std::printf("%9s %12s %14s %12s %12s %14s %16s\n", "airplanes", "us/frame", "ns/plane/frame", "allocs/frame",
                "flights/fr", "allocs/flight", "allocs/quiet fr");
    bool goal = true;
    double perPlaneAt1000 = 0.0;
    for (const int count : counts) {
        const Figures figures = Best(folder, count);
        const double perPlane = (figures.nanosPerFrame - baseline.nanosPerFrame) / count;
        std::printf("%9d %12.1f %14.1f %12.2f %12.3f %14.1f %16.2f (%d quiet frames)\n", count,
                    figures.nanosPerFrame / 1e3, perPlane, figures.allocationsPerFrame, figures.flightsPerFrame,
                    figures.allocationsPerFlight, figures.allocationsPerQuietFrame, figures.quietFrames);
        if (count == 1000) perPlaneAt1000 = perPlane;
        if (count == 10000) goal = goal && perPlane <= 100.0;
        if (count == kLargeCount && perPlaneAt1000 > 0.0) goal = goal && perPlane <= 2.0 * perPlaneAt1000;
        goal = goal && (figures.quietFrames == 0 || figures.allocationsPerQuietFrame == 0.0);
    }
    std::filesystem::remove_all(folder);
    std::printf(
        "goal (<= 100 ns per airplane per frame at 10,000, at most twice the cost per airplane of 1,000 at"
        " 100,000; no allocation in a frame without a flight): %s\n",
        goal ? "met" : "missed");
    return 0;
}
