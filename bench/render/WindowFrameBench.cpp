// One frame of the whole game as the window draws it, with 1 (the baseline), 100 and 1,000
// airplanes on map 0: the play scene's update and its drawing with SDL's software renderer into
// memory, on the fixed 1/60 s clock, into a 1080 x 1920 picture (the canvas itself) and a 608 x 1080
// one (a portrait window on a 1080p desktop, the canvas scaled down). Counters: the mean and 99th
// percentile of a frame's time in milliseconds, with its least and median (steadier on a shared
// machine), "x_baseline" (the mean against the one-airplane game's at the same size), heap
// allocations per frame (none once warm: a frame's drawing and its landings reuse what they had), and per
// frame the triangles drawn, the texture copies (texts and airplane pictures), the redraws of the
// still map's picture and the airplane pictures baked. WindowCopies times the airplane copies of
// such a frame alone, drawn again and again: steadier than a whole frame for work on the copies;
// WindowTriangles and WindowTexts do the same for its plain triangles and its texts.
#ifdef FLYWAYS_HAS_SDL

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "framework/scenes/ServiceContext.h"
#include "frontend/sdl/SdlBackend.h"
#include "frontend/sdl/SdlDrawListRenderer.h"
#include "frontend/sdl/SdlTextRenderer.h"
#include "game/config/ConstantHolders.h"
#include "game/flow/GameApp.h"
#include "game/map/MapManager.h"
#include "game/user/PrefsManager.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"

namespace {

// Drawing in software is slow at 1080 x 1920: few frames, but past the trails' filling.
// 20 s: the trails are full, the first flights have landed and the route strokes kept are warm,
// as many made as are shown at once.
constexpr int kWarmUpFrames = 1200;
constexpr int kFrames = 120;
constexpr int kDraws = 300;  // for the parts of a frame drawn alone

// The game in memory, drawn as the window draws it, booted on a save with that many airplanes in a
// data folder of its own (named after `name`), which goes with it.
class WindowScene {
public:
    WindowScene(const std::string& name, int airPlanes, glm::ivec2 output)
        : folder_(std::filesystem::temp_directory_path() /
                  ("flyways-bench-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        WriteSave(folder_, airPlanes);
        Open(folder_, output);
        for (int i = 0; i < kWarmUpFrames; ++i) app_->engine().Step();
    }
    ~WindowScene() {
        app_.reset();
        backend_.reset();
        Game::Config::ResetAllHolders();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    Platform::Engine& engine() { return app_->engine(); }
    const Platform::DrawList& LastFrame() const { return backend_->LastFrame(); }
    const Frontend::Sdl::SdlDrawListRenderer& Drawer() const { return *backend_->Drawer(); }
    Frontend::Sdl::SdlBackend& Backend() { return *backend_; }
    // The airplanes the map made from the save.
    static double AirPlanes() {
        const auto* map = Game::Map::MapManager::Instance();
        const auto* parent = map ? map->GetAirPlaneParent() : nullptr;
        return parent ? static_cast<double>(parent->ChildCount()) : 0.0;
    }

private:
    void Open(const std::filesystem::path& folder, glm::ivec2 output = {0, 0}) {
        Frontend::Sdl::SdlBackendOptions window;
        window.offscreen = true;
        window.fixedTimestep = true;
        window.windowSize = output;
        std::string error;
        backend_ = Frontend::Sdl::SdlBackend::Create(window, error);
        if (!backend_) {
            std::fprintf(stderr, "no offscreen window: %s\n", error.c_str());
            std::exit(1);
        }
        Game::Flow::GameOptions options;
        options.dataFolder = folder;
        options.seed = 11;
        app_ = std::make_unique<Game::Flow::GameApp>(*backend_, options);
        app_->Boot();
        for (int i = 0; i < 900 && !app_->InPlayScene(); ++i) app_->engine().Step();
    }
    // A first start makes the new player's record; the airplanes and destinations are then written in.
    void WriteSave(const std::filesystem::path& folder, int airPlanes) {
        Open(folder);
        auto& udm = Helpers::OrvoScenes::ServiceContext::FindProject(engine())
                        ->Services()
                        .Get<Helpers::User::UserDataManager>();
        auto progress = udm.Progress;
        progress.DestinationButtonLevel = 5;
        auto& record = progress.MapSaveDatas[0];
        record.PurchasedDestinationCount = 5;
        record.AirPlanes.clear();
        for (int level = 0; level < 10; ++level)
            record.AirPlanes.push_back({level, airPlanes / 10 + (level < airPlanes % 10)});
        record.MapTotalAirPlanesCount = airPlanes;
        progress.AirPlaneButtonLevel = airPlanes;
        if (const auto saved = Helpers::UserData::PrefsManager(engine().storage()).Save(progress); !saved)
            throw std::runtime_error("the bench's save was not written: " + saved.reason);
        app_.reset();
        backend_.reset();
        Game::Config::ResetAllHolders();
    }

    std::filesystem::path folder_;
    std::unique_ptr<Frontend::Sdl::SdlBackend> backend_;
    std::unique_ptr<Game::Flow::GameApp> app_;
};

std::map<std::pair<int, int>, double> meanMillis;

// Texture copies a frame makes: each text and each airplane picture is one.
size_t CopiesOf(const Platform::DrawList& list) { return list.texts.size() + list.copies.size(); }

void WindowFrame(benchmark::State& state) {
    const int airPlanes = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const glm::ivec2 output{static_cast<int>(std::lround(height * 1080.0 / 1920.0 / 2.0)) * 2, height};
    WindowScene scene("window", airPlanes, output);
    std::vector<double> millis;
    millis.reserve(kFrames);
    size_t allocations = 0, triangles = 0, copies = 0;
    const int redrawsBefore = scene.Drawer().Still().Redraws();
    const int bakesBefore = scene.Drawer().Shapes().Bakes();
    for (auto _ : state) {
        const size_t before = Bench::AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        scene.engine().Step();
        const auto end = std::chrono::steady_clock::now();
        allocations += Bench::AllocationCount() - before;
        triangles += scene.LastFrame().TriangleCount();
        copies += CopiesOf(scene.LastFrame());
        const double seconds = std::chrono::duration<double>(end - start).count();
        millis.push_back(seconds * 1e3);
        state.SetIterationTime(seconds);
    }
    std::vector<double> sorted = millis;
    std::sort(sorted.begin(), sorted.end());
    const double mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
    const double frames = static_cast<double>(sorted.size());
    meanMillis[{airPlanes, height}] = mean;
    state.counters["airplanes"] = scene.AirPlanes();
    state.counters["mean_ms"] = mean;
    state.counters["min_ms"] = sorted.front();
    state.counters["median_ms"] = sorted[sorted.size() / 2];
    state.counters["p99_ms"] = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["triangles"] = static_cast<double>(triangles) / frames;
    state.counters["copies"] = static_cast<double>(copies) / frames;
    state.counters["map_redraws"] = (scene.Drawer().Still().Redraws() - redrawsBefore) / frames;
    state.counters["bakes"] = (scene.Drawer().Shapes().Bakes() - bakesBefore) / frames;
    if (meanMillis.count({1, height})) state.counters["x_baseline"] = mean / meanMillis[{1, height}];
}

// Times `draw` once an iteration, with the median and least time of one in milliseconds: a scene
// is slow to make, so one serves every iteration rather than a repetition each.
template <class Draw>
void TimeDraws(benchmark::State& state, Draw&& draw) {
    draw();
    std::vector<double> millis;
    millis.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        draw();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        millis.push_back(seconds * 1e3);
        state.SetIterationTime(seconds);
    }
    std::sort(millis.begin(), millis.end());
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["min_ms"] = millis.front();
}

// The airplane copies alone, as the window draws them onto its frame: the copies of a frame of the
// game with that many airplanes, at 1080 x 1920, drawn again and again from warm pictures.
void WindowCopies(benchmark::State& state) {
    const int airPlanes = static_cast<int>(state.range(0));
    WindowScene scene("copies", airPlanes, {1080, 1920});
    const Platform::DrawList list = scene.LastFrame();
    SDL_Renderer* renderer = scene.Backend().Renderer();
    SDL_Surface* surface = scene.Backend().Offscreen()->Surface();
    Frontend::Sdl::SdlShapePictures shapes(renderer);
    Frontend::Sdl::SdlFramePixels frame;
    Frontend::Sdl::SdlFrameDamage drawnOn;
    drawnOn.Reset(surface->w, surface->h);
    const auto draw = [&] {
        frame.Begin(renderer, surface);
        for (const Platform::DrawBatch& batch : list.batches)
            if (batch.kind == Platform::DrawBatch::Kind::Copies)
                shapes.Draw(list, batch, list.screenSize.y, frame, drawnOn);
        frame.End();
        shapes.EndFrame();
    };
    // Every sheet made before the clock starts.
    for (int i = 0, bakes = -1; i < 100 && bakes != shapes.Bakes(); ++i) {
        bakes = shapes.Bakes();
        draw();
    }
    TimeDraws(state, draw);
    state.counters["copies"] = static_cast<double>(list.copies.size());
}

// The same for the frame's plain triangles (route lines, trails, the HUD's plates): the frame with
// its texts, copies and still map left out, drawn again and again by a drawer of its own.
void WindowTriangles(benchmark::State& state) {
    const int airPlanes = static_cast<int>(state.range(0));
    WindowScene scene("fills", airPlanes, {1080, 1920});
    Platform::DrawList list = scene.LastFrame();
    std::erase_if(list.batches,
                  [](const Platform::DrawBatch& batch) { return batch.kind != Platform::DrawBatch::Kind::Triangles; });
    list.still.reset();
    Frontend::Sdl::SdlDrawListRenderer drawer(scene.Backend().Renderer(), scene.Backend().Options().assetsFolder);
    drawer.SetOutputSurface(scene.Backend().Offscreen()->Surface());
    TimeDraws(state, [&] { drawer.Draw(list); });
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
}

// The same for the frame's texts: each drawn onto the frame from its warm picture.
void WindowTexts(benchmark::State& state) {
    const int airPlanes = static_cast<int>(state.range(0));
    WindowScene scene("texts", airPlanes, {1080, 1920});
    const Platform::DrawList list = scene.LastFrame();
    SDL_Renderer* renderer = scene.Backend().Renderer();
    SDL_Surface* surface = scene.Backend().Offscreen()->Surface();
    Frontend::Sdl::SdlTextRenderer texts(renderer, scene.Backend().Options().assetsFolder);
    Frontend::Sdl::SdlFramePixels frame;
    const auto draw = [&] {
        frame.Begin(renderer, surface);
        for (const Platform::TextRun& run : list.texts) texts.Draw(run, list.TextOf(run), list.screenSize, 1.0f, frame);
        frame.End();
        texts.EndFrame();
    };
    TimeDraws(state, draw);
    state.counters["texts"] = static_cast<double>(list.texts.size());
}

BENCHMARK(WindowTriangles)
    ->ArgName("airplanes")
    ->Arg(1000)
    ->Iterations(kDraws)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(WindowTexts)
    ->ArgName("airplanes")
    ->Arg(1000)
    ->Iterations(kDraws)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(WindowCopies)
    ->ArgName("airplanes")
    ->Arg(1000)
    ->Iterations(kDraws)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(WindowFrame)
    ->ArgNames({"airplanes", "height"})
    ->ArgsProduct({{1, 100, 1000}, {1920, 1080}})
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

#endif
