// What the map world costs the start of the play scene and each frame after it. The baseline is
// reading both map files (the loader alone); building the world adds the triangles of every
// shape, the nodes and markers, and the state of a new player's maps.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "game/map/MapWorldBuilder.h"
#include "game/map/content/MapContentLoader.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

struct QuietLog {
    QuietLog() {
        Platform::Log::SetSink([](Platform::LogLevel, std::string_view) {});
    }
};

void ReadMapFilesBaseline(benchmark::State& state) {
    QuietLog quiet;
    Platform::HeadlessBackend backend;
    Platform::Engine engine(backend);
    std::string texts[2] = {*engine.resources().LoadText("maps/Map0"), *engine.resources().LoadText("maps/Map1")};
    for (auto _ : state)
        for (const std::string& text : texts) benchmark::DoNotOptimize(Game::Map::MapContentLoader::Parse(text));
}

void BuildMapWorld(benchmark::State& state) {
    QuietLog quiet;
    for (auto _ : state) {
        state.PauseTiming();
        Platform::HeadlessBackend backend;
        auto engine = std::make_unique<Platform::Engine>(backend);
        Helpers::User::UserDataManager udm(*engine);
        udm.Progress.MapSaveDatas = {Helpers::User::MapSaveData{}.Initialize(0)};
        state.ResumeTiming();
        engine->BeginBuild();
        auto world = Game::Map::MapWorldBuilder::Build(*engine, false);
        Game::Map::MapWorldBuilder::Wire(world, udm);
        engine->EndBuild();
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}

void FrameOfTheMapWorld(benchmark::State& state) {
    QuietLog quiet;
    Platform::HeadlessBackend backend;
    Platform::Engine engine(backend);
    Helpers::User::UserDataManager udm(engine);
    udm.Progress.MapSaveDatas = {Helpers::User::MapSaveData{}.Initialize(0)};
    udm.Progress.MapSaveDatas[0].PurchasedDestinationCount = 39;
    engine.BeginBuild();
    auto world = Game::Map::MapWorldBuilder::Build(engine, false);
    Game::Map::MapWorldBuilder::Wire(world, udm);
    engine.EndBuild();
    for (auto _ : state) engine.Step();
}

BENCHMARK(ReadMapFilesBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildMapWorld)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOfTheMapWorld)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
