// What drawing the map costs before any pixel is touched: cutting the shipped maps' shapes into
// triangles (once per map load), and building one frame's draw list from a map scene (every frame).
// Each figure comes with a baseline measured in the same run, the least the same output could cost:
// a fan of triangles over the same corners for the cutting, and the same vertices copied through
// one transform for the frame. "x_baseline" is the ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/FilledPolygon.h"
#include "platform/render/Polyline.h"
#include "platform/render/SceneDrawer.h"
#include "platform/render/TextLabel.h"
#include "platform/render/Trail.h"
#include "platform/render/Triangulator.h"

namespace {

using glm::vec2;

// The outline and each hole are separate rings of corners. A shape without holes has an empty
// `holes`, and the outline is never repeated in it.
struct Shape {
    std::vector<vec2> outline;
    std::vector<std::vector<vec2>> holes;
};

// Polygons from layers, destination areas and zones all end up in `shapes`, so the cutting is
// measured over all three kinds together. Each destination adds one entry to `pins`.
struct MapShapes {
    std::vector<Shape> shapes;
    std::vector<std::vector<vec2>> lines;
    std::vector<vec2> pins;
};

// Pairs up a flat x, y, x, y list: [1, 2, 3, 4] gives (1, 2) and (3, 4). The test on i + 1 drops
// an unpaired last number, and an empty list gives no points.
std::vector<vec2> Ring(const nlohmann::json& flat) {
    std::vector<vec2> points;
    for (size_t i = 0; i + 1 < flat.size(); i += 2) points.push_back({flat[i].get<float>(), flat[i + 1].get<float>()});
    return points;
}

// Gathers every .json map in the folder into one set. The result is empty when the folder is
// missing, which the benchmarks check before they measure.
MapShapes LoadShippedMaps() {
    MapShapes maps;
    const auto folder = std::filesystem::path(FLYWAYS_ASSETS_DIR) / "maps";
    std::error_code error;
    // The error_code overload makes a missing folder answer false instead of throwing.
    if (!std::filesystem::is_directory(folder, error)) return maps;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // With exceptions turned off, a malformed file comes back as a discarded value, which the
        // next line skips, so the other maps still load.
        const auto map = nlohmann::json::parse(in, nullptr, false);
        if (map.is_discarded()) continue;
        auto addPolygons = [&](const nlohmann::json& polygons) {
            for (const auto& polygon : polygons) {
                // The first ring of a polygon is its outline and the remaining ones are its holes,
                // which is why the hole loop starts at 1.
                Shape shape{Ring(polygon[0]), {}};
                for (size_t h = 1; h < polygon.size(); ++h) shape.holes.push_back(Ring(polygon[h]));
                maps.shapes.push_back(std::move(shape));
            }
        };
        for (const auto& layer : map["layers"]) {
            // `map` is const, and operator[] on a const json needs a key that exists. A layer may
            // lack either list, so each is looked up only after contains.
            if (layer.contains("polygons")) addPolygons(layer["polygons"]);
            if (layer.contains("polylines"))
                for (const auto& line : layer["polylines"]) maps.lines.push_back(Ring(line));
        }
        for (const auto& destination : map["destinations"]) {
            addPolygons(destination["area"]);
            maps.pins.push_back({destination["pin"][0].get<float>(), destination["pin"][1].get<float>()});
        }
        for (const auto& zone : map["zones"]) addPolygons(zone["outline"]);
    }
    return maps;
}

// The static is filled on the first call and shared by both benchmarks. Each of them calls this in
// its opening check, so reading and parsing the files stays out of the timed loops.
const MapShapes& Maps() {
    static const MapShapes maps = LoadShippedMaps();
    return maps;
}

// Mean wall time of one run in seconds. The clock is read only around the whole loop, so its own
// cost is spread over all the runs; `runs` must be above zero.
template <class Work>
double SecondsPerRun(Work&& work, int runs) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
}

// Joins corner 0 to each following edge, so an outline of 5 corners gives (0,1,2), (0,2,3) and
// (0,3,4). The result is not a correct filling: hole corners are copied but no triangle uses them,
// and a concave outline would be covered wrongly. Only the cost of writing the output matters
// here.
void FanBaseline(std::vector<Platform::Mesh2D>& out) {
    out.clear();
    for (const Shape& shape : Maps().shapes) {
        Platform::Mesh2D mesh;
        mesh.vertices = shape.outline;
        for (const auto& hole : shape.holes) mesh.vertices.insert(mesh.vertices.end(), hole.begin(), hole.end());
        // Starting at 1 and testing i + 1 means an outline of fewer than three corners adds no
        // indices, with no subtraction that could wrap below zero.
        for (uint32_t i = 1; i + 1 < shape.outline.size(); ++i) mesh.indices.insert(mesh.indices.end(), {0, i, i + 1});
        out.push_back(std::move(mesh));
    }
}

void TriangulateShippedMaps(benchmark::State& state) {
    if (Maps().shapes.empty()) {
        state.SkipWithError("no maps under the assets folder");
        // SkipWithError only marks the run as failed and does not leave the function, so the
        // return is needed to keep the baseline from being taken over no shapes.
        return;
    }
    std::vector<Platform::Mesh2D> fans;
    const double baseline = SecondsPerRun([&] { FanBaseline(fans); }, 20);
    size_t triangles = 0, corners = 0;
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Reset on each pass, so the counters describe one pass over the maps however many
        // iterations the library chooses.
        triangles = corners = 0;
        for (const Shape& shape : Maps().shapes) {
            const auto mesh = Platform::Triangulator::Triangulate(shape.outline, shape.holes);
            triangles += mesh.TriangleCount();
            corners += mesh.vertices.size();
            benchmark::DoNotOptimize(mesh.indices.data());
        }
        // The time is summed here as well as by the library because the ratio below needs it
        // inside the function.
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["shapes"] = static_cast<double>(Maps().shapes.size());
    state.counters["corners"] = static_cast<double>(corners);
    state.counters["triangles"] = static_cast<double>(triangles);
    // Mean seconds per pass over the baseline's seconds: 0.5 s in 100 iterations is 5 ms, which
    // against a 1 ms baseline gives 5.
    state.counters["x_baseline"] = total / static_cast<double>(state.iterations()) / baseline;
}

// Both shipped maps as a scene: every shape a filled polygon, rivers and borders as lines, a label
// on every destination, and thirty airplanes' trails of a second each.
class MapScene {
public:
    MapScene() {
        Platform::Log::SetSink([](Platform::LogLevel, std::string_view) {});
        Platform::Node& camera = engine.CreateNode("Main Camera");
        camera.AddComponent<Platform::Camera>().SetOrthographicSize(25.0f);
        for (const Shape& shape : Maps().shapes)
            engine.CreateNode("shape").AddComponent<Platform::FilledPolygon>().SetContours(shape.outline, shape.holes);
        for (const auto& points : Maps().lines) {
            auto& line = engine.CreateNode("line").AddComponent<Platform::Polyline>();
            line.points = points;
            line.width = 0.05f;
        }
        for (const vec2 pin : Maps().pins) {
            Platform::Node& node = engine.CreateNode("label");
            node.SetLocalPosition({pin, 0.0f});
            node.AddComponent<Platform::TextLabel>().text = "Destination";
        }
        for (int i = 0; i < 30; ++i) {
            Platform::Node& plane = engine.CreateNode("trail");
            plane.AddComponent<Platform::Trail>().time = 1.0f;
            planes.push_back(&plane);
        }
        // A second of flying, so the trails are full.
        for (int frame = 0; frame < 60; ++frame) {
            for (size_t i = 0; i < planes.size(); ++i) {
                // All the airplanes follow one curve, each 1.0 further along it than the one
                // before. At 0.05 a frame that is 20 frames: airplane 1 starts where airplane 0 is
                // at frame 20.
                const float t = static_cast<float>(frame) * 0.05f + static_cast<float>(i);
                planes[i]->SetLocalPosition({std::cos(t) * 10.0f, std::sin(t * 1.3f) * 20.0f, 0.0f});
            }
            // The step comes after the moves, so each frame's update sees the new positions.
            engine.Step();
        }
    }

    // The engine keeps working with this backend, so it must be declared first: members are built
    // in this order and destroyed in reverse.
    Platform::HeadlessBackend backend;
    Platform::Engine engine{backend};
    std::vector<Platform::Node*> planes;
};

void BuildMapFrame(benchmark::State& state) {
    if (Maps().shapes.empty()) {
        state.SkipWithError("no maps under the assets folder");
        return;
    }
    MapScene scene;
    Platform::SceneDrawer drawer;
    Platform::DrawList list;
    // This untimed build supplies the vertices and indices the baseline copies. It also means the
    // timed builds below reuse a drawer and a list that have already been through one frame.
    drawer.Build(scene.engine, list);
    const size_t vertexCount = list.vertices.size();

    // The baseline: as many vertices through one transform into a list, nothing else.
    std::vector<Platform::DrawVertex> source(list.vertices.begin(), list.vertices.end());
    std::vector<uint32_t> indices(list.indices.begin(), list.indices.end());
    Platform::DrawList copy;
    const Platform::View view;
    const double baseline = SecondsPerRun(
        [&] {
            // Without this the 50 runs would pile their vertices up in one list and the later runs
            // would cost more.
            copy.Clear();
            // Allocated afresh in each run, so the baseline includes this allocation as well as
            // the transform and the copy.
            std::vector<Platform::DrawVertex> moved(source.size());
            for (size_t i = 0; i < source.size(); ++i)
                moved[i] = {view.WorldToScreen(source[i].position), source[i].color, source[i].uv};
            copy.AddTriangles(moved, indices);
            benchmark::DoNotOptimize(copy.vertices.data());
        },
        50);

    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The engine is not stepped between iterations, so the same still moment of the scene is
        // built each time and the game's update is not part of the figure.
        drawer.Build(scene.engine, list);
        benchmark::DoNotOptimize(list.vertices.data());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["vertices"] = static_cast<double>(vertexCount);
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
    state.counters["batches"] = static_cast<double>(list.batches.size());
    state.counters["x_baseline"] = total / static_cast<double>(state.iterations()) / baseline;
}

}  // namespace

// The units change only how the library prints its times; x_baseline is a ratio of seconds to
// seconds and does not depend on them.
BENCHMARK(TriangulateShippedMaps)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildMapFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
